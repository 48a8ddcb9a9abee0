// With an empty history (the first page failed, so no page is on screen) every command is
// safe: those that work on the page on screen ring the bell and do nothing, Back, Ahead and
// Home are disabled, and those that open a page work, so the user can recover.

#include <gtest/gtest.h>

#include <functional>

#include "core/history.h"
#include "core/program_exit.h"
#include "platform/forms/keys.h"
#include "settings/qvxtra.h"
#include "tests/support/navigation_fixture.h"
#include "ui/main_window.h"

namespace {

constexpr int kCtrlB = 2, kCtrlC = 3, kCtrlF = 6, kCtrlO = 15;

// The empty history comes from a page that fails to open. good.htm is written but not opened, so
// the recovery cases have a page to go to. The tests build this struct themselves, which lets a
// loop start again from the same state for each case.
struct EmptyHistory {
  EmptyHistory() {
    // The tests count bells, so sound is on before the first page is tried.
    n.t->settings.soundOn = 1;
    n.Page("good.htm", "Good page");
    // Eight control characters with no text are enough to bring up the binary file message.
    n.t.dir.Write("start.htm", std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    // The answer is queued before the page is opened, so it is already waiting when the message
    // appears.
    n.t.terminal.Char(forms::kAsciiEnter);  // OK to "appears to be a binary file"
    n.Go("D:\\start.htm");
    n.t.Run();
  }
  MainWindow& Window() { return *n.t->frmDUZMain; }
  Navigator n;
};

TEST(EmptyHistory, ThePageCommandsRingTheBellAndChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(EmptyHistory&)> act;
  } cases[] = {
      {"Tab", [](EmptyHistory& e) { e.n.t.terminal.Key(forms::kKeyTab); }},
      {"Shift+Tab", [](EmptyHistory& e) { e.n.t.terminal.Key(forms::kKeyTab, forms::kShiftMask); }},
      {"Enter", [](EmptyHistory& e) { e.n.t.terminal.Char(forms::kAsciiEnter); }},
      {"a letter", [](EmptyHistory& e) { e.n.t.terminal.Type("h"); }},
      {"a left click", [](EmptyHistory& e) { e.n.t.terminal.Click(3, 2); }},
      {"a right click (Back)",
       [](EmptyHistory& e) { e.n.t.terminal.Click(3, 2, forms::kRightButton); }},
      {"Find", [](EmptyHistory& e) { e.n.t.terminal.Char(kCtrlF); }},
      {"Find Next", [](EmptyHistory& e) { e.n.t.terminal.Key(forms::kKeyF3); }},
      {"Find Next after a search",
       [](EmptyHistory& e) {
         // F3 with no search text asks for one. Setting the text here takes the other path, where
         // it could search at once.
         e.n.t->search.searchText = "GOOD";
         e.n.t.terminal.Key(forms::kKeyF3);
       }},
      {"Bookmark this page", [](EmptyHistory& e) { e.n.t.terminal.Char(kCtrlB); }},
      {"Make Table of Contents", [](EmptyHistory& e) { e.n.t.terminal.Char(kCtrlC); }},
      {"Print to LPT1",
       [](EmptyHistory& e) {
         e.Window().mnuFPrint->visible = true;
         e.Window().mnuFPrint->Choose();
       }},
      {"Print to File",
       [](EmptyHistory& e) {
         e.Window().mnuFPrintFile->visible = true;
         e.Window().mnuFPrintFile->Choose();
       }},
      {"Down", [](EmptyHistory& e) { e.n.t.terminal.Key(forms::kKeyDown); }},
  };
  for (const Case& c : cases) {
    // Built inside the loop, so search text or menu items changed by one case do not reach the
    // next.
    EmptyHistory e;
    const std::string before = e.n.Snapshot();
    // Counted after the failed page, so the check below sees just the bells of this command.
    const int bells = e.n.t.terminal.BellCount();
    c.act(e);
    e.n.t.Run();
    // Exactly one more bell: a command that stays silent fails here, and so does one that rings
    // twice.
    EXPECT_EQ(e.n.t.terminal.BellCount(), bells + 1) << c.what;
    EXPECT_EQ(e.n.Snapshot(), before) << c.what;
    // Entries are numbered from 1, so index 0 means that no entry is current.
    EXPECT_EQ(e.n.t->history.historyIndex, 0) << c.what;
  }
}

TEST(EmptyHistory, BackAheadAndHomeAreDisabled) {
  EmptyHistory e;
  MainWindow& w = e.Window();
  EXPECT_FALSE(w.mnu1Back->enabled);
  EXPECT_FALSE(w.mnu1Ahead->enabled);
  EXPECT_FALSE(w.mnu1HomePage->enabled);
  const std::string before = e.n.Snapshot();
  // The menu bar letters of Back, Ahead and Home. The items are disabled, so the keys must leave
  // the state as it was.
  for (char letter : {'B', 'A', 'O'}) e.n.t.terminal.Alt(letter);
  e.n.t.Run();
  EXPECT_EQ(e.n.Snapshot(), before);
  // Called all the same, they refuse with the bell.
  const int bells = e.n.t.terminal.BellCount();
  // Direct calls bypass the enabled flags of the menu, so the functions must check the history
  // themselves. Three calls give three bells.
  GoBack(*e.n.t);
  GoAhead(*e.n.t);
  GoHome(*e.n.t);
  EXPECT_EQ(e.n.t.terminal.BellCount(), bells + 3);
}

TEST(EmptyHistory, TheCommandsThatOpenAPageStillWork) {
  struct Case {
    const char* what;
    std::function<void(EmptyHistory&)> act;
    std::string caption;
  } cases[] = {
      {"Open File",
       [](EmptyHistory& e) {
         e.n.t.terminal.Char(kCtrlO);
         e.n.t.terminal.Type("good.htm\n");
       },
       "Good page"},
      {"Browse Intranet", [](EmptyHistory& e) { e.n.t.terminal.Key(forms::kKeyF5); },
       "Listing of D:"},
      {"Help File",
       [](EmptyHistory& e) {
         e.n.t->settings.helpFile = "D:\\good.htm";
         e.n.t.terminal.Key(forms::kKeyF1);
       },
       "Good page"},
      {"a bookmark",
       [](EmptyHistory& e) {
         Settings& s = e.n.t->settings;
         s.bookmarkCount = 1;
         // The array is used from index 1, so a size of 1 makes element 1 the one bookmark.
         s.bookmarkUrl.Resize(1);
         s.bookmarkUrl[1] = "D:\\good.htm";
         (*e.Window().mnuPBM)[1].visible = true;
         (*e.Window().mnuPBM)[1].Choose();
       },
       "Good page"},
  };
  for (const Case& c : cases) {
    EmptyHistory e;
    c.act(e);
    e.n.t.Run();
    EXPECT_EQ(e.Window().caption, c.caption) << c.what;
    EXPECT_EQ(e.n.t->history.historyCount, 1) << c.what;
    EXPECT_EQ(e.n.t->history.historyTop[1], 1) << c.what;
    EXPECT_TRUE(e.Window().mnu1HomePage->enabled) << c.what;
  }
}

TEST(EmptyHistory, EscExits) {
  EmptyHistory e;
  e.n.t.terminal.Char(forms::kAsciiEscape);
  // The program ends by throwing ProgramExit out of Run. If Run returns normally, FAIL reports it.
  try {
    e.n.t.Run();
    FAIL() << "the program did not end";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
}

}  // namespace
