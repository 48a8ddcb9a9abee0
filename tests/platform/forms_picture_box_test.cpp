// The picture box as the page's text output: Cls, colours, Print with and without ending the
// row, clipping; its keys and mouse events.

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/picture_box.h"
#include "platform/terminal/headless_terminal.h"

namespace forms {
namespace {

// Drives a picture box in a borderless window below a one-row menu bar, so box row 0 is screen row
// 1. The output tests print from code, call Refresh to bring the result to the terminal, and read
// back text and colours. The input tests queue keys, clicks or wheel steps and record what the
// handlers receive while Run works through the queue; Run returns when the queue is empty.
class PictureBoxTest : public ::testing::Test {
 protected:
  PictureBoxTest() : app(terminal), window(app, "frmMain") {
    window.border = BorderStyle::kNone;
    window.menuBar.Add("mnuFile", "&File").Add("mnuFExit", "E&xit");
    page = &window.AddOwned<PictureBox>("pctBack");
    page->Move(0, 0, 78, 22);
    window.Show();
    page->SetFocus();
  }

  HeadlessTerminal terminal;
  Application app;
  Form window;
  PictureBox* page = nullptr;
};

TEST_F(PictureBoxTest, PrintContinuesOnTheRowUntilARowIsEnded) {
  page->SetBackColor(3);
  page->Cls();
  page->SetForeColor(0);
  page->Print("Hello ", false);
  page->SetForeColor(14);
  page->Print("link", false);
  page->SetForeColor(0);
  page->Print(" after", true);
  page->Print("second row", true);
  app.Refresh();
  // The page area starts below the menu bar.
  EXPECT_EQ(terminal.RowText(1, 0, 17), "Hello link after ");
  // Each cell's colour is one hex digit, so 14 shows as e under the four letters of link.
  EXPECT_EQ(terminal.Shown().RowForeColors(1).substr(0, 16), "000000eeee000000");
  EXPECT_EQ(terminal.Shown().RowBackColors(1).substr(0, 78), std::string(78, '3'));
  EXPECT_EQ(terminal.RowText(2, 0, 10), "second row");
}

TEST_F(PictureBoxTest, TextIsClippedAtTheRightEdgeAndRowsBelowTheBottomAreDropped) {
  page->Cls();
  page->Print(std::string(100, 'x'), false);
  page->Print("more", true);
  for (int i = 0; i < 30; ++i) page->Print("row", true);
  app.Refresh();
  EXPECT_EQ(terminal.RowText(1, 0, 79), std::string(78, 'x') + " ");
  // The row ended after "more" counts as 1 and the thirty that follow make 31: the print position
  // keeps counting although the box has only 22 rows.
  EXPECT_EQ(page->CurrentY(), 31);
  EXPECT_EQ(terminal.RowText(23, 0, 3), "   ");
}

TEST_F(PictureBoxTest, ClsFillsWithTheBackgroundAndStartsAtTheTop) {
  page->Print("old", true);
  page->SetBackColor(1);
  page->Cls();
  page->Print("new", true);
  app.Refresh();
  EXPECT_EQ(terminal.RowText(1, 0, 4), "new ");
  // Had Cls not reset the print position, the new text would stand here, one row down.
  EXPECT_EQ(terminal.RowText(2, 0, 3), "   ");
  EXPECT_EQ(terminal.Shown().At(12, 40).bg, 1);
}

TEST_F(PictureBoxTest, ControlCharactersShowAsTheirGlyphs) {
  page->Cls();
  page->Print(std::string("\x10\x11\xc4\xb3", 4), true);
  app.Refresh();
  // The printed bytes are CP437 codes, and the width given to RowText counts cells, not UTF-8
  // bytes.
  EXPECT_EQ(terminal.RowText(1, 0, 4), "►◄─│");
}

TEST_F(PictureBoxTest, KeysArriveAsKeyPressAndNavigationKeysAsKeyUp) {
  std::vector<std::string> seen;
  page->onKeyPress = [&](int& k) { seen.push_back("press " + std::to_string(k)); };
  page->onKeyUp = [&](int code, int shift) {
    seen.push_back("up " + std::to_string(code) + "/" + std::to_string(shift));
  };
  terminal.Type("a");
  terminal.Char(kAsciiEnter);
  terminal.Char(kAsciiEscape);
  terminal.Key(kKeyTab);
  terminal.Key(kKeyTab, kShiftMask);
  terminal.Key(kKeyHome, kCtrlMask);
  terminal.Key(kKeyPageDown);
  app.Run();
  // Characters come with their ASCII code. Tab arrives as a navigation key with its shift state, 1
  // for Shift and 2 for Ctrl.
  EXPECT_EQ(seen, (std::vector<std::string>{"press 97", "press 13", "press 27", "up 9/0", "up 9/1",
                                            "up 36/2", "up 34/0"}));
}

TEST_F(PictureBoxTest, MouseUpGivesTheButtonAndTheCellInsideTheBox) {
  std::vector<std::string> seen;
  page->onMouseUp = [&](int button, int shift, int x, int y) {
    seen.push_back(std::to_string(button) + " " + std::to_string(shift) + " " + std::to_string(x) +
                   "," + std::to_string(y));
  };
  terminal.Click(10, 5);
  terminal.Click(0, 1, kRightButton, kShiftMask);
  app.Run();
  // The menu bar's row is subtracted: screen row 5 is y 4, and row 1 is y 0.
  EXPECT_EQ(seen, (std::vector<std::string>{"1 0 10,4", "2 1 0,0"}));
}

TEST_F(PictureBoxTest, WheelStepsReachTheBoxHandler) {
  int total = 0;
  page->onMouseWheel = [&](int steps) { total += steps; };
  terminal.Wheel(20, 10, 2);
  terminal.Wheel(20, 10, -1);
  app.Run();
  EXPECT_EQ(total, 1);
}

}  // namespace
}  // namespace forms
