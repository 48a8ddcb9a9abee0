#pragma once
// A command button: caption with an "&" access letter, drawn in a three-row frame (or on
// one row when it is one row high). Enter or Space on a focused button, a mouse click, its
// access letter with Alt, or Enter/Esc through the form's default and cancel roles press it.

#include <string>

#include "platform/forms/control.h"

namespace forms {

class Button : public Control {
 public:
  explicit Button(std::string name, std::string caption = {}, int index = 0);

  std::string caption;

  // Raises Click when the button is shown and enabled.
  void Press();
  bool IsDefault() const;

  void Paint(Canvas& canvas) override;
  bool Focusable() const override { return true; }
  bool HandleKey(const KeyInput& key) override;
  void HandleMouse(const MouseInput& mouse, int x, int y) override;
};

}  // namespace forms
