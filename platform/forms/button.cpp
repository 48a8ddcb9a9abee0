/*
 * Draws a push button and turns keys and mouse releases into clicks. Key, mouse, access letter and
 * the form's default and cancel roles all end in Press, which tests whether the button may act.
 * Painting also works without an application, with a default theme and highlight colour.
 */
#include "platform/forms/button.h"

#include <algorithm>

#include "platform/forms/access_key.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace forms {

Button::Button(std::string buttonName, std::string buttonCaption, int buttonIndex)
    : Control(std::move(buttonName), buttonIndex), caption(std::move(buttonCaption)) {
  height = 3;
  width = 12;
}

void Button::Press() {
  if (EffectivelyVisible() && EffectivelyEnabled()) RaiseClick();
}

bool Button::IsDefault() const {
  Form* form = const_cast<Button*>(this)->OwnerForm();
  return form && form->defaultButton == this;
}

void Button::Paint(Canvas& canvas) {
  std::string text = ShownCaption(caption);
  int access = AccessPosition(caption);
  bool focused = HasFocus();
  Application* app = App();
  int highlight = app ? app->GetTheme().highlight : 5;
  int accent = (app ? app->GetTheme() : Theme{}).AccessColour(backColor);
  int fg = !EffectivelyEnabled() ? 8 : focused ? 15 : foreColor;
  int bg = focused ? highlight : backColor;
  canvas.Fill(Cell{' ', static_cast<std::uint8_t>(foreColor & 15),
                   static_cast<std::uint8_t>(backColor & 15)});
  int row = 0;
  if (height >= 3) {
    canvas.Box(foreColor, backColor);
    row = height / 2;
    // The default button shows a double frame at its sides, as DOS dialogs mark it.
    if (IsDefault()) {
      // Rows 1 to height - 2 only, so the corners drawn by Box stay.
      for (int r = 1; r < height - 1; ++r) {
        canvas.Put(r, 0, 186, foreColor, backColor);
        canvas.Put(r, width - 1, 186, foreColor, backColor);
      }
    }
  }
  int inner = height >= 3 ? width - 2 : width;
  int offset = height >= 3 ? 1 : 0;
  std::string shown = height >= 3 ? text : "[ " + text + " ]";
  int shift = height >= 3 ? 0 : 2;
  // With width 12 and the caption "OK" a framed button starts its text at 1 + (10 - 2) / 2 = 5; on
  // one row "[ OK ]" starts at (12 - 6) / 2 = 3, and `shift` moves the access letter past the "[
  // ". A text that is too long starts at `offset`.
  int start = offset + std::max(0, (inner - static_cast<int>(shown.size())) / 2);
  canvas.Fill(row, start, 1, static_cast<int>(shown.size()),
              Cell{' ', static_cast<std::uint8_t>(fg & 15), static_cast<std::uint8_t>(bg & 15)});
  canvas.Text(row, start, shown, fg, bg);
  if (access >= 0 && EffectivelyEnabled())
    canvas.Put(row, start + shift + access, static_cast<unsigned char>(text[access]),
               focused ? fg : accent, bg);
}

bool Button::HandleKey(const KeyInput& key) {
  if (key.keyAscii == kAsciiEnter || key.keyAscii == ' ') {
    Press();
    // The key counts as used even when Press did nothing because the button is disabled.
    return true;
  }
  return false;
}

void Button::HandleMouse(const MouseInput& mouse, int x, int y) {
  if (mouse.action == MouseAction::kRelease && mouse.button == kLeftButton && x >= 0 && y >= 0 &&
      x < width && y < height)
    Press();
}

}  // namespace forms
