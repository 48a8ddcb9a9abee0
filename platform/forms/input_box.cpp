// The input box: a modal frame with the wrapped prompt, a one-line answer box and OK and
// Cancel; Enter answers, Esc cancels.

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

namespace forms {

// Blocks until the box is closed and returns the typed text. Cancelling gives an empty string,
// which the caller cannot tell from an empty answer.
std::string Application::InputBox(std::string_view prompt, std::string_view title,
                                  std::string_view preset) {
  constexpr int kInner = 56;
  Form box(*this, "InputBox");
  box.caption = title.empty() ? std::string(kDefaultTitle) : std::string(title);
  box.backColor = theme_.dialogBack;
  box.foreColor = theme_.dialogText;
  std::vector<std::string> lines = WrapText(std::string(prompt), kInner);
  // A prompt too long for the screen is limited to the rows that leave room for the answer, the
  // buttons and the frame.
  int rows = std::clamp(static_cast<int>(lines.size()), 1, Screen::kHeight - 8);
  box.width = kInner + 4;
  // A one-line prompt gives height 8: inside the frame the prompt is on row 1, the answer on row 3
  // and the buttons on row 5.
  box.height = rows + 7;
  box.Centre();

  Label& label = box.AddOwned<Label>("lblPrompt", std::string(prompt));
  label.useMnemonic = false;
  label.Move(1, 1, kInner, rows);
  label.foreColor = box.foreColor;
  label.backColor = box.backColor;

  TextBox& answer = box.AddOwned<TextBox>("txtAnswer");
  answer.Move(1, rows + 2, kInner, 1);
  answer.foreColor = 0;
  answer.backColor = 15;
  answer.SetText(std::string(preset));
  answer.Select(0, static_cast<int>(preset.size()));

  Button& ok = box.AddOwned<Button>("cmdOK", "OK");
  Button& cancel = box.AddOwned<Button>("cmdCancel", "Cancel");
  ok.Move(kInner / 2 - 12, rows + 4, 8, 1);
  cancel.Move(kInner / 2 + 2, rows + 4, 12, 1);
  for (Button* button : {&ok, &cancel}) {
    button->foreColor = box.foreColor;
    button->backColor = box.backColor;
  }
  bool accepted = false;
  // The handlers capture locals by reference, which holds because the form and its buttons live
  // only as long as this call.
  ok.onClick = [&] {
    accepted = true;
    box.Hide();
  };
  cancel.onClick = [&] { box.Hide(); };
  box.defaultButton = &ok;
  box.cancelButton = &cancel;
  box.Show();
  answer.SetFocus();
  // Returns once a handler hides the box; accepted stays false unless OK was pressed.
  box.ShowModal();
  box.Unload();
  return accepted ? answer.Text() : std::string();
}

}  // namespace forms
