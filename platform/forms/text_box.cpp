/*
 * Edits one line of text with a cursor and a selection. The selection spans the cells between
 * anchor_ and cursor_, whichever comes first, and selStart_ and selLength_ hold that span; Select,
 * MoveCursor, SetText and ReplaceSelection keep the four in step. Typing and deleting both go
 * through ReplaceSelection. The scroll position is settled only in Paint, and HandleMouse uses it
 * to turn a click into a text position.
 */
#include "platform/forms/text_box.h"

#include <algorithm>

#include "platform/forms/application.h"

namespace forms {

TextBox::TextBox(std::string boxName, int boxIndex) : Control(std::move(boxName), boxIndex) {
  width = 20;
  height = 1;
  backColor = 15;
}

void TextBox::Changed() {
  RaiseChange();
}

void TextBox::SetText(std::string text) {
  // Text set from code is cut to maxLength, where 0 means no limit; typed text that would exceed
  // it is refused whole in ReplaceSelection.
  if (maxLength > 0 && static_cast<int>(text.size()) > maxLength) text.resize(maxLength);
  bool differs = text != text_;
  text_ = std::move(text);
  cursor_ = anchor_ = selStart_ = static_cast<int>(text_.size());
  selLength_ = 0;
  scroll_ = 0;
  // Raised last, when text, cursor and selection already agree, because a handler may read or set
  // them.
  if (differs) Changed();
}

void TextBox::Select(int start, int length) {
  int size = static_cast<int>(text_.size());
  start = std::clamp(start, 0, size);
  length = std::clamp(length, 0, size - start);
  selStart_ = start;
  selLength_ = length;
  anchor_ = start;
  cursor_ = start + length;
}

void TextBox::MoveCursor(int to, bool extend) {
  to = std::clamp(to, 0, static_cast<int>(text_.size()));
  if (!extend) {
    anchor_ = to;
  } else if (selLength_ == 0) {
    // Extending from no selection fixes the anchor at the old cursor: from 5, Shift+Left gives
    // anchor 5, cursor 4 and a selection of 1 from 4.
    anchor_ = cursor_;
  }
  cursor_ = to;
  selStart_ = std::min(anchor_, cursor_);
  selLength_ = std::abs(cursor_ - anchor_);
}

void TextBox::ReplaceSelection(const std::string& inserted) {
  std::string updated = text_;
  updated.replace(selStart_, selLength_, inserted);
  // Measured after the selection is taken out, so a full box still accepts a character typed over
  // selected text.
  if (maxLength > 0 && static_cast<int>(updated.size()) > maxLength) return;
  int at = selStart_ + static_cast<int>(inserted.size());
  bool differs = updated != text_;
  text_ = std::move(updated);
  cursor_ = anchor_ = selStart_ = at;
  selLength_ = 0;
  if (differs) Changed();
}

bool TextBox::HandleKey(const KeyInput& key) {
  bool extend = (key.shift & kShiftMask) != 0;
  if (key.keyAscii != 0) {
    int c = key.keyAscii;
    if (c == kAsciiBackspace || c == kAsciiBackspaceCtrlH) {
      // With nothing selected, the character before the cursor is selected first and then removed
      // like any selection. At the start of the text the key is used up without effect.
      if (selLength_ == 0 && cursor_ > 0) Select(cursor_ - 1, 1);
      if (selLength_ > 0) ReplaceSelection("");
      return true;
    }
    if (c < 32 && c != 0) return false;  // control keys are not text
    ReplaceSelection(std::string(1, static_cast<char>(c)));
    return true;
  }
  switch (key.keyCode) {
    case kKeyLeft:
      // Without Shift, an existing selection collapses to its left end instead of the cursor
      // moving one cell; the right arrow goes to its right end.
      MoveCursor(selLength_ && !extend ? selStart_ : cursor_ - 1, extend);
      return true;
    case kKeyRight:
      MoveCursor(selLength_ && !extend ? selStart_ + selLength_ : cursor_ + 1, extend);
      return true;
    case kKeyHome:
      MoveCursor(0, extend);
      return true;
    case kKeyEnd:
      MoveCursor(static_cast<int>(text_.size()), extend);
      return true;
    case kKeyDelete:
      // Select puts the cursor after the character, but ReplaceSelection brings it back to
      // selStart_, so it stays in place.
      if (selLength_ == 0 && cursor_ < static_cast<int>(text_.size())) Select(cursor_, 1);
      if (selLength_ > 0) ReplaceSelection("");
      return true;
    default:
      return false;
  }
}

void TextBox::HandleMouse(const MouseInput& mouse, int x, int y) {
  if (mouse.action == MouseAction::kPress && mouse.button == kLeftButton) {
    // MoveCursor clamps the position, so a click right of the text puts the cursor at its end and
    // one on the left frame cannot go below 0.
    MoveCursor(scroll_ + x - (Framed() ? 1 : 0), false);
  }
  Control::HandleMouse(mouse, x, y);
}

void TextBox::Paint(Canvas& canvas) {
  int fg = EffectivelyEnabled() ? foreColor : 8;
  Cell blank{' ', static_cast<std::uint8_t>(fg & 15), static_cast<std::uint8_t>(backColor & 15)};
  canvas.Fill(blank);
  int row = 0, col = 0;
  if (Framed()) {
    canvas.Box(fg, backColor);
    row = height / 2;
    col = 1;
  }
  int field = FieldWidth();
  if (field < 1) return;
  // Keep the cursor inside the field, and no more of the text left of it than the field
  // needs: a text that got shorter is shown from as far left as it fits.
  const int size = static_cast<int>(text_.size());
  // One cell is kept for the cursor after the last character: 25 characters, a field of 10 and the
  // cursor at 25 give scroll 16. Since cursor_ is at most size and field at least 1, the lower
  // bound never exceeds the upper, as std::clamp requires.
  scroll_ = std::clamp(scroll_, std::max(0, cursor_ - field + 1),
                       std::min(cursor_, std::max(0, size - field + 1)));
  bool focused = HasFocus();
  Application* app = App();
  int highlight = app ? app->GetTheme().highlight : 5;
  for (int i = 0; i < field; ++i) {
    int at = scroll_ + i;
    unsigned char ch =
        at < static_cast<int>(text_.size()) ? static_cast<unsigned char>(text_[at]) : ' ';
    // Selection and cursor show only with the focus, and the cursor only while nothing is
    // selected.
    bool selected = focused && at >= selStart_ && at < selStart_ + selLength_;
    bool cursor = focused && at == cursor_ && selLength_ == 0;
    if (selected) {
      canvas.Put(row, col + i, ch, 15, highlight);
    } else if (cursor) {
      canvas.Put(row, col + i, ch, backColor, fg);  // the cursor shows inverted
    } else {
      canvas.Put(row, col + i, ch, fg, backColor);
    }
  }
}

}  // namespace forms
