// Dialog keys: focus order with Tab and Shift+Tab, Enter on the default button, Esc on the
// cancel button, access letters, disabled and hidden controls skipped; the input box.

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"
#include "platform/terminal/headless_terminal.h"

namespace forms {
namespace {

// A shown dialog whose handlers write to one log, so a test compares the order of focus changes
// and clicks as a single string. Tab order is the order in which the controls are added, and the
// label, which cannot take the focus, leads to the text box added right after it.
class DialogTest : public ::testing::Test {
 protected:
  DialogTest() : app(terminal), dialog(app, "frmDialog") {
    dialog.caption = "Dialog";
    dialog.Move(10, 3, 50, 16);
    label = &dialog.AddOwned<Label>("lblName", "File &Name:");
    label->Move(1, 1, 11, 1);
    name = &dialog.AddOwned<TextBox>("txtName");
    name->Move(12, 0, 20, 3);
    list = &dialog.AddOwned<ListBox>("lstItems");
    list->Move(1, 4, 20, 5);
    // Seven items in a list five rows high make it scroll, and their different first letters let a
    // typed letter pick exactly one.
    for (const char* item : {"Apple", "Banana", "Cherry", "Date", "Elder", "Fig", "Grape"})
      list->AddItem(item);
    ok = &dialog.AddOwned<Button>("cmdOK", "OK");
    ok->Move(35, 0, 12, 3);
    cancel = &dialog.AddOwned<Button>("cmdCancel", "&Cancel");
    cancel->Move(35, 3, 12, 3);
    ok->onClick = [this] { log += "ok;"; };
    cancel->onClick = [this] { log += "cancel;"; };
    // The control is captured by value because the handler outlives the loop variable.
    for (Control* c : std::initializer_list<Control*>{name, list, ok, cancel})
      c->onGotFocus = [this, c] { log += "focus " + c->name + ";"; };
    dialog.defaultButton = ok;
    dialog.cancelButton = cancel;
    dialog.Show();
    // Showing the dialog can itself give a control the focus; clearing the log afterwards leaves
    // only what the test causes.
    log.clear();
  }

  // Members are built in this order and destroyed in reverse: the application needs the terminal
  // and the dialog needs the application, so keep the order.
  HeadlessTerminal terminal;
  Application app;
  Form dialog;
  // These point at controls created through the dialog's AddOwned; the fixture never deletes them.
  Label* label;
  TextBox* name;
  ListBox* list;
  Button* ok;
  Button* cancel;
  std::string log;
};

TEST_F(DialogTest, TabAndShiftTabWalkTheControlsInOrder) {
  name->SetFocus();
  log.clear();
  terminal.Key(kKeyTab);
  terminal.Key(kKeyTab);
  terminal.Key(kKeyTab);
  terminal.Key(kKeyTab);  // wraps to the first
  terminal.Key(kKeyTab, kShiftMask);
  app.Run();
  EXPECT_EQ(log, "focus lstItems;focus cmdOK;focus cmdCancel;focus txtName;focus cmdCancel;");
}

TEST_F(DialogTest, DisabledHiddenAndNonTabStopControlsAreSkipped) {
  name->SetFocus();
  list->enabled = false;
  ok->visible = false;
  log.clear();
  terminal.Key(kKeyTab);
  app.Run();
  EXPECT_EQ(log, "focus cmdCancel;");
  list->enabled = true;
  // The focus is on cmdCancel and cmdOK is still hidden, so going back skips cmdOK and the list to
  // reach txtName, and the next step wraps to cmdCancel. The log still holds the first step.
  list->tabStop = false;
  terminal.Key(kKeyTab, kShiftMask);
  terminal.Key(kKeyTab, kShiftMask);
  app.Run();
  EXPECT_EQ(log, "focus cmdCancel;focus txtName;focus cmdCancel;");
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
  // No focus entry is expected although the log is not cleared after this: the text box has the
  // focus since the dialog was shown, and setting it again raises nothing.
  name->SetFocus();
  terminal.Char(kAsciiEnter);
  terminal.Char(kAsciiEscape);
  app.Run();
  EXPECT_EQ(log, "ok;cancel;");
}

TEST_F(DialogTest, EnterOnAFocusedButtonPressesThatButton) {
  cancel->SetFocus();
  log.clear();
  // Enter goes to the focused button before the default one, or the log would start with ok. The
  // space then presses the same button.
  terminal.Char(kAsciiEnter);
  terminal.Char(' ');
  app.Run();
  EXPECT_EQ(log, "cancel;cancel;");
}

TEST_F(DialogTest, AccessLettersPressButtonsAndLeadLabelsToTheirControl) {
  list->SetFocus();
  log.clear();
  // The letter belongs to the label, so the focus goes to the control after it, with no click; for
  // a button the letter moves the focus first and then presses.
  terminal.Alt('n');
  terminal.Alt('c');
  app.Run();
  EXPECT_EQ(log, "focus txtName;focus cmdCancel;cancel;");
}

TEST_F(DialogTest, AccessLettersStandOutOnLabelsAsOnButtons) {
  app.Refresh();
  const Screen& shown = terminal.Shown();
  int found = 0;
  for (int row = 0; row < Screen::kHeight; ++row) {
    // The bound keeps the ten columns compared within the row.
    for (int col = 0; col + 10 <= Screen::kWidth; ++col) {
      if (shown.RowText(row, col, 10) != "File Name:") continue;
      // One character stands for each column: the sixth is the N in colour 4, the others are
      // colour 0. The & in the caption takes up no column.
      EXPECT_EQ(shown.RowForeColors(row).substr(col, 10), "0000040000");
      ++found;
    }
  }
  EXPECT_EQ(found, 1) << shown.AllText();
}

TEST_F(DialogTest, ListMovesWithArrowsAndLettersAndRaisesClick) {
  int clicks = 0;
  list->onClick = [&] { ++clicks; };
  list->SetFocus();
  terminal.Key(kKeyDown);    // Apple
  terminal.Key(kKeyDown);    // Banana
  terminal.Key(kKeyEnd);     // Grape
  // A page is one row less than the five shown, so index 6 goes to 2.
  terminal.Key(kKeyPageUp);  // 4 up: Cherry
  terminal.Type("e");        // Elder
  app.Run();
  EXPECT_EQ(list->Text(), "Elder");
  // Five keys each changed the selection, and each change raised one Click.
  EXPECT_EQ(clicks, 5);
  list->SetListIndex(4);  // unchanged: no Click
  EXPECT_EQ(clicks, 5);
  list->SetListIndex(0);
  EXPECT_EQ(clicks, 6);
}

TEST_F(DialogTest, ListScrollsToKeepTheSelectionShownAndTakesClicks) {
  list->SetFocus();
  terminal.Key(kKeyEnd);
  app.Run();
  // The last item, index 6, sits on the fifth row, so the first row shows 6 - 4 = 2.
  EXPECT_EQ(list->TopIndex(), 2);
  app.Refresh();
  // The list's rows start at screen row 3 + 1 + 4 = 8, column 10 + 1 + 1 = 12.
  EXPECT_EQ(terminal.RowText(8, 12, 20), "Cherry             ▲");
  EXPECT_EQ(terminal.RowText(12, 12, 20), "Grape              ▼");
  int doubles = 0;
  list->onDblClick = [&] { ++doubles; };
  // Clicks take the column first, RowText the row first. Row 9 is the second list row, so with the
  // top at 2 this is index 3.
  terminal.DoubleClick(14, 9);  // Date
  app.Run();
  EXPECT_EQ(list->Text(), "Date");
  EXPECT_EQ(doubles, 1);
  // The scroll bar is the list's last column, 12 + 19 = 31. Scrolling moves the top by one and
  // needs no change of selection.
  terminal.Click(31, 8);  // the scroll bar's up arrow
  app.Run();
  EXPECT_EQ(list->TopIndex(), 1);
}

// A colour list applies the colour clicked, so a click on the selected item is a Click too;
// code that sets the selection it already has raises none.
TEST_F(DialogTest, EveryClickOnAnItemRaisesClickEvenOnTheSelectedOne) {
  int clicks = 0;
  list->onClick = [&] { ++clicks; };
  app.Refresh();
  // The list's rows start at screen row 8, column 12: Apple, then Banana.
  terminal.Click(14, 9);
  // The item is already selected by now, yet the count must still rise.
  terminal.Click(14, 9);
  app.Run();
  EXPECT_EQ(list->Text(), "Banana");
  EXPECT_EQ(clicks, 2);
  list->SetListIndex(1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(DialogTest, FrameDrawsItsCaptionAndHoldsControls) {
  Frame& frame = dialog.AddOwned<Frame>("fraSample", "Samples");
  frame.Move(22, 6, 24, 5);
  Label& inside = frame.AddOwned<Label>("lblInside", "Inside");
  inside.Move(1, 1, 10, 1);
  app.Refresh();
  // Dialog position, its border and the frame's own position add up: column 10 + 1 + 22 = 33, row
  // 3 + 1 + 6 = 10. The label lies one border and one cell further in, at column 35, row 12.
  EXPECT_EQ(terminal.RowText(10, 33, 12), "┌ Samples ──");
  EXPECT_EQ(terminal.RowText(12, 35, 6), "Inside");
}

// InputBox returns only when it has been answered, so each test queues its input before the call;
// what is queued with Then runs while the box is open.
class InputBoxTest : public ::testing::Test {
 protected:
  InputBoxTest() : app(terminal) {}
  HeadlessTerminal terminal;
  Application app;
};

TEST_F(InputBoxTest, ThePresetAnswerIsSelectedSoTypingReplacesIt) {
  // The line break acts as Enter. Without the selection the typed text would join the preset
  // instead of replacing it.
  terminal.Type("kiwi\n");
  EXPECT_EQ(app.InputBox("Enter the word you seek:", "Search for Text", "APPLE"), "kiwi");
}

TEST_F(InputBoxTest, EnterKeepsThePresetAndEscCancels) {
  terminal.Char(kAsciiEnter);
  EXPECT_EQ(app.InputBox("Prompt", "", "APPLE"), "APPLE");
  terminal.Type("pear");
  terminal.Char(kAsciiEscape);
  // Cancelling gives an empty string and drops what was typed, so a caller cannot tell it from an
  // empty answer.
  EXPECT_EQ(app.InputBox("Prompt", "", "APPLE"), "");
  // The button's text can be found only once the box is drawn, so the click is looked up inside
  // Then and not before the call.
  terminal.Then([&] { terminal.ClickText("Cancel"); });
  EXPECT_EQ(app.InputBox("Prompt", "", "APPLE"), "");
  terminal.Then([&] { terminal.ClickText("[ OK ]"); });
  EXPECT_EQ(app.InputBox("Prompt", "", "APPLE"), "APPLE");
}

TEST_F(InputBoxTest, ShowsTitlePromptAndAnswer) {
  Screen shown;
  // The frame is copied while the box is open, because the checks run after it has closed.
  terminal.Then([&] { shown = terminal.Shown(); });
  terminal.Char(kAsciiEscape);
  app.InputBox("Enter name of output file where you want to save the text", "Output File Name",
               "C:\\DOCS\\README.DOC");
  bool title = false, prompt = false, answer = false;
  for (int r = 0; r < Screen::kHeight; ++r) {
    std::string row = shown.RowText(r);
    title |= row.find(" Output File Name ") != std::string::npos;
    // The search text stops before the prompt's last word, so the test does not fix where that
    // word is placed.
    prompt |=
        row.find("│ Enter name of output file where you want to save the ") != std::string::npos;
    answer |= row.find("│ C:\\DOCS\\README.DOC") != std::string::npos;
  }
  EXPECT_TRUE(title && prompt && answer) << shown.AllText();
}

}  // namespace
}  // namespace forms
