// Menus with more items than the screen has rows (a table of contents of a long page): the
// part shown follows the highlight, the frame marks what lies above and below, keys, clicks
// on the frame and the wheel scroll, and nothing is drawn on the row a 24-row terminal
// leaves out.

#include <gtest/gtest.h>

#include <string>

#include "platform/forms/application.h"
#include "platform/forms/menu_array.h"
#include "platform/forms/menu_controller.h"
#include "platform/terminal/headless_terminal.h"

namespace forms {
namespace {

constexpr int kItems = 40;
// The bar is row 0; the menu's frame takes rows 1 and 23, so rows 2 to 22 show 21 items.
constexpr int kFirstRow = 2;
constexpr int kShown = 21;

class LongMenuTest : public ::testing::Test {
 protected:
  LongMenuTest() : app(terminal), window(app, "frmDUZMain") {
    window.border = BorderStyle::kNone;
    window.captionRow = true;
    window.caption = "A long page";
    MenuItem& file = window.menuBar.Add("mnuFile", "&File");
    file.Add("mnuFExit", "E&xit");
    MenuItem& contents = window.menuBar.Add("mnuContents", "&Contents");
    toc = std::make_unique<MenuArray>(contents, "mnuCTOC", "Link 1");
    for (int i = 2; i <= kItems; ++i) toc->Add(i).SetCaption("Link " + std::to_string(i));
    toc->onClick = [this](int i) { chosen = i; };
    window.Show();
  }

  void Run() {
    app.Run();
    app.Refresh();
  }
  // The item caption shown on a screen row of the open menu.
  std::string ItemOnRow(int row) const { return terminal.RowText(row, 7, 7); }
  std::string Lit() { return app.Menus().Path().back()->Caption(); }

  HeadlessTerminal terminal;
  Application app;
  Form window;
  std::unique_ptr<MenuArray> toc;
  int chosen = 0;
};

TEST_F(LongMenuTest, TheMenuStaysBetweenTheBarAndTheLastRowEveryTerminalShows) {
  terminal.Alt('C');
  Run();
  EXPECT_EQ(terminal.RowText(0, 0, 14), " File Contents");  // the bar is not covered
  EXPECT_EQ(terminal.RowText(1, 5, 11), "┌─────────┐");
  EXPECT_EQ(ItemOnRow(kFirstRow), "Link 1 ");
  EXPECT_EQ(ItemOnRow(kFirstRow + kShown - 1), "Link 21");
  EXPECT_EQ(terminal.RowText(23, 5, 11), "└────────▼┘");  // more below
  EXPECT_NE(terminal.RowText(24).find("A long page"), std::string::npos);
}

TEST_F(LongMenuTest, TheShownPartFollowsTheHighlight) {
  struct Step {
    int keyCode;
    int repeat;
    const char* lit;
    const char* topItem;  // the item in the first shown row afterwards
    const char* topFrame;
    const char* bottomFrame;
  } steps[] = {
      {kKeyDown, 30, "Link 31", "Link 11", "┌────────▲┐", "└────────▼┘"},
      {kKeyUp, 25, "Link 6", "Link 6 ", "┌────────▲┐", "└────────▼┘"},
      {kKeyEnd, 1, "Link 40", "Link 20", "┌────────▲┐", "└─────────┘"},
      {kKeyPageUp, 1, "Link 20", "Link 20", "┌────────▲┐", "└─────────┘"},
      {kKeyHome, 1, "Link 1", "Link 1 ", "┌─────────┐", "└────────▼┘"},
      // PgDn moves by one row less than is shown: twice from 1 would be 41, so 40.
      {kKeyPageDown, 2, "Link 40", "Link 20", "┌────────▲┐", "└─────────┘"},
  };
  terminal.Alt('C');
  Run();
  for (const Step& step : steps) {
    for (int i = 0; i < step.repeat; ++i) terminal.Key(step.keyCode);
    Run();
    SCOPED_TRACE(std::string("key ") + std::to_string(step.keyCode) + " x" +
                 std::to_string(step.repeat));
    EXPECT_EQ(Lit(), step.lit);
    EXPECT_EQ(ItemOnRow(kFirstRow), step.topItem);
    EXPECT_EQ(terminal.RowText(1, 5, 11), step.topFrame);
    EXPECT_EQ(terminal.RowText(23, 5, 11), step.bottomFrame);
    // The highlighted item is always on the screen.
    int x, y;
    EXPECT_TRUE(terminal.Find(step.lit, x, y));
  }
  terminal.Char(kAsciiEnter);
  Run();
  EXPECT_EQ(chosen, 40);
}

TEST_F(LongMenuTest, DownFromTheLastItemWrapsToTheTop) {
  terminal.Alt('C');
  terminal.Key(kKeyUp);  // wraps to the last item, which scrolls into view
  Run();
  EXPECT_EQ(Lit(), "Link 40");
  EXPECT_EQ(ItemOnRow(kFirstRow + kShown - 1), "Link 40");
  terminal.Key(kKeyDown);
  Run();
  EXPECT_EQ(Lit(), "Link 1");
  EXPECT_EQ(ItemOnRow(kFirstRow), "Link 1 ");
}

TEST_F(LongMenuTest, TheFrameAndTheWheelScrollAndAClickChoosesTheItemShown) {
  terminal.Alt('C');
  terminal.Click(12, 23);  // the bottom frame: one row down
  Run();
  EXPECT_EQ(ItemOnRow(kFirstRow), "Link 2 ");
  EXPECT_EQ(Lit(), "Link 2");  // Link 1 left the view and the highlight followed
  EXPECT_TRUE(app.Menus().Active());
  terminal.Wheel(12, 10, 2);  // six rows further
  Run();
  EXPECT_EQ(ItemOnRow(kFirstRow), "Link 8 ");
  EXPECT_EQ(Lit(), "Link 8");
  terminal.Click(12, 1);  // the top frame: one row up, the highlight stays in view
  Run();
  EXPECT_EQ(ItemOnRow(kFirstRow), "Link 7 ");
  EXPECT_EQ(Lit(), "Link 8");
  terminal.Click(12, kFirstRow + 4);
  Run();
  EXPECT_EQ(chosen, 11);
  EXPECT_FALSE(app.Menus().Active());
}

TEST_F(LongMenuTest, ALongSubmenuKeepsItsHighlightOnTheScreen) {
  MenuItem& file = *window.menuBar.Find("mnuFile");
  MenuItem& recent = file.Add("mnuRecent", "&Recent");
  for (int i = 1; i <= 30; ++i) recent.Add("mnuR", "Page " + std::to_string(i), i);
  terminal.Alt('F');
  terminal.Key(kKeyDown);   // Recent
  terminal.Key(kKeyRight);  // into it
  terminal.Key(kKeyUp);     // wraps to its last item
  Run();
  EXPECT_EQ(Lit(), "Page 30");
  int x, y;
  ASSERT_TRUE(terminal.Find("Page 30", x, y));
  EXPECT_LT(y, 23);
  EXPECT_EQ(terminal.RowText(24).find("┘"), std::string::npos);
}

}  // namespace
}  // namespace forms
