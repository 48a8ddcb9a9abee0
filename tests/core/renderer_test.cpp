// Drawing page lines into the page area, read back from the headless screen.

#include "core/renderer.h"

#include <gtest/gtest.h>

#include "core/browser.h"
#include "tests/core/page_fixture.h"
#include "tests/support/test_browser.h"
#include "ui/main_window.h"

namespace {

const std::string kH1 = "\xae" "c1\xaf";
const std::string kBold = "\xae" "c7\xaf";
const std::string kNormal = "\xae" "c0\xaf";
std::string Link(int n) { return "\xae" "h" + std::to_string(n) + "\xaf"; }

// The page area's row r (0-based) is screen row r + 1, below the menu bar.
std::string AreaRow(TestBrowser& t, int r) { return t.Row(r + 1).substr(0, 78); }
std::string AreaColours(TestBrowser& t, int r) {
  t->forms->Refresh();
  return t.terminal.Shown().RowForeColors(r + 1).substr(0, 78);
}

void Show(TestBrowser& t, const PageFixture& page) {
  t.dir.Write("page.pg", page.Bytes());
  ASSERT_TRUE(t.ShowPage(t.Dos("page.pg")));
}

std::string Padded(const std::string& text) { return text + std::string(78 - text.size(), ' '); }

TEST(RenderPage, ShortPageLeavesTheRestOfTheAreaEmpty) {
  TestBrowser t;
  Show(t, PageFixture::Numbered(10));
  EXPECT_EQ(AreaRow(t, 0), Padded("Line 1"));
  EXPECT_EQ(AreaRow(t, 9), Padded("Line 10"));
  EXPECT_EQ(AreaRow(t, 10), Padded(""));
  EXPECT_EQ(AreaRow(t, 21), Padded(""));
  EXPECT_EQ(t->frmDUZMain->vscHTML.Value(), 1);
}

TEST(RenderPage, LeftColumnCountsVisibleCharactersOnly) {
  TestBrowser t;
  PageFixture page;
  page.lines = {kH1 + "Heading" + kNormal + " text", "plain line"};
  Show(t, page);
  t->page.leftColumn = 5;
  RenderPage(*t, t->page.leftColumn, t->page.topLine);
  EXPECT_EQ(AreaRow(t, 0), Padded("ing text"));
  EXPECT_EQ(AreaRow(t, 1), Padded("n line"));
  // colorH1 is 15 (f) and colorNormal 0; the blank cells keep the normal colour too.
  EXPECT_EQ(AreaColours(t, 0).substr(0, 8), "fff00000");
  EXPECT_EQ(t->frmDUZMain->hscHTML.Value(), 5);
}

TEST(RenderPage, LinksInFixedColoursTheSelectedOneRed) {
  TestBrowser t;
  PageFixture page;
  // A colour code inside a link waits for the link's end.
  page.lines = {Link(1) + "one" + Link(0) + " " + Link(2) + "t" + kBold + "wo" + Link(0) + "x" +
                kNormal + "y"};
  page.links = {{1, "A.HTM"}, {1, "B.HTM"}};
  Show(t, page);
  t->history.historyCount = 1;
  t->history.historyIndex = 1;
  t->history.historyLink.Redim(1);
  t->history.historyLink[1] = 2;
  RenderPage(*t, t->page.leftColumn, t->page.topLine);
  EXPECT_EQ(AreaRow(t, 0).substr(0, 9), "one twoxy");
  EXPECT_EQ(AreaColours(t, 0).substr(0, 9), "eee0444f0");
}

TEST(RenderPage, CodesOfOtherLettersAndUnfinishedCodesShowNothing) {
  TestBrowser t;
  PageFixture page;
  // A code runs to its "»", or to the line's end when none follows.
  page.lines = {
      "A\xaex5\xaf"
      "B",
      "C\xae"
      "c2 no end",
      "D\xaet reserved\xaf"
      "E",
      "F" + Link(99999999) + "huge" + Link(0)};
  Show(t, page);
  EXPECT_EQ(AreaRow(t, 0), Padded("AB"));
  EXPECT_EQ(AreaRow(t, 1), Padded("C"));
  EXPECT_EQ(AreaRow(t, 2), Padded("DE"));
  EXPECT_EQ(AreaRow(t, 3), Padded("Fhuge"));
  // A link number the page's link table does not have is no link, and is drawn as none.
  EXPECT_EQ(AreaColours(t, 3).substr(0, 6), "000000");
}

TEST(RenderPage, ATopLineOutsideThePageIsBroughtIntoIt) {
  TestBrowser t;
  Show(t, PageFixture::Numbered(10));
  struct Case {
    int top, left;
    int shownTop;
  };
  for (const Case c : {Case{11, 1, 10}, Case{500, 3, 10}, Case{0, 1, 1}, Case{-4, 1, 1}}) {
    SCOPED_TRACE(c.top);
    int left = c.left, top = c.top;
    RenderPage(*t, left, top);
    EXPECT_EQ(top, c.shownTop);
    EXPECT_EQ(t->page.topLine, c.shownTop);
    EXPECT_EQ(t->page.leftColumn, c.left);
    EXPECT_EQ(t->frmDUZMain->vscHTML.Value(), c.shownTop);
    EXPECT_EQ(AreaRow(t, 0), Padded(("Line " + std::to_string(c.shownTop)).substr(c.left - 1)));
    EXPECT_EQ(t->page.renderBusy, 0);
  }
}

TEST(UpdateHistoryMenus, BackAheadAndHomeFollowThePosition) {
  TestBrowser t;
  struct Case {
    int count, index;
    bool back, ahead, home;
  } cases[] = {{0, 0, false, false, false},
               {1, 1, false, false, true},
               {3, 1, false, true, true},
               {3, 2, true, true, true},
               {3, 3, true, false, true}};
  for (const Case& c : cases) {
    t->history.historyCount = c.count;
    t->history.historyIndex = c.index;
    UpdateHistoryMenus(*t);
    EXPECT_EQ(t->frmDUZMain->mnu1Back->enabled, c.back) << c.count << "/" << c.index;
    EXPECT_EQ(t->frmDUZMain->mnu1Ahead->enabled, c.ahead) << c.count << "/" << c.index;
    EXPECT_EQ(t->frmDUZMain->mnu1HomePage->enabled, c.home) << c.count << "/" << c.index;
  }
}

}  // namespace
