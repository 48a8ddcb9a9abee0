// Message boxes: answers by key and by mouse, the default title, line breaks and wrapping,
// and a script that runs dry inside the modal loop.

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/terminal/headless_terminal.h"

namespace forms {
namespace {

// Runs message boxes against a scripted terminal. MsgBox blocks in its own modal loop until an
// answer is chosen, so a test queues its keys, clicks and callbacks first, then calls it and
// checks the returned answer. The open box can be seen only from inside that loop: a callback
// queued with Then copies the screen into shownWhileOpen, and BoxRows picks the box out of that
// copy afterwards.
class MessageBoxTest : public ::testing::Test {
 protected:
  MessageBoxTest() : app(terminal) {}

  // The rows of the box as the terminal showed them while the box waited.
  std::vector<std::string> BoxRows() {
    std::vector<std::string> rows;
    for (int r = 0; r < Screen::kHeight; ++r) {
      std::string row = shownWhileOpen.RowText(r);
      // The tests that use this open no window, so the box is alone on the screen. Blank rows
      // inside it are kept too, because their frame characters are not spaces.
      if (row.find_first_not_of(' ') != std::string::npos) rows.push_back(row);
    }
    return rows;
  }

  HeadlessTerminal terminal;
  Application app;
  Screen shownWhileOpen;
};

TEST_F(MessageBoxTest, AnswersByKey) {
  struct Case {
    int buttons;
    std::vector<Event> keys;
    int answer;
  } cases[] = {
      {kOkOnly, {Event::Char(kAsciiEnter)}, kAnswerOk},
      {kOkOnly, {Event::Char(kAsciiEscape)}, kAnswerOk},
      {kYesNo, {Event::Char(kAsciiEnter)}, kAnswerYes},
      {kYesNo, {Event::Char('n')}, kAnswerNo},
      {kYesNo, {Event::Key('Y', kAltMask)}, kAnswerYes},
      {kYesNo, {Event::Key(kKeyTab), Event::Char(kAsciiEnter)}, kAnswerNo},
      {kYesNo, {Event::Key(kKeyRight), Event::Char(' ')}, kAnswerNo},
      {kYesNoCancel, {Event::Char(kAsciiEscape)}, kAnswerCancel},
      {kYesNoCancel, {Event::Char('c')}, kAnswerCancel},
      {kYesNoCancel, {Event::Char('Y')}, kAnswerYes},
      {kYesNoCancel, {Event::Key(kKeyTab, kShiftMask), Event::Char(kAsciiEnter)}, kAnswerCancel},
  };
  int n = 0;
  for (const Case& c : cases) {
    for (const Event& e : c.keys) terminal.Push(e);
    EXPECT_EQ(app.MsgBox("Question?", c.buttons, "T"), c.answer) << "case " << n;
    // A key left in the queue would be read as the first answer of the next case.
    EXPECT_EQ(terminal.PendingEvents(), 0) << "case " << n;
    ++n;
  }
}

TEST_F(MessageBoxTest, EscDoesNotAnswerAYesNoQuestion) {
  // A yes/no box has no Cancel for Esc to stand for, so it stays open and the n gives the answer.
  terminal.Char(kAsciiEscape);
  terminal.Char('n');
  EXPECT_EQ(app.MsgBox("Make a table of contents?", kYesNo, ""), kAnswerNo);
}

// A question whose safe answer is No: Enter answers No, the letters and the arrows still
// reach Yes, and an answer the box does not offer leaves the first button the default.
TEST_F(MessageBoxTest, ADefaultAnswerTakesEnter) {
  struct Case {
    int buttons;
    // This is an answer code, not a button position. Neither kAnswerCancel nor 0 matches a button
    // of a yes/no box, so Enter gives Yes for both.
    int defaultAnswer;
    std::vector<Event> keys;
    int answer;
  } cases[] = {
      {kYesNo, kAnswerNo, {Event::Char(kAsciiEnter)}, kAnswerNo},
      {kYesNo, kAnswerNo, {Event::Char(' ')}, kAnswerNo},
      {kYesNo, kAnswerNo, {Event::Char('y')}, kAnswerYes},
      {kYesNo, kAnswerNo, {Event::Key(kKeyLeft), Event::Char(kAsciiEnter)}, kAnswerYes},
      {kYesNoCancel, kAnswerNo, {Event::Char(kAsciiEnter)}, kAnswerNo},
      {kYesNo, kAnswerCancel, {Event::Char(kAsciiEnter)}, kAnswerYes},
      {kYesNo, 0, {Event::Char(kAsciiEnter)}, kAnswerYes},
  };
  int n = 0;
  for (const Case& c : cases) {
    for (const Event& e : c.keys) terminal.Push(e);
    EXPECT_EQ(app.MsgBox("Run it?", c.buttons, "", c.defaultAnswer), c.answer) << "case " << n;
    ++n;
  }
}

TEST_F(MessageBoxTest, AnswersByMouse) {
  terminal.Click(0, 0);  // outside the box: nothing happens
  // The button's place is known only once the box is drawn, so the search for its text is queued
  // to run while the box is open.
  terminal.Then([&] { terminal.ClickText("[ No ]"); });
  EXPECT_EQ(app.MsgBox("Save?", kYesNoCancel, "Stockpile"), kAnswerNo);
  terminal.Then([&] { terminal.ClickText("Cancel"); });
  EXPECT_EQ(app.MsgBox("Save?", kYesNoCancel, "Stockpile"), kAnswerCancel);
}

TEST_F(MessageBoxTest, ShowsTitleTextAndButtonsInAFrame) {
  terminal.Then([&] { shownWhileOpen = terminal.Shown(); });
  terminal.Char(kAsciiEnter);
  app.MsgBox("There are no links in this document", kOkOnly, "");
  // The empty title is drawn as the default one. The text is 35 cells wide; a space and a frame on
  // each side make the box 39, centred in 80 columns with 20 to the left and 21 to the right.
  EXPECT_EQ(BoxRows(),
            (std::vector<std::string>{
                "                    ┌───────────── Quorvane ──────────────┐                     ",
                "                    │                                     │                     ",
                "                    │ There are no links in this document │                     ",
                "                    │                                     │                     ",
                "                    │               [ OK ]                │                     ",
                "                    └─────────────────────────────────────┘                     ",
            }));
}

TEST_F(MessageBoxTest, LineBreaksAndLongTextsMakeMoreRows) {
  std::string longText(150, 'w');
  // Puts a space at 9, 19 and so on up to 149, giving fifteen words of nine letters that wrap over
  // three rows.
  for (int i = 9; i < 150; i += 10) longText[i] = ' ';
  terminal.Then([&] { shownWhileOpen = terminal.Shown(); });
  terminal.Char(kAsciiEnter);
  app.MsgBox("First line\r\nSecond line\r\n" + longText, kOkOnly, "Wrap");
  std::vector<std::string> rows = BoxRows();
  ASSERT_EQ(rows.size(), 10u);  // frame, blank, 5 text rows, blank, buttons, frame
  EXPECT_NE(rows[2].find("│ First line "), std::string::npos);
  EXPECT_NE(rows[3].find("│ Second line "), std::string::npos);
  for (int r = 4; r <= 6; ++r)
    EXPECT_NE(rows[r].find("│ wwwwwwwww wwwwwwwww"), std::string::npos) << r;
}

TEST_F(MessageBoxTest, AScriptThatRunsDryInsideTheBoxThrows) {
  EXPECT_THROW(app.MsgBox("Waiting", kYesNo, ""), InputEnded);
  // The engine is usable again afterwards.
  terminal.Char('y');
  EXPECT_EQ(app.MsgBox("Again", kYesNo, ""), kAnswerYes);
}

TEST_F(MessageBoxTest, TheBoxLeavesTheScreenAsItWas) {
  Form window(app, "frmMain");
  window.border = BorderStyle::kNone;
  window.backColor = 3;
  window.Show();
  app.Refresh();
  Screen before = terminal.Shown();
  terminal.Char(kAsciiEnter);
  app.MsgBox("Done", kOkOnly, "");
  // No Refresh comes after the box: MsgBox itself has to restore the shown screen before it
  // returns.
  EXPECT_TRUE(terminal.Shown() == before);
}

}  // namespace
}  // namespace forms
