#pragma once
// A frame: a captioned box that groups the controls placed inside it.

#include <string>

#include "platform/forms/control.h"

namespace forms {

class Frame : public Control {
 public:
  explicit Frame(std::string name, std::string caption = {}, int index = 0);

  std::string caption;

  void Paint(Canvas& canvas) override;
  int InnerTop() const override { return 1; }
  int InnerLeft() const override { return 1; }
  int InnerHeight() const override { return height - 2; }
  int InnerWidth() const override { return width - 2; }
};

}  // namespace forms
