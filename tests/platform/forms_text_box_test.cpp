// The one-line text box: typing, the cursor, selections, deleting, Change, UTF-8 typing.

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/text_box.h"
#include "platform/terminal/headless_terminal.h"

namespace forms {
namespace {

// Checks a one-line text box inside a framed dialog. Tests set the text and focus the box, queue
// keys, let Run deliver them, then read the text, the cursor or the drawn field. The box starts at
// screen column 12, row 7: its own 1, 1 added to the dialog's 10, 5 and one cell of dialog frame.
// Its own frame leaves 18 cells for text, on row 8.
class TextBoxTest : public ::testing::Test {
 protected:
  TextBoxTest() : app(terminal), dialog(app, "frmDialog") {
    dialog.Move(10, 5, 40, 8);
    box = &dialog.AddOwned<TextBox>("txtName");
    box->Move(1, 1, 20, 3);
    box->onChange = [this] { ++changes; };
    dialog.Show();
  }

  std::string Typed(std::initializer_list<Event> events) {
    for (const Event& e : events) terminal.Push(e);
    app.Run();
    return box->Text();
  }

  HeadlessTerminal terminal;
  Application app;
  Form dialog;
  TextBox* box = nullptr;
  int changes = 0;
};

TEST_F(TextBoxTest, EditingKeys) {
  struct Case {
    const char* preset;
    std::vector<Event> keys;
    const char* result;
  } cases[] = {
      {"", {Event::Char('a'), Event::Char('b')}, "ab"},
      {"abc", {Event::Char(kAsciiBackspace)}, "ab"},
      {"abc", {Event::Char(kAsciiBackspaceCtrlH)}, "ab"},
      {"abc", {Event::Key(kKeyHome), Event::Key(kKeyDelete)}, "bc"},
      {"abc", {Event::Key(kKeyLeft), Event::Char('X')}, "abXc"},
      {"abc", {Event::Key(kKeyHome), Event::Key(kKeyRight), Event::Char('X')}, "aXbc"},
      {"abcdef",
       {Event::Key(kKeyLeft, kShiftMask), Event::Key(kKeyLeft, kShiftMask), Event::Char('Z')},
       "abcdZ"},
      {"abcdef", {Event::Key(kKeyHome, kShiftMask), Event::Key(kKeyDelete)}, ""},
      {"abc", {Event::Key(kKeyHome), Event::Char(kAsciiBackspace)}, "abc"},
      {"abc", {Event::Key(kKeyDelete)}, "abc"},
      {"abc", {Event::Char(3), Event::Char(kAsciiEscape)}, "abc"},  // control keys are not text
  };
  for (const Case& c : cases) {
    // SetText leaves the cursor behind the last character, and the cases rely on it: Backspace on
    // abc gives ab, and Delete there does nothing. Shift+Left twice selects ef, which Z then
    // replaces.
    box->SetText(c.preset);
    box->SetFocus();
    std::vector<Event> keys = c.keys;
    for (const Event& e : keys) terminal.Push(e);
    app.Run();
    EXPECT_EQ(box->Text(), c.result) << "preset " << c.preset;
  }
}

TEST_F(TextBoxTest, TypingReplacesTheSelection) {
  box->SetText("*.HTM");
  box->Select(0, 5);
  box->SetFocus();
  terminal.Type("*.TXT");
  app.Run();
  EXPECT_EQ(box->Text(), "*.TXT");
  EXPECT_EQ(box->Cursor(), 5);
}

TEST_F(TextBoxTest, ChangeIsRaisedForEveryChangeOfTheText) {
  box->SetFocus();
  box->SetText("ab");
  box->SetText("ab");
  terminal.Type("c");
  terminal.Key(kKeyLeft);
  terminal.Char(kAsciiBackspace);
  app.Run();
  EXPECT_EQ(box->Text(), "ac");
  // One for the first ab, none for the repeat, one for the c and one for the Backspace that
  // removes b; moving the cursor raises nothing.
  EXPECT_EQ(changes, 3);
}

TEST_F(TextBoxTest, UnicodeTypedOnTheTerminalArrivesAsCp437) {
  box->SetFocus();
  terminal.Type("Zürich – ½");
  app.Run();
  // The box holds one CP437 byte per character, so the dash becomes the line-drawing code c4.
  EXPECT_EQ(box->Text(), "Z\x81rich \xc4 \xab");
}

TEST_F(TextBoxTest, DrawsAFramedFieldThatScrollsWithTheCursor) {
  box->SetFocus();
  box->SetText("C:\\INTRANET\\DOCUMENTS\\INDEX.HTM");
  app.Refresh();
  EXPECT_EQ(terminal.RowText(7, 12, 20), "┌──────────────────┐");
  // The text has 31 characters and the cursor behind them needs a cell too, so the field shows the
  // last 17 and a blank.
  EXPECT_EQ(terminal.RowText(8, 12, 20), "│CUMENTS\\INDEX.HTM │");
  box->Select(0, 0);
  app.Refresh();
  EXPECT_EQ(terminal.RowText(8, 12, 20), "│C:\\INTRANET\\DOCUME│");
}

// A long text scrolled to its end and then replaced by a short one shows all of the new
// text, not what lies beyond the old scroll position.
TEST_F(TextBoxTest, AShorterTextIsShownFromItsStart) {
  box->SetFocus();
  box->SetText(std::string(40, '?'));
  app.Refresh();
  box->Select(0, 40);
  terminal.Type("sub");
  app.Run();
  EXPECT_EQ(terminal.RowText(8, 12, 20), "│sub               │");
  box->SetText("C:\\INTRANET\\DOCUMENTS\\INDEX.HTM");
  app.Refresh();
  terminal.Key(kKeyLeft);
  // From the cursor at 30 these remove characters 12 to 29, leaving the first twelve and the M.
  // The earlier scroll start, 14, would now lie past the end of the 13 characters.
  for (int i = 0; i < 18; ++i) terminal.Char(kAsciiBackspace);
  app.Run();
  EXPECT_EQ(box->Text(), "C:\\INTRANET\\M");
  EXPECT_EQ(terminal.RowText(8, 12, 20), "│C:\\INTRANET\\M     │");
}

TEST_F(TextBoxTest, MaxLengthLimitsTyping) {
  box->maxLength = 3;
  box->SetFocus();
  terminal.Type("abcd");
  app.Run();
  // At the limit a typed character is dropped; it does not push out what is there.
  EXPECT_EQ(box->Text(), "abc");
}

}  // namespace
}  // namespace forms
