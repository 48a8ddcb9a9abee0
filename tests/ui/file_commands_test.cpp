// Open File (Ctrl+O) and Browse Intranet (F5) through the main window's keys.

#include <gtest/gtest.h>

#include <filesystem>

#include "files/browse.h"
#include "platform/forms/keys.h"
#include "tests/support/navigation_fixture.h"
#include "ui/main_window.h"

namespace {

constexpr int kCtrlO = 15;

struct FileCommands : ::testing::Test {
  FileCommands() {
    n.Page("docs/start.htm", "Start", 60);
    n.Page("docs/other.htm", "Other page");
    n.Page("docs/sub/deep.htm", "Deep page");
    n.t.dir.Write("docs/notes.txt", "Plain notes\r\n");
    n.Go("D:\\docs\\start.htm");
    n.t->page.topLine = 9;
  }
  void Deliver() {
    while (n.t.terminal.PendingEvents() > 0) n.t->forms->ProcessNextEvent();
  }
  Navigator n;
};

TEST_F(FileCommands, CtrlOShowsTheFileChosenInTheDialog) {
  n.t.terminal.Char(kCtrlO);
  n.t.terminal.Type("other.htm\n");
  Deliver();
  const HistoryState& h = n.t->history;
  ASSERT_EQ(h.historyCount, 2);
  EXPECT_EQ(h.historyFile[2], "D:\\docs\\other.htm");
  EXPECT_EQ(h.historyTop[1], 9);  // the page left keeps its line
  EXPECT_EQ(n.t->page.pageTitle, "Other page");
  EXPECT_EQ(n.t.Row(1).substr(0, 10), "Other page");
  EXPECT_TRUE(n.t.terminal.Saw("Open File"));
}

TEST_F(FileCommands, CtrlOTakesAPathAndAHostPath) {
  for (const std::string typed :
       {std::string("sub\\deep.htm"), n.t.dir.Str() + "/docs/notes.txt"}) {
    SCOPED_TRACE(typed);
    n.t.terminal.Char(kCtrlO);
    n.t.terminal.Type(typed + "\n");
    Deliver();
  }
  const HistoryState& h = n.t->history;
  ASSERT_EQ(h.historyCount, 3);
  EXPECT_EQ(h.historyFile[2], "D:\\docs\\sub\\deep.htm");
  EXPECT_EQ(h.historyFile[3], "D:\\docs\\notes.txt");
  EXPECT_EQ(n.t.Row(1).substr(0, 11), "Plain notes");
}

TEST_F(FileCommands, CtrlOCancelledChangesNothing) {
  const std::string before = n.Snapshot();
  n.t.terminal.Char(kCtrlO);
  n.t.terminal.Char(forms::kAsciiEscape);
  Deliver();
  EXPECT_EQ(n.Snapshot(), before);
}

TEST_F(FileCommands, F5ListsTheCurrentDirectoryOnceARun) {
  n.t.terminal.Key(forms::kKeyF5);
  Deliver();
  EXPECT_EQ(n.t->page.pageTitle, "Listing of D:\\docs");
  EXPECT_EQ(n.t->history.historyFile[2],
            "\xB5"
            "D:\\docs");
  EXPECT_EQ(n.t->history.historyTop[1], 1);  // the top line is not stored
  EXPECT_NE(n.t.Row(3).find("Parent Directory: D:\\"), std::string::npos) << n.t.Row(3);
  EXPECT_NE(n.t.Row(4).find("Subdirectories: sub"), std::string::npos) << n.t.Row(4);
  n.t.terminal.Key(forms::kKeyF5);
  Deliver();
  EXPECT_EQ(n.t->history.historyCount, 3);
  EXPECT_EQ(n.t->tempPages.tempPageCount, 2);  // the listing's page file serves again
}

TEST_F(FileCommands, F5InADirectoryThatVanishedSaysSoAndChangesNothing) {
  n.Go(
      "\xB5"
      "D:\\docs\\sub");
  std::filesystem::remove_all(n.t.dir.Path() / "docs" / "sub");
  const std::string before = n.Snapshot();
  n.t.terminal.Key(forms::kKeyF5);
  n.t.terminal.Char(forms::kAsciiEnter);
  Deliver();
  EXPECT_TRUE(n.t.terminal.Saw("D:\\docs\\sub is not a valid directory"));
  EXPECT_EQ(n.Snapshot(), before);
}

}  // namespace
