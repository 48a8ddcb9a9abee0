#pragma once
// A label: caption text (CP437), wrapped at word boundaries to its width when it is more
// than one row high; CR LF breaks the line. An "&" marks an access letter that moves the
// focus to the next control in the form's order.

#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

enum class Alignment { kLeft, kCentre, kRight };

class Label : public Control {
 public:
  explicit Label(std::string name, std::string caption = {}, int index = 0);

  std::string caption;
  Alignment alignment = Alignment::kLeft;
  // Whether "&" marks an access letter; message texts show every "&" as it is.
  bool useMnemonic = true;

  void Paint(Canvas& canvas) override;
};

// Splits CP437 text into rows of at most `width` characters: CR LF (or a lone CR or LF)
// ends a row, long rows break after the last blank that fits, a word longer than a row is
// cut.
std::vector<std::string> WrapText(const std::string& text, int width);

}  // namespace forms
