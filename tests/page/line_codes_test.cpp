// The one reading of the codes in page lines.

#include "page/line_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "«" and "»" as the test spells them.
std::string Codes(std::string text) {
  for (char& c : text) {
    if (c == '{') c = kCodeStart;
    if (c == '}') c = kCodeEnd;
  }
  return text;
}

// A line's codes as letter, number and "!" for a finished one, e.g. "c7! h0!".
std::string Described(const std::string& line) {
  std::string out;
  for (auto code = NextCode(line); code; code = NextCode(line, code->end)) {
    if (!out.empty()) out += ' ';
    out += code->letter == '\0' ? std::string("-") : std::string(1, code->letter);
    out += std::to_string(code->number);
    if (code->closed) out += '!';
  }
  return out;
}

TEST(LineCodes, OneReadingForEveryReader) {
  struct Case {
    const char* line;
    const char* codes;
    int width;
  } cases[] = {
      {"plain", "", 5},
      {"{c7}ab{c0}", "c7! c0!", 2},
      {"{h12}link{h0}{c0}", "h12! h0! c0!", 4},
      {"{h99999999999}x", "h999999999!", 1},  // clamped, never overflowing
      {"{h12x}y", "h12!", 1},                 // the number stops at the first non-digit
      {"{t reserved}z", "t0!", 1},
      {"{}a{", "-0! -0", 1},
      {"ab{c2 runs to the end", "c2", 2},  // no "»": the rest of the line is the code
      {"a{c1\r\nb}", "c1", 5},             // a code never runs past its line's CR
  };
  for (const Case& c : cases) {
    const std::string line = Codes(c.line);
    EXPECT_EQ(Described(line), c.codes) << c.line;
    EXPECT_EQ(VisibleWidth(line), c.width) << c.line;
  }
}

TEST(LineCodes, OnlyFinishedCodesOfTheirLetterCount) {
  const std::string line = Codes("{c7}{c7");
  auto first = NextCode(line);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Is('c'));
  EXPECT_FALSE(first->Is('h'));
  auto second = NextCode(line, first->end);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->Is('c'));
  EXPECT_FALSE(NextCode(line, second->end));
}

TEST(LineCodes, AReaderInPiecesEndsTheCodeWhereAWholeLineWould) {
  // A code that the end of a piece cuts goes on in the next piece.
  bool closed = true;
  EXPECT_EQ(CodeEnd(Codes("c12"), 0, closed), 3u);
  EXPECT_FALSE(closed);
  EXPECT_EQ(CodeEnd(Codes("3}after"), 0, closed), 2u);
  EXPECT_TRUE(closed);
  EXPECT_EQ(CodeEnd(Codes("c1\r\n"), 0, closed), 2u);
  EXPECT_FALSE(closed);
}

TEST(LineCodes, WrittenCodesReadBack) {
  for (int number : {0, 7, 12, 32767, 1000000}) {
    const std::string text = LinkCodeText(number);
    auto code = NextCode(text);
    ASSERT_TRUE(code);
    EXPECT_TRUE(code->Is('h'));
    EXPECT_EQ(code->number, number);
    EXPECT_EQ(code->end, text.size());
  }
  EXPECT_EQ(ColourCodeText(8), Codes("{c8}"));
}

}  // namespace
