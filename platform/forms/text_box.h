#pragma once
// A one-line text box: CP437 text with a cursor and a selection. Typing replaces the
// selection, Backspace and Del remove, Left/Right/Home/End move, with Shift they select.
// Text typed on the terminal arrives already converted from UTF-8 to CP437. A box three rows
// high draws a frame around the text. Change is raised whenever the text changes.

#include <string>

#include "platform/forms/control.h"

namespace forms {

class TextBox : public Control {
 public:
  explicit TextBox(std::string name, int index = 0);

  const std::string& Text() const { return text_; }
  // Sets the text (cursor at its end, nothing selected) and raises Change when it differs.
  void SetText(std::string text);
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  std::string SelText() const { return text_.substr(selStart_, selLength_); }
  // Selects `length` characters from `start` (both clamped to the text); the cursor goes
  // to the end of the selection.
  void Select(int start, int length);
  int Cursor() const { return cursor_; }
  int maxLength = 0;  // 0: no limit

  void Paint(Canvas& canvas) override;
  bool Focusable() const override { return true; }
  bool HandleKey(const KeyInput& key) override;
  void HandleMouse(const MouseInput& mouse, int x, int y) override;

 private:
  bool Framed() const { return height >= 3; }
  int FieldWidth() const { return Framed() ? width - 2 : width; }
  void ReplaceSelection(const std::string& inserted);
  void MoveCursor(int to, bool extend);
  void Changed();

  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  int cursor_ = 0;
  int anchor_ = 0;  // the fixed end of a selection made with Shift
  int scroll_ = 0;  // first character shown
};

}  // namespace forms
