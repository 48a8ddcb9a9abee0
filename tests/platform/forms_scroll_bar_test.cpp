// Scroll bars: the value kept in range, Change raised on every change (code and mouse), the
// arrows, the track, the thumb and its drawing.

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/scroll_bar.h"
#include "platform/terminal/headless_terminal.h"

namespace forms {
namespace {

// Exercises mainly a vertical scroll bar in screen column 78, with arrows on rows 0 and 22 and a
// track of 21 cells between them. The handler appends the new value to changes, so a test can
// compare the exact sequence of events. Values are set from code, or mouse events are queued and
// delivered by Run; both ways reach the same handler.
class ScrollBarTest : public ::testing::Test {
 protected:
  ScrollBarTest() : app(terminal), window(app, "frmMain") {
    window.border = BorderStyle::kNone;
    bar = &window.AddOwned<ScrollBar>("vscHTML", Orientation::kVertical);
    bar->Move(78, 0, 1, 23);
    bar->SetMin(1);
    bar->SetMax(100);
    bar->SetSmallChange(1);
    bar->SetLargeChange(20);
    bar->onChange = [this] { changes.push_back(bar->Value()); };
    changes.clear();
    window.Show();
  }

  HeadlessTerminal terminal;
  Application app;
  Form window;
  ScrollBar* bar = nullptr;
  std::vector<int> changes;
};

TEST_F(ScrollBarTest, CodeRaisesChangeOnlyWhenTheValueChanges) {
  bar->SetValue(10);
  bar->SetValue(10);
  bar->SetValue(500);  // clamped to Max
  bar->SetValue(-3);   // clamped to Min
  EXPECT_EQ(changes, (std::vector<int>{10, 100, 1}));
}

TEST_F(ScrollBarTest, ShrinkingTheRangeMovesTheValueIntoIt) {
  bar->SetValue(80);
  bar->SetMax(30);
  EXPECT_EQ(bar->Value(), 30);
  EXPECT_EQ(changes, (std::vector<int>{80, 30}));
}

TEST_F(ScrollBarTest, ArrowsTrackAndThumbRespondToTheMouse) {
  bar->SetValue(50);
  // Drops the 50 set by code, so the list holds the mouse's changes alone.
  changes.clear();
  terminal.Click(78, 0);   // up arrow: small change
  terminal.Click(78, 22);  // down arrow
  terminal.Click(78, 22);
  terminal.Click(78, 2);   // track above the thumb: large change
  terminal.Click(78, 20);  // track below the thumb
  app.Run();
  // From 50 one step up gives 49, two steps down give 50 and 51, then 51 - 20 = 31 and 31 + 20 =
  // 51.
  EXPECT_EQ(changes, (std::vector<int>{49, 50, 51, 31, 51}));
}

TEST_F(ScrollBarTest, DraggingTheThumbFollowsTheMouse) {
  app.Refresh();
  // ThumbPosition counts from the first track cell; the 1 steps over the up arrow. The press has
  // to land on the thumb, or it would be a click on the track and move by the large change.
  int thumbRow = 1 + bar->ThumbPosition();
  terminal.Push(Event::Mouse(MouseAction::kPress, 78, thumbRow));
  terminal.Push(Event::Mouse(MouseAction::kDrag, 78, 21));  // the last track cell
  terminal.Push(Event::Mouse(MouseAction::kRelease, 78, 21));
  app.Run();
  EXPECT_EQ(bar->Value(), 100);
  terminal.Push(Event::Mouse(MouseAction::kPress, 78, 21));
  terminal.Push(Event::Mouse(MouseAction::kDrag, 78, 1));
  terminal.Push(Event::Mouse(MouseAction::kRelease, 78, 1));
  app.Run();
  EXPECT_EQ(bar->Value(), 1);
}

TEST_F(ScrollBarTest, DrawsArrowsTrackAndThumb) {
  app.Refresh();
  std::string column;
  for (int r = 0; r < 23; ++r) column += terminal.RowText(r, 78, 1);
  EXPECT_EQ(column, "▲█░░░░░░░░░░░░░░░░░░░░▼");
  bar->SetValue(100);
  app.Refresh();
  EXPECT_EQ(terminal.RowText(21, 78, 1), "█");
}

TEST_F(ScrollBarTest, WorksWhenMaxIsBelowMin) {
  bar->SetMin(10);
  bar->SetMax(0);
  bar->SetValue(5);
  changes.clear();
  terminal.Click(78, 0);  // the start arrow moves towards Min
  app.Run();
  // Min is 10 here, so moving towards it raises the value from 5 to 6.
  EXPECT_EQ(changes, (std::vector<int>{6}));
  bar->SetValue(42);
  EXPECT_EQ(bar->Value(), 10);
}

TEST_F(ScrollBarTest, EqualMinAndMaxPutsTheThumbAtTheStart) {
  bar->SetMax(1);
  // Min and Max are both 1, which leaves no distance to place the thumb along, and the down arrow
  // cannot move the value.
  EXPECT_EQ(bar->ThumbPosition(), 0);
  terminal.Click(78, 22);
  app.Run();
  EXPECT_EQ(bar->Value(), 1);
}

TEST_F(ScrollBarTest, HorizontalBarUsesLeftAndRightArrows) {
  ScrollBar& across = window.AddOwned<ScrollBar>("hscHTML", Orientation::kHorizontal);
  across.Move(0, 23, 78, 1);
  across.SetMin(1);
  across.SetMax(58);
  app.Refresh();
  EXPECT_EQ(terminal.RowText(23, 0, 3), "◄█░");
  EXPECT_EQ(terminal.RowText(23, 77, 1), "►");
  terminal.Click(77, 23);
  app.Run();
  // The small change is left at its default, and one click moves the value from 1 to 2.
  EXPECT_EQ(across.Value(), 2);
}

}  // namespace
}  // namespace forms
