// SearchText: lines after the start line first, then round from line 1 to the start line;
// upper case throughout, codes included; never beyond the page's last line.

#include "core/search.h"

#include <gtest/gtest.h>

#include "core/browser.h"
#include "platform/forms/application.h"
#include "tests/core/page_fixture.h"
#include "tests/support/test_browser.h"
#include "ui/main_window.h"

namespace {

struct SearchPage {
  explicit SearchPage(const PageFixture& page) {
    t->settings.soundOn = 1;
    t.dir.Write("page.pg", page.Bytes());
    EXPECT_TRUE(t.ShowEntry(t.Dos("page.pg")));
  }
  // The line a search from `start` shows at the top; 0 when it says the text is not there.
  int Search(const std::string& text, int start) {
    t->search.searchText = text;
    const int bells = t.terminal.BellCount();
    try {
      SearchText(*t, start);
    } catch (const forms::InputEnded&) {
      // "The text was not found" waited for an OK that the script does not give.
      EXPECT_EQ(t.terminal.BellCount(), bells + 1) << "the message comes with the cue";
      return 0;
    }
    EXPECT_EQ(t.terminal.BellCount(), bells);
    return t->page.topLine;
  }
  TestBrowser t;
};

// Lines "Line 1" ... "Line n" with `word` appended to the lines given.
PageFixture WithWord(int count, const std::string& word, std::initializer_list<int> lines) {
  PageFixture page = PageFixture::Numbered(count);
  for (int line : lines) page.lines[line - 1] += " " + word;
  return page;
}

TEST(SearchText, AfterTheStartLineFirstThenRoundToIt) {
  struct Case {
    const char* what;
    std::vector<int> lines;  // where the word stands
    int start;
    int found;  // 0: not found
  } cases[] = {
      {"only before the start", {10}, 150, 10},
      {"before and after", {10, 200}, 150, 200},
      {"the start line itself is searched last", {150}, 150, 150},
      {"the start line after the others", {150, 20}, 150, 20},
      {"the line after the start", {151}, 150, 151},
      {"the last line", {300}, 150, 300},
      {"the first line", {1}, 300, 1},
      {"first line of a pack", {101, 201}, 1, 101},
      {"last line of a pack", {200}, 101, 200},
      {"nowhere", {}, 150, 0},
  };
  for (const Case& c : cases) {
    PageFixture page = PageFixture::Numbered(300);
    for (int line : c.lines) page.lines[line - 1] += " needle";
    SearchPage p(page);
    EXPECT_EQ(p.Search("NEEDLE", c.start), c.found) << c.what;
  }
}

TEST(SearchText, UpperCaseCodesIncluded) {
  PageFixture page = PageFixture::Numbered(40);
  page.lines[4] = "Caf\x82 au lait";  // é, whose upper case is É
  page.lines[9] =
      "\xae"
      "c1\xaf"
      "Heading\xae"
      "c0\xaf";
  page.lines[19] = "MiXeD CaSe";
  SearchPage p(page);
  EXPECT_EQ(p.Search("MIXED CASE", 1), 20);
  EXPECT_EQ(p.Search("C1", 1), 10);
  EXPECT_EQ(p.Search("CAF\x90", 1), 5);
  EXPECT_EQ(p.Search("HEADING\xae", 1), 10);
}

TEST(SearchText, ShowsTheLineFoundAtTheTopScrolledFullyLeft) {
  PageFixture page = WithWord(100, "needle", {60});
  page.maxWidth = 200;
  SearchPage p(page);
  p.t->page.leftColumn = 12;
  ASSERT_EQ(p.Search("NEEDLE", 1), 60);
  EXPECT_EQ(p.t->page.leftColumn, 1);
  EXPECT_EQ(p.t->frmDUZMain->hscHTML.Value(), 1);
  EXPECT_EQ(p.t->frmDUZMain->vscHTML.Value(), 60);
  EXPECT_EQ(p.t.Row(1).substr(0, 14), "Line 60 needle");
  EXPECT_EQ(p.t->page.loadedPack, 1);
}

TEST(SearchText, NothingBeyondThePagesLastLine) {
  // A longer page shown before left its lines in the buffer; this page's own trailer holds
  // the word as a link target.
  PageFixture longer = WithWord(300, "needle", {40});
  PageFixture page = PageFixture::Numbered(30);
  page.links = {{3, "NEEDLE.HTM"}};
  SearchPage p(longer);
  p.t.dir.Write("short.pg", page.Bytes());
  ASSERT_TRUE(p.t.ShowEntry(p.t.Dos("short.pg")));
  EXPECT_EQ(p.Search("NEEDLE", 1), 0);
  EXPECT_TRUE(p.t.terminal.Saw("The text was not found"));
}

TEST(SearchText, PagesWithoutTheText) {
  PageFixture empty;
  SearchPage p(empty);
  EXPECT_EQ(p.Search("ANY", 1), 0);
  SearchPage q(PageFixture::Numbered(5));
  EXPECT_EQ(q.Search(std::string(200, 'L'), 1), 0);  // longer than any line
  EXPECT_EQ(q.Search("4\r\nLINE 5", 1), 0);          // no match runs into the next line
}

TEST(SearchText, AMatchAcrossTheReadersPieceBoundary) {
  // Lines of 999 characters: the file is read in pieces of 1 MiB, and byte 1048576 lies at
  // character 530 of line 1048. The word is placed across that byte in every way.
  const int line = 1048, at = 529;
  for (int shift = -8; shift <= 0; ++shift) {
    PageFixture page;
    for (int i = 1; i <= 1100; ++i) page.lines.push_back(std::string(999, 'x'));
    page.lines[line - 1].replace(at + shift, 8, "BOUNDARY");
    SearchPage p(page);
    EXPECT_EQ(p.Search("boundary", 0), line) << shift;
  }
}

TEST(SearchText, ALineThatEndsWhereAPieceEnds) {
  // The first line's CR is the last byte of the first piece read for line 2, its LF the
  // first byte of the next.
  PageFixture page;
  page.lines = {std::string(1048575, 'x'), "no", "needle", "tail"};
  SearchPage p(page);
  EXPECT_EQ(p.Search("NEEDLE", 1), 3);
  EXPECT_EQ(p.Search("NO", 2), 2);
}

TEST(SearchText, LinesLongerThanAPiece) {
  PageFixture page;
  std::string longLine(2500000, 'x');
  longLine.replace(1048570, 6, "NEEDLE");  // across the first piece's end
  page.lines = {"first", std::string(3000000, 'y') + "END", longLine, "after"};
  SearchPage p(page);
  EXPECT_EQ(p.Search("needle", 1), 3);
  EXPECT_EQ(p.Search("yend", 3), 2);
  EXPECT_EQ(p.Search("AFTER", 1), 4);
  EXPECT_EQ(p.Search("FIRST", 1), 1);
}

}  // namespace
