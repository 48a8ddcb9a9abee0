// Plain-text documents: lines of at most 78 characters, written as they are.

#include <gtest/gtest.h>

#include "tests/support/convert_support.h"

namespace {

struct TextCase {
  const char* what;
  std::string source;
  std::vector<std::string> lines;
};

TEST(TextPages, LinesAsExpectedWholeAndInChunks) {
  const std::string a78(78, 'a');
  // A line that is too long breaks after its last blank, which stays on the upper line: 50 x's and
  // a blank, then 40 y's. With a leading blank alone, that blank becomes a line, and the 90 z's
  // are cut into 78 and 12. Code brackets in the source are doubled, so the single pair around c0
  // before the end marker is the converter's own.
  const TextCase cases[] = {
      {"CR LF lines", "one\r\ntwo\r\n", {"one", "two"}},
      {"LF lines", "one\ntwo\n", {"one", "two"}},
      {"CR lines", "one\rtwo\r", {"one", "two"}},
      {"empty lines stay", "one\r\n\r\n\ntwo", {"one", "", "", "two"}},
      {"exactly 78 characters", a78 + "\r\nnext", {a78, "next"}},
      {"79 characters without blanks", a78 + "b\r\n", {a78, "b"}},
      {"last line without a break", "one\r\nlast", {"one", "last"}},
      {"a long line breaks after its last blank that fits",
       std::string(50, 'x') + " " + std::string(40, 'y'),
       {std::string(50, 'x') + " ", std::string(40, 'y')}},
      {"a leading blank and no other",
       " " + std::string(90, 'z'),
       {" ", std::string(78, 'z'), std::string(12, 'z')}},
      {"TAB and control characters pass",
       "a TAB\there, a bell\x07 and an escape\x1b in a line",
       {"a TAB\there, a bell\x07 and an escape\x1b in a line"}},
      {"page code brackets become pairs",
       "\xAE"
       "c7\xAF",
       {"<<c7>>"}},
      {"code brackets anywhere in a line",
       "\xAF" + std::string(14, 'a') + "\xAE" + std::string(15, 'b') + "\xAF\xAE" +
           std::string(20, 'c') + "\xAE",
       {">>" + std::string(14, 'a') + "<<" + std::string(15, 'b') + ">><<" +
        std::string(20, 'c') + "<<"}},
      {"the end marker is guarded",
       "<[{--EOF--}]>\r\n",
       {"\xAE"
        "c0\xAF<[{--EOF--}]>"}},
  };
  TestBrowser t;
  for (const TextCase& c : cases) {
    Converted whole = ConvertDocument(t, c.source, kWhole, "doc.txt");
    EXPECT_TRUE(whole.ok) << c.what;
    std::vector<std::string> lines = whole.check.pageLines;
    ASSERT_FALSE(lines.empty()) << c.what;
    // The page ends with an empty line that the expected lists leave out, so it is checked and
    // then removed.
    EXPECT_EQ(lines.back(), "") << c.what;
    lines.pop_back();
    EXPECT_EQ(lines, c.lines) << c.what;
    // The message is built only when the check fails, so problems.front() is not read for a sound
    // page.
    EXPECT_TRUE(whole.check.Sound()) << c.what << ": " << whole.check.problems.front();
    // Chunks of one to three characters split CR LF pairs and the end marker, and must still give
    // the same bytes.
    for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{79}})
      EXPECT_EQ(ConvertDocument(t, c.source, size, "doc.txt").bytes, whole.bytes)
          << c.what << " in chunks of " << size;
  }
}

TEST(TextPages, TitleIsThePathAndPacksPointAtLines) {
  TestBrowser t;
  std::string source;
  for (int i = 1; i <= 250; ++i) source += "line " + std::to_string(i) + "\r\n";
  Converted page = ConvertDocument(t, source, 100, "long.txt");
  EXPECT_EQ(page.title, t.Dos("long.txt"));
  // The 250 source lines and the empty line at the end make 251.
  EXPECT_EQ(page.check.maxLines, 251);
  EXPECT_TRUE(page.check.Sound()) << page.check.problems.front();
  EXPECT_NE(page.bytes.find("MaxWidth:  78 \r\nPack Counters:  3 \r\n"), std::string::npos);
}

}  // namespace
