// Selecting and following links from the page area: Tab and Shift+Tab with the selection
// kept near the screen, the letter keys, Enter, and the mouse.

#include <gtest/gtest.h>

#include "core/browser.h"
#include "core/renderer.h"
#include "platform/forms/keys.h"
#include "tests/core/page_fixture.h"
#include "tests/support/navigation_fixture.h"
#include "tests/support/test_browser.h"
#include "ui/main_window.h"

namespace {

using forms::kKeyTab;
using forms::kShiftMask;

// A page of 100 lines with links on the lines given (link n on lines[n - 1]), shown from
// line `top` with link `selected`.
struct TabPage {
  // Writes a finished page file instead of converting HTML, so the line and number of every link
  // are exactly those the case gives.
  TabPage(const std::vector<int>& lines, int top, int selected) {
    t->settings.soundOn = 1;
    PageFixture page = PageFixture::Numbered(100);
    for (std::size_t n = 1; n <= lines.size(); ++n) {
      const int line = lines[n - 1];
      page.lines[line - 1] = PageFixture::Link(static_cast<int>(n), "Link " + std::to_string(n));
      page.links.push_back({line, "L" + std::to_string(n) + ".HTM"});
    }
    t.dir.Write("page.pg", page.Bytes());
    // EXPECT and not ASSERT, because ASSERT returns from the function in a way a constructor does
    // not allow.
    EXPECT_TRUE(t.ShowEntry(t.Dos("page.pg")));
    // Selection and top line are set after the page is shown, so that showing it cannot overwrite
    // them. The page is then drawn again to match.
    t->history.historyLink[1] = selected;
    t->page.topLine = top;
    RenderPage(*t, t->page.leftColumn, t->page.topLine);
  }
  TestBrowser t;
};

TEST(TabKeys, SelectTheNextLinkNearTheScreen) {
  struct Case {
    const char* what;
    std::vector<int> lines;
    int top, selected;
    bool backward;
    // The link that must be selected after one Tab, and the top line the page must then have.
    int expected, expectedTop;
  } cases[] = {
      {"every link below the screen: link 1, ten lines below the top",
       {40, 50, 60},
       1,
       0,
       false,
       1,
       30},
      {"the next link on the screen", {2, 5, 8}, 1, 1, false, 2, 1},
      {"forward from the last link: link 1", {2, 5, 8}, 1, 3, false, 1, 1},
      {"forward from the last link, which scrolls", {2, 5, 80}, 70, 3, false, 1, 1},
      {"backward from link 1: the last link", {2, 5, 80}, 1, 1, true, 3, 70},
      {"backward without a selection: the highest link on or above the bottom row",
       {5, 10, 60},
       1,
       0,
       true,
       2,
       1},
      {"backward when every link lies below the screen: the nearest below",
       {40, 50},
       1,
       0,
       true,
       1,
       30},
      {"backward from a selection far below: the highest on the screen",
       {5, 10, 90},
       1,
       3,
       true,
       2,
       1},
      {"a selection far above the screen: the first link on it",
       {2, 5, 50, 55},
       45,
       1,
       false,
       3,
       45},
      {"the selection's neighbour just above the screen is taken", {40, 50}, 45, 1, false, 2, 45},
      {"every link above the screen, going on from the last", {2, 5}, 50, 1, false, 2, 1},
      {"the first link near the bottom row", {60}, 40, 0, false, 1, 40},
      {"a link on the 23rd line is below the screen", {23}, 1, 0, false, 1, 13},
      {"the one link, on the page's last line", {100}, 1, 0, true, 1, 90},
      {"links out of line order (a table)", {30, 5, 40}, 1, 0, false, 1, 20},
      {"links out of line order, backward", {30, 5, 40}, 1, 0, true, 2, 1},
      {"links out of line order, from above", {30, 5, 60, 50}, 45, 2, false, 3, 45},
  };
  for (const Case& c : cases) {
    TabPage p(c.lines, c.top, c.selected);
    p.t.terminal.Key(kKeyTab, c.backward ? kShiftMask : 0);
    p.t.Run();
    EXPECT_EQ(p.t->history.historyLink[1], c.expected) << c.what;
    EXPECT_EQ(p.t->page.topLine, c.expectedTop) << c.what;
    // The selected link is drawn in colour 4 where its line is shown.
    const int row = c.lines[c.expected - 1] - c.expectedTop + 1;
    // Brings the terminal up to date before its colours are read.
    p.t->forms->Refresh();
    // One digit for each character cell. Six are compared because the link texts, such as Link 1,
    // are six characters long.
    EXPECT_EQ(p.t.terminal.Shown().RowForeColors(row).substr(0, 6), "444444") << c.what;
  }
}

TEST(TabKeys, APageWithoutLinksSaysSo) {
  TabPage p({}, 1, 0);
  p.t.terminal.Key(kKeyTab);
  p.t.terminal.Char(forms::kAsciiEnter);  // OK
  p.t.Run();
  EXPECT_TRUE(p.t.terminal.Saw("There are no links in this document"));
  // 0 means that no link is selected.
  EXPECT_EQ(p.t->history.historyLink[1], 0);
}

TEST(TabKeys, TabRedrawsFromColumnOne) {
  TabPage p({5}, 1, 0);
  // The lines of this page are short, so a larger width is set to make column 9 a valid place to
  // be scrolled to.
  p.t->page.pageMaxWidth = 200;
  p.t->page.leftColumn = 9;
  p.t.terminal.Key(kKeyTab);
  p.t.Run();
  EXPECT_EQ(p.t->page.leftColumn, 1);
  EXPECT_EQ(p.t->frmDUZMain->hscHTML.Value(), 1);
  // From column 9 the six characters of the link would be off to the left, so seeing them proves
  // that the page was redrawn.
  EXPECT_EQ(p.t.Row(5).substr(0, 6), "Link 1");
}

// Page A with three links on its first screen; the pages they lead to.
struct LinkSite {
  // Apples, Berries and avocados are links 1, 2 and 3 in the order of the text. Two begin with the
  // same letter in different case, which the letter keys must treat alike.
  LinkSite() {
    n.t->settings.soundOn = 1;
    n.t.dir.Write("a.htm", Navigator::Html("Page A", {"See <A HREF=\"apples.htm\">Apples</A> and "
                                                      "<A HREF=\"berries.htm\">Berries</A>, or "
                                                      "<A HREF=\"avocado.htm\">avocados</A>."}));
    n.Page("apples.htm", "Apples page");
    n.Page("berries.htm", "Berries page");
    n.Page("avocado.htm", "Avocado page");
    n.Go("D:\\a.htm");
  }
  // The selection is kept with the history entry, so this reads the one of the page on screen.
  int Selected() { return n.t->history.historyLink[n.t->history.historyIndex]; }
  Navigator n;
};

TEST(LinkKeys, LettersSelectAndEnterFollows) {
  LinkSite s;
  s.n.t.terminal.Type("a");
  s.n.t.Run();
  EXPECT_EQ(s.Selected(), 1);
  // The same letter again moves on from link 1 to the next match, passing over Berries to link 3.
  s.n.t.terminal.Type("A");
  s.n.t.Run();
  EXPECT_EQ(s.Selected(), 3);
  s.n.t.terminal.Type("z");  // no link: the bell, the selection stays
  s.n.t.Run();
  EXPECT_EQ(s.Selected(), 3);
  EXPECT_EQ(s.n.t.terminal.BellCount(), 1);
  s.n.t.terminal.Char(forms::kAsciiEnter);
  s.n.t.Run();
  EXPECT_EQ(s.n.t->frmDUZMain->caption, "Avocado page");
  // Entry 1 keeps its selected link after the page is left, ready for a return to it.
  EXPECT_EQ(s.n.t->history.historyLink[1], 3);
}

TEST(LinkKeys, EnterWithoutASelectedLinkSaysHowToSelectOne) {
  LinkSite s;
  s.n.t.terminal.Char(forms::kAsciiEnter);
  // Queued in advance to close the message that the first Enter brings up.
  s.n.t.terminal.Char(forms::kAsciiEnter);  // OK
  s.n.t.Run();
  EXPECT_TRUE(s.n.t.terminal.Saw("First select a link by tabbing/shift+tabbing to it"));
  EXPECT_EQ(s.n.t->history.historyCount, 1);
}

TEST(LinkMouse, AClickOnALinkFollowsItAndOneBesideClearsTheSelection) {
  for (int button : {forms::kLeftButton, forms::kMiddleButton}) {
    LinkSite s;
    s.n.t.terminal.Type("b");
    s.n.t.Run();
    ASSERT_EQ(s.Selected(), 2);
    // The line of text is 36 characters long, so column 70 is well past its end.
    s.n.t.terminal.Click(70, 1, button);  // beside every link
    s.n.t.Run();
    EXPECT_EQ(s.Selected(), 0);
    s.n.t->forms->Refresh();
    EXPECT_EQ(s.n.t.terminal.Shown().RowForeColors(1).find('4'), std::string::npos);
    s.n.t.terminal.ClickText("Berries");
    s.n.t.Run();
    EXPECT_EQ(s.n.t->frmDUZMain->caption, "Berries page") << button;
    // The earlier click cleared the selection, so the 2 here was set by the click that followed
    // the link.
    EXPECT_EQ(s.n.t->history.historyLink[1], 2);
  }
}

TEST(LinkMouse, AClickFindsTheLinkWhereThePageIsScrolledTo) {
  Navigator n;
  PageFixture wide;
  // 90 dashes and a space put the link at columns 92 to 94, out of sight until the page is
  // scrolled. With the text after it the line is 98 wide, the value given as maxWidth.
  wide.lines = {std::string(90, '-') + " " + PageFixture::Link(1, "Far") + " end"};
  wide.links = {{1, "far.htm"}};
  wide.maxWidth = 98;
  n.t.dir.Write("wide.pg", wide.Bytes());
  ASSERT_TRUE(n.t.ShowEntry(n.t.Dos("wide.pg")));
  n.Page("far.htm", "Far page");
  for (int i = 0; i < 40; ++i) n.t.terminal.Key(forms::kKeyRight);
  n.t.Run();
  // 40 steps right from column 1. The link now starts at screen column 92 - 41 + 1 = 52, so the
  // click finds it only if the scrolled columns are added back.
  ASSERT_EQ(n.t->page.leftColumn, 41);
  n.t.terminal.ClickText("Far");
  n.t.Run();
  EXPECT_EQ(n.t->frmDUZMain->caption, "Far page");
}

}  // namespace
