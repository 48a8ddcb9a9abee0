// The keys that scroll the page area, through the engine's key delivery, at their edges.

#include <gtest/gtest.h>

#include "core/browser.h"
#include "core/program_exit.h"
#include "core/renderer.h"
#include "platform/forms/keys.h"
#include "tests/core/page_fixture.h"
#include "tests/support/test_browser.h"
#include "ui/main_window.h"

namespace {

// One row of the table: a page of the given size, the keys pressed on it, and the position and
// number of bells expected afterwards. Positions count from 1.
struct ScrollCase {
  const char* what;
  int lines;
  int width;
  std::vector<std::pair<int, int>> keys;  // key code, shift
  int topLine;
  int leftColumn;
  int bells;
};

// The page area shows 22 rows, so the last top line is lines - 22 + 1: 29 for 50 lines, 9 for 30,
// and 1 for anything that fits. PgDn moves 21 lines, so the first case goes 1, 22, then 29 instead
// of 43, and the third press rings. A key that is cut short but still moves does not ring; only
// one that cannot move at all does.
TEST(PageKeys, ScrollKeysStopAtTheEdgesWithTheErrorCue) {
  using namespace forms;
  // Sideways the limit for 78 columns is 58, so 57 presses of Right from column 1 reach it without
  // a bell and one more after End rings. Shift+Down is not a scroll key, so it neither moves nor
  // rings.
  const ScrollCase cases[] = {
      {"PgDn on 50 lines", 50, 78, {{kKeyPageDown, 0}, {kKeyPageDown, 0}, {kKeyPageDown, 0}}, 29, 1, 1},
      {"PgDn then PgUp", 50, 78, {{kKeyPageDown, 0}, {kKeyPageUp, 0}, {kKeyPageUp, 0}}, 1, 1, 1},
      {"Ctrl+End on 30 lines", 30, 78, {{kKeyEnd, kCtrlMask}}, 9, 1, 0},
      {"Ctrl+End on 10 lines", 10, 78, {{kKeyEnd, kCtrlMask}}, 1, 1, 1},
      {"Ctrl+Home at the top", 30, 78, {{kKeyHome, kCtrlMask}}, 1, 1, 1},
      {"Down then Up", 30, 78, {{kKeyDown, 0}, {kKeyDown, 0}, {kKeyUp, 0}}, 2, 1, 0},
      {"Up at the top", 30, 78, {{kKeyUp, 0}}, 1, 1, 1},
      {"Down at the last screen", 22, 78, {{kKeyDown, 0}}, 1, 1, 1},
      {"End on 78 columns", 30, 78, {{kKeyEnd, 0}, {kKeyRight, 0}}, 1, 58, 1},
      {"Right stops at 58", 30, 78, std::vector<std::pair<int, int>>(57, {kKeyRight, 0}), 1, 58, 0},
      {"Left at column 1", 30, 78, {{kKeyLeft, 0}}, 1, 1, 1},
      {"End, Home, Home", 30, 78, {{kKeyEnd, 0}, {kKeyHome, 0}, {kKeyHome, 0}}, 1, 1, 1},
      {"Shift+Down does nothing", 30, 78, {{kKeyDown, kShiftMask}}, 1, 1, 0},
      {"Ctrl+End from column 5 redraws from column 1", 30, 78,
       {{kKeyRight, 0}, {kKeyEnd, kCtrlMask}}, 9, 1, 0},
  };
  for (const ScrollCase& c : cases) {
    // A new browser for each row starts the position and the bell count afresh.
    TestBrowser t;
    // The bells are part of what is checked, so the sound setting is turned on explicitly.
    t->settings.soundOn = 1;
    PageFixture page = PageFixture::Numbered(c.lines);
    page.maxWidth = c.width;
    t.dir.Write("page.pg", page.Bytes());
    ASSERT_TRUE(t.ShowPage(t.Dos("page.pg")));
    for (auto [key, shift] : c.keys) t.terminal.Key(key, shift);
    while (t.terminal.PendingEvents() > 0) t->forms->ProcessNextEvent();
    EXPECT_EQ(t->page.topLine, c.topLine) << c.what;
    EXPECT_EQ(t->page.leftColumn, c.leftColumn) << c.what;
    EXPECT_EQ(t.terminal.BellCount(), c.bells) << c.what;
    // The scroll bars count from 1 like the page, so after a key their values must equal the top
    // line and left column.
    EXPECT_EQ(t->frmDUZMain->vscHTML.Value(), c.topLine) << c.what;
    EXPECT_EQ(t->frmDUZMain->hscHTML.Value(), c.leftColumn) << c.what;
  }
}

TEST(PageKeys, PgDnShowsTheNextScreen) {
  TestBrowser t;
  t.dir.Write("page.pg", PageFixture::Numbered(50).Bytes());
  ASSERT_TRUE(t.ShowPage(t.Dos("page.pg")));
  t.terminal.Key(forms::kKeyPageDown);
  t->forms->ProcessNextEvent();
  EXPECT_EQ(t.Row(1).substr(0, 8), "Line 22 ");
  EXPECT_EQ(t.Row(22).substr(0, 8), "Line 43 ");
}

TEST(PageKeys, ScrollBarClickScrollsThePage) {
  TestBrowser t;
  t.dir.Write("page.pg", PageFixture::Numbered(50).Bytes());
  ASSERT_TRUE(t.ShowPage(t.Dos("page.pg")));
  // The menu bar takes screen row 0, so the 23-row bar covers rows 1 to 23 and its lower arrow is
  // on the last of them.
  t.terminal.Click(78, 23);  // the vertical bar's lower arrow
  t->forms->ProcessNextEvent();
  EXPECT_EQ(t->page.topLine, 2);
  EXPECT_EQ(t.Row(1).substr(0, 7), "Line 2 ");
}

// The wheel scrolls three lines a step and stops at the last screen; a page shown lower
// than that (a search hit near the end) never moves up when the wheel turns down.
TEST(PageKeys, TheWheelScrollsThreeLinesAndNeverAgainstItsTurn) {
  // With 50 lines the last screen starts at 29. From 27 one step down would reach 30 and is held
  // at 29; from 10 two steps up give 10 - 6 = 4. A page already at 40 stays there on a turn down
  // instead of jumping back to 29, and a turn up gives 37.
  const struct {
    int top, steps, expected;
  } cases[] = {
      {1, 1, 4}, {1, -1, 1}, {10, -2, 4}, {27, 1, 29}, {29, 1, 29}, {40, 1, 40}, {40, -1, 37},
  };
  for (const auto& c : cases) {
    TestBrowser t;
    t.dir.Write("page.pg", PageFixture::Numbered(50).Bytes());
    ASSERT_TRUE(t.ShowPage(t.Dos("page.pg")));
    t->page.topLine = c.top;
    RenderPage(*t, t->page.leftColumn, t->page.topLine);
    t.terminal.Wheel(10, 5, c.steps);
    while (t.terminal.PendingEvents() > 0) t->forms->ProcessNextEvent();
    EXPECT_EQ(t->page.topLine, c.expected) << c.top << " " << c.steps;
    EXPECT_EQ(t.Row(1).substr(0, 8), ("Line " + std::to_string(c.expected) + "   ").substr(0, 8));
  }
}

// A click on a bar that cannot move (its arrow at the end, its thumb) changes nothing, and
// the page's own keys still reach the page.
TEST(PageKeys, AScrollBarClickThatMovesNothingLeavesTheKeysToThePage) {
  for (auto [x, y] : {std::pair{78, 1}, std::pair{78, 2}, std::pair{0, 23}}) {
    TestBrowser t;
    PageFixture page = PageFixture::Numbered(50);
    page.lines[2] = PageFixture::Link(1, "Only link");
    page.links.push_back({3, "A.HTM"});
    t.dir.Write("page.pg", page.Bytes());
    ASSERT_TRUE(t.ShowEntry(t.Dos("page.pg")));
    t.terminal.Click(x, y);
    t.terminal.Key(forms::kKeyTab);
    while (t.terminal.PendingEvents() > 0) t->forms->ProcessNextEvent();
    EXPECT_EQ(t->page.topLine, 1) << x << "," << y;
    EXPECT_TRUE(t->frmDUZMain->pctBack.HasFocus()) << x << "," << y;
    // Tab selected the page's only link, which shows that the key reached the page and not the
    // bar.
    EXPECT_EQ(t->history.historyLink[1], 1) << x << "," << y;
  }
}

// The end of the program arrives as a ProgramExit thrown out of the event loop, so a normal return
// from ProcessNextEvent is the failure. File number 1 must be closed by then.
TEST(PageKeys, EscEndsTheProgramWithTheClosingBanner) {
  TestBrowser t;
  t.dir.Write("page.pg", PageFixture::Numbered(5).Bytes());
  ASSERT_TRUE(t.ShowPage(t.Dos("page.pg")));
  t.terminal.Char(forms::kAsciiEscape);
  try {
    t->forms->ProcessNextEvent();
    FAIL() << "the program did not end";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_FALSE(t->dos.Files().IsOpen(1));
  auto lines = t.console->Lines();
  // This stops the test before lines[2] is read from a list that is too short.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2], std::string(27, ' ') + "Quorvane 1.4 Browser");
}

}  // namespace

namespace {

// The mode numbers do not follow the order of the menu: None is 0, Select is 1 and All is 2. After
// each choice the old tick must go as well as the new one appear.
TEST(StockpileModeCommands, SetTheModeAndMoveTheCheckMark) {
  TestBrowser t;
  MainWindow& w = *t->frmDUZMain;
  EXPECT_TRUE(w.mnuFSSNone->checked) << "mode 0 at load";
  w.mnuFSSAll->Choose();
  EXPECT_EQ(t->settings.autoStockpile, 2);
  EXPECT_TRUE(w.mnuFSSAll->checked);
  EXPECT_FALSE(w.mnuFSSNone->checked);
  w.mnuFSSSelect->Choose();
  EXPECT_EQ(t->settings.autoStockpile, 1);
  EXPECT_TRUE(w.mnuFSSSelect->checked);
  EXPECT_FALSE(w.mnuFSSAll->checked);
}

}  // namespace
