#pragma once
// The three border sets of a table and the lines drawn with them: border lines between rows
// and row lines that put the cells' lines between bars.

#include <string>
#include <string_view>
#include <vector>

struct BorderSet {
  // Top, middle and bottom border lines: left (2 wide), middle (3) and right (2) strings.
  std::string_view left[3];
  std::string_view middle[3];
  std::string_view right[3];
  char fill = ' ';
  char bar = ' ';
};

enum class BorderKind { kTop = 0, kMiddle = 1, kBottom = 2 };

// Blanks without a border; with one, ASCII when `charsetFlag` is above 0, else box lines.
BorderSet ChooseBorders(bool border, int charsetFlag);
// A border line over columns of the given widths.
std::string BorderLine(const BorderSet& set, BorderKind kind, const std::vector<int>& widths);

// Builds a row line at the end of `line`: cells added left to right between bars.
class RowLine {
 public:
  RowLine(const BorderSet& set, std::string& line) : bar_(set.bar), line_(line) {}
  // One column's line (codes included) that shows `visible` columns of `width`: it is
  // filled with blanks to the width.
  void Cell(std::string_view text, int visible, int width);
  void End();

 private:
  char bar_;
  std::string& line_;
  bool first_ = true;
};
