// The links of the page on screen: the link under a column, selection by letter, and
// jumps to an anchor of the page, read back from the state and the headless screen.

#include "core/links.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/browser.h"
#include "core/history.h"
#include "core/renderer.h"
#include "platform/forms/keys.h"
#include "tests/core/page_fixture.h"
#include "tests/support/test_browser.h"
#include "ui/main_window.h"

namespace {

using L = PageFixture;
const std::string kBold = ColourCodeText(7);
const std::string kNormal = ColourCodeText(0);

// A page file shown as the only history entry; every cue rings the bell.
struct LinkPage {
  explicit LinkPage(const PageFixture& page, const std::string& target = "D:\\PAGE.HTM") {
    t->settings.soundOn = 1;
    t.dir.Write("page.pg", page.Bytes());
    EXPECT_TRUE(t.ShowEntry(t.Dos("page.pg"), target));
  }
  int& Selected() { return t->history.historyLink[t->history.historyIndex]; }
  TestBrowser t;
};

// Lines 1..count, with the given lines replaced.
PageFixture Page(int count, const std::vector<std::pair<int, std::string>>& lines) {
  PageFixture page = PageFixture::Numbered(count);
  for (const auto& [number, text] : lines) page.lines[number - 1] = text;
  return page;
}

TEST(LinkAtPosition, TheLastLinkCodeAtOrBeforeTheColumn) {
  PageFixture page = Page(5, {{1, "ab" + L::Link(1, "cd") + "ef"},
                              {2, "x" + LinkCodeText(2) + "yz"},  // the line ends in link 2
                              {3, kBold + "bold" + kNormal + " " + L::Link(3, "go")},
                              {4, L::Link(99, "forged")}});
  page.links = {{1, "ONE.HTM"}, {2, "TWO.HTM"}, {3, "THREE.HTM"}};
  LinkPage p(page);
  struct Case {
    int row, column, link;
  } cases[] = {
      {0, 1, 0},  {0, 2, 0}, {0, 3, 1},  {0, 4, 1},  {0, 5, 0},   // after «h0» no link
      {0, 40, 0}, {1, 1, 0}, {1, 2, 2},  {1, 3, 2},  {1, 40, 2},  // beyond a line in a link
      {2, 5, 0},  {2, 6, 3}, {2, 7, 3},  {3, 1, 0},  {3, 6, 0},   // a number of no link
      {4, 1, 0},  {5, 1, 0}, {21, 1, 0}, {22, 1, 0}, {-1, 1, 0},  // rows past the page
  };
  for (const Case& c : cases)
    EXPECT_EQ(LinkAtPosition(*p.t, c.column, c.row), c.link) << c.row << ", " << c.column;
}

TEST(LinkAtPosition, RowsPastThePageHoldNoLinkWhateverTheBufferKeeps) {
  PageFixture page = Page(3, {{1, L::Link(1, "first")}});
  page.links = {{1, "ONE.HTM"}};
  LinkPage p(page);
  // An earlier, longer page left its lines in the buffer.
  p.t->page.lineBuffer[5] = L::Link(1, "stale line of another page");
  EXPECT_EQ(LinkAtPosition(*p.t, 1, 4), 0);
  EXPECT_EQ(LinkAtPosition(*p.t, 1, 0), 1);
}

TEST(LinkAtPosition, AClickHitsTheLinkDrawnThere) {
  // Codes of letters the renderer does not know take no column, for the mouse as on screen.
  PageFixture page =
      Page(2, {{1, "A" + CodeText('q', 5) + "B" + CodeText('t', 0) + L::Link(1, "link") + " C"}});
  page.links = {{1, "ONE.HTM"}};
  LinkPage p(page);
  int x = 0, y = 0;
  p.t->forms->Refresh();
  ASSERT_TRUE(p.t.terminal.Find("ABlink C", x, y));
  for (int column = 1; column <= 8; ++column) {
    const bool onLink = column >= 3 && column <= 6;
    EXPECT_EQ(LinkAtPosition(*p.t, x + column, y - 1), onLink ? 1 : 0) << column;
  }
  // Scrolled right by two columns, the same cells show "link C".
  int left = 3, top = 1;
  RenderPage(*p.t, left, top);
  EXPECT_EQ(LinkAtPosition(*p.t, left + 0, 0), 1);
  EXPECT_EQ(LinkAtPosition(*p.t, left + 5, 0), 0);
}

TEST(SelectLinkByLetter, TheNextLinkOnTheScreenStartingWithTheLetter) {
  PageFixture page = Page(30, {{1, "Intro " + L::Link(1, "Alpha") + " and " + L::Link(2, "Beta")},
                               {2, L::Link(3, "apple")},
                               {3, L::Link(4, kBold + "Bold" + kNormal)},
                               {4, "text " + L::Link(5, "Wrapped link text")},
                               {5, L::Link(5, "continues") + " " + L::Link(6, "Cat")},
                               {6, L::Link(12, "Zed")},
                               {22, L::Link(7, "Xray")},
                               {23, L::Link(8, "Yak")},
                               {30, L::Link(9, "Zulu")}});
  page.links = {{1, "A"}, {1, "B"},  {2, "C"},  {3, "D"}, {4, "E"},
                {5, "F"}, {22, "G"}, {23, "H"}, {30, "I"}};
  struct Case {
    int selected;
    char letter;
    int expected;
    bool bell;
  } cases[] = {
      {0, 'A', 1, false},  // the first on the screen
      {1, 'A', 3, false},  // letter case does not matter
      {3, 'A', 1, false},  // round from the top
      {0, 'B', 2, false},  // line 1 before line 3
      {2, 'B', 4, false},  // the letter shown, after a colour code
      {0, 'C', 6, false},  // a continuation line is not the link's start
      {0, 'W', 5, false},  // a link found on the line where it starts
      {6, 'C', 6, false},  // the only one stays selected
      {0, 'X', 7, false},  // the bottom row
      {0, 'Y', 0, true},   // the 23rd line is not on the screen
      {0, 'Z', 0, true},   // a forged code, and a link below the screen
      {2, 'Q', 2, true},   // nothing: the selection stays
  };
  for (const Case& c : cases) {
    LinkPage p(page);
    p.Selected() = c.selected;
    SelectLinkByLetter(*p.t, c.letter);
    EXPECT_EQ(p.Selected(), c.expected) << c.selected << " " << c.letter;
    EXPECT_EQ(p.t.terminal.BellCount(), c.bell ? 1 : 0) << c.selected << " " << c.letter;
  }
}

TEST(SelectLinkByLetter, TheSelectedLinkIsDrawnInItsColour) {
  PageFixture page = Page(3, {{1, L::Link(1, "One") + " " + L::Link(2, "Two")}});
  page.links = {{1, "A"}, {1, "B"}};
  LinkPage p(page);
  SelectLinkByLetter(*p.t, 'T');
  p.t->forms->Refresh();
  EXPECT_EQ(p.t.terminal.Shown().RowForeColors(1).substr(0, 7), "eee0444");
}

struct AnchorPage : LinkPage {
  AnchorPage() : LinkPage(Anchors(), "D:\\DOCS\\PAGE.HTM#Top") {}
  static PageFixture Anchors() {
    PageFixture page = PageFixture::Numbered(60);
    page.title = "Anchors";
    page.anchors = {{1, "Top"}, {40, "Part2"}, {59, "End"}};
    return page;
  }
};

TEST(JumpToAnchor, ANewEntryOfTheSamePageAtTheAnchor) {
  AnchorPage p;
  Browser& b = *p.t;
  HistoryState& h = b.history;
  // Two entries Ahead, which the jump discards.
  PushHistory(b);
  PushHistory(b);
  h.historyIndex = 1;
  p.Selected() = 0;
  b.page.leftColumn = 5;
  JumpToAnchor(b, "PART2");
  EXPECT_EQ(h.historyIndex, 2);
  EXPECT_EQ(h.historyCount, 2);
  EXPECT_EQ(h.historyFile[2], "D:\\DOCS\\PAGE.HTM#PART2");
  EXPECT_EQ(h.historyTitle[2], "Anchors");
  EXPECT_EQ(h.historyLink[2], 0);
  EXPECT_EQ(b.page.topLine, 40);
  EXPECT_EQ(b.page.leftColumn, 1);
  EXPECT_EQ(b.frmDUZMain->hscHTML.Value(), 1);
  EXPECT_EQ(p.t.Row(1).substr(0, 8), "Line 40 ");
  EXPECT_TRUE(b.frmDUZMain->mnu1Back->enabled);
  // An anchor on the last screen shows the last line at the top at most.
  JumpToAnchor(b, "end");
  EXPECT_EQ(b.page.topLine, 59);
  EXPECT_EQ(h.historyFile[3], "D:\\DOCS\\PAGE.HTM#end");
}

TEST(JumpToAnchor, AnAnchorThePageHasNotSaysSo) {
  AnchorPage p;
  p.t.terminal.Char(forms::kAsciiEnter);  // OK
  JumpToAnchor(*p.t, "nowhere");
  EXPECT_EQ(p.t.terminal.BellCount(), 1);
  EXPECT_TRUE(p.t.terminal.Saw("This link does not work."));
  EXPECT_EQ(p.t->history.historyCount, 1);
  EXPECT_EQ(p.t->page.topLine, 1);
}

TEST(JumpToAnchor, BackComesToTheLineLeftWithoutReadingThePageFileAgain) {
  PageFixture page = AnchorPage::Anchors();
  page.lines[9] = L::Link(1, "to part two");
  page.links = {{10, "#Part2"}};
  LinkPage p(page);
  Browser& b = *p.t;
  b.page.topLine = 7;
  FollowLink(b, 1);
  ASSERT_EQ(b.page.topLine, 40);
  EXPECT_EQ(b.history.historyTop[1], 7);
  // The page file is open as file 1; a move between its entries reads no other.
  std::filesystem::remove(p.t.dir.Path() / "page.pg");
  GoBack(b);
  EXPECT_EQ(b.history.historyIndex, 1);
  EXPECT_EQ(b.page.topLine, 7);
  EXPECT_EQ(p.t.Row(1).substr(0, 7), "Line 7 ");
  GoAhead(b);
  EXPECT_EQ(b.page.topLine, 40);
  EXPECT_EQ(b.page.pageFile, "D:\\page.pg");
}

}  // namespace
