// Border sets and the border and row lines of a table.

#include "convert/table_borders.h"

#include "convert/convert_util.h"

namespace {

BorderSet Uniform(std::string_view left, std::string_view middle, std::string_view right,
                  char fill, char bar) {
  BorderSet set;
  for (int k = 0; k < 3; ++k) {
    set.left[k] = left;
    set.middle[k] = middle;
    set.right[k] = right;
  }
  set.fill = fill;
  set.bar = bar;
  return set;
}

}  // namespace

BorderSet ChooseBorders(bool border, int charsetFlag) {
  if (!border) return Uniform("  ", "   ", "  ", ' ', ' ');
  if (charsetFlag > 0) return Uniform("+-", "-+-", "-+", '-', '|');
  BorderSet set;
  // Code page 437 box lines: corners, tees and the cross, the horizontal and vertical line.
  set.left[0] = "\xDA\xC4";
  set.middle[0] = "\xC4\xC2\xC4";
  set.right[0] = "\xC4\xBF";
  set.left[1] = "\xC3\xC4";
  set.middle[1] = "\xC4\xC5\xC4";
  set.right[1] = "\xC4\xB4";
  set.left[2] = "\xC0\xC4";
  set.middle[2] = "\xC4\xC1\xC4";
  set.right[2] = "\xC4\xD9";
  set.fill = '\xC4';
  set.bar = '\xB3';
  return set;
}

std::string BorderLine(const BorderSet& set, BorderKind kind, const std::vector<int>& widths) {
  const int k = static_cast<int>(kind);
  std::string line = set.left[k];
  for (std::size_t c = 0; c < widths.size(); ++c) {
    if (c > 0) line += set.middle[k];
    line.append(static_cast<std::size_t>(widths[c]), set.fill);
  }
  line += set.right[k];
  return line;
}

void RowLine::Cell(std::string_view text, int visible, int width) {
  if (first_) {
    line_ += set_.bar;
    line_ += ' ';
  } else {
    line_ += ' ';
    line_ += set_.bar;
    line_ += ' ';
  }
  first_ = false;
  line_ += text;
  if (visible < width) line_.append(static_cast<std::size_t>(width - visible), ' ');
}

void RowLine::End() {
  line_ += ' ';
  line_ += set_.bar;
}

int VisibleWidth(std::string_view line) {
  int visible = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == kCodeStart) {
      std::size_t end = line.find(kCodeEnd, i);
      if (end != std::string_view::npos) {
        i = end;
        continue;
      }
    }
    ++visible;
  }
  return visible;
}
