// Border sets and the border and row lines of a table.

#include "convert/table_borders.h"

namespace {

// The strings are as wide as what RowLine puts around cells (bar and blank, blank bar blank, blank
// and bar), so border lines and row lines align.
constexpr BorderSet kBlank{{"  ", "  ", "  "}, {"   ", "   ", "   "}, {"  ", "  ", "  "}, ' ', ' '};
constexpr BorderSet kAscii{{"+-", "+-", "+-"}, {"-+-", "-+-", "-+-"}, {"-+", "-+", "-+"}, '-', '|'};
// Code page 437 box lines: corners, tees and the cross, the horizontal and vertical line.
constexpr BorderSet kBox{{"\xDA\xC4", "\xC3\xC4", "\xC0\xC4"},
                         {"\xC4\xC2\xC4", "\xC4\xC5\xC4", "\xC4\xC1\xC4"},
                         {"\xC4\xBF", "\xC4\xB4", "\xC4\xD9"},
                         '\xC4',
                         '\xB3'};

}  // namespace

BorderSet ChooseBorders(bool border, int charsetFlag) {
  if (!border) return kBlank;
  return charsetFlag > 0 ? kAscii : kBox;
}

// In ASCII, widths 3 and 2 give "+-", "---", "-+-", "--", "-+", which is "+-----+----+".
std::string BorderLine(const BorderSet& set, BorderKind kind, const std::vector<int>& widths) {
  const int k = static_cast<int>(kind);
  std::string line(set.left[k]);
  for (std::size_t c = 0; c < widths.size(); ++c) {
    if (c > 0) line += set.middle[k];
    line.append(static_cast<std::size_t>(widths[c]), set.fill);
  }
  line += set.right[k];
  return line;
}

// The caller passes `visible` because the text's size also counts its codes. Text wider than the
// column is not cut, and pushes the later bars to the right.
void RowLine::Cell(std::string_view text, int visible, int width) {
  if (first_) {
    line_ += bar_;
    line_ += ' ';
  } else {
    line_ += ' ';
    line_ += bar_;
    line_ += ' ';
  }
  first_ = false;
  line_ += text;
  if (visible < width) line_.append(static_cast<std::size_t>(width - visible), ' ');
}

void RowLine::End() {
  line_ += ' ';
  line_ += bar_;
}
