#pragma once
// Page lines as text: a line ends at its CR (an LF right after it is skipped), its codes
// are left out (page/line_codes.h), and every byte that is not printable ASCII becomes its
// glyph in UTF-8. Bytes come in pieces of any size; a piece may end anywhere, also inside
// a code.

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>

class LinePrinter {
 public:
  explicit LinePrinter(std::ostream& out);

  void Take(std::string_view piece);
  // Prints the finished lines; an unfinished last line is no page line and is dropped.
  void Finish();
  // The lines finished so far.
  int Lines() const { return lines_; }

  // The UTF-8 text of a byte's glyph, at most four bytes.
  struct Glyph {
    std::array<char, 4> bytes{};
    std::size_t length = 0;
  };

 private:
  std::array<Glyph, 256> glyphs_;
  std::ostream& out_;
  std::string printed_;
  std::size_t used_ = 0;       // bytes of printed_ in use
  std::size_t lineStart_ = 0;  // where the line being printed began
  int lines_ = 0;
  bool inCode_ = false;
  bool skipLineFeed_ = false;
};
