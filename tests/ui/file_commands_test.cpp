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
  // Handles events until the queue is empty. Tests queue the keys for a dialog or message behind
  // the key that opens it and then call this, so the answers are there when the window asks for
  // them.
  void Deliver() {
    while (n.t.terminal.PendingEvents() > 0) n.t->forms->ProcessNextEvent();
  }
  Navigator n;
};

TEST_F(FileCommands, CtrlOShowsTheFileChosenInTheDialog) {
  n.t.terminal.Char(kCtrlO);
  // The newline at the end confirms the dialog, as Enter would.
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

// Both names are opened in one run: first a path relative to D:\docs, then a host path while a
// page from sub is on screen. The host path must come back as a D: path in the history. With the
// start page that makes three entries.
TEST_F(FileCommands, CtrlOTakesAPathAndAHostPath) {
  for (const std::string& typed :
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
  // The literal is split after \xB5 because a hex escape takes in every hex digit that follows,
  // and the D of the drive is one. The byte in front of the directory marks the entry as a
  // listing.
  EXPECT_EQ(n.t->history.historyFile[2],
            "\xB5"
            "D:\\docs");
  EXPECT_EQ(n.t->history.historyTop[1], 1);  // the top line is not stored
  EXPECT_NE(n.t.Row(3).find("Parent Directory: D:\\"), std::string::npos) << n.t.Row(3);
  EXPECT_NE(n.t.Row(4).find("Subdirectories: sub"), std::string::npos) << n.t.Row(4);
  n.t.terminal.Key(forms::kKeyF5);
  Deliver();
  // The same listing shown again is still a new history entry, though it needs no new page file.
  EXPECT_EQ(n.t->history.historyCount, 3);
  EXPECT_EQ(n.t->tempPages.tempPageCount, 2);  // the listing's page file serves again
}

TEST_F(FileCommands, F5InADirectoryThatVanishedSaysSoAndChangesNothing) {
  // Showing the listing of sub makes it the directory F5 works on, so it has to be on screen
  // before it is removed from the disk.
  n.Go(
      "\xB5"
      "D:\\docs\\sub");
  std::filesystem::remove_all(n.t.dir.Path() / "docs" / "sub");
  // Taken after the removal, with the old listing still on screen, so it holds what must survive
  // the failed F5.
  const std::string before = n.Snapshot();
  n.t.terminal.Key(forms::kKeyF5);
  n.t.terminal.Char(forms::kAsciiEnter);
  Deliver();
  EXPECT_TRUE(n.t.terminal.Saw("D:\\docs\\sub is not a valid directory"));
  EXPECT_EQ(n.Snapshot(), before);
}

TEST_F(FileCommands, F1ShowsTheHelpFileAndKeepsTheLineOfThePageLeft) {
  n.t->settings.helpFile = "D:\\docs\\other.htm";
  n.t.terminal.Key(forms::kKeyF1);
  Deliver();
  EXPECT_EQ(n.t->page.pageTitle, "Other page");
  EXPECT_EQ(n.t->history.historyTop[1], 9);
}

// A well-formed name with no file behind it gets one message; a wildcard or a path on Q: gets the
// other.
TEST_F(FileCommands, F1SaysWhyTheHelpFileCannotBeShown) {
  struct Case {
    std::string helpFile, message;
  } cases[] = {
      {"D:\\docs\\missing.htm",
       "The file D:\\docs\\missing.htm does not exist or was incorrectly designated. Please "
       "check on this."},
      {"D:\\docs\\*.htm", "D:\\docs\\*.htm does not designate a valid file. Please correct this."},
      {"Q:\\HELP.HTM", "Q:\\HELP.HTM does not designate a valid file. Please correct this."},
  };
  for (const Case& c : cases) {
    n.t->settings.helpFile = c.helpFile;
    // The cases share one fixture, so each must leave the state as it found it for the next.
    const std::string before = n.Snapshot();
    n.t.terminal.Key(forms::kKeyF1);
    n.t.terminal.Char(forms::kAsciiEnter);  // OK
    Deliver();
    // The message is closed by now, so this looks back at what was shown. Each text contains its
    // own path, so the message of an earlier case cannot satisfy it.
    EXPECT_TRUE(n.t.terminal.Saw(c.message)) << c.helpFile;
    EXPECT_EQ(n.Snapshot(), before) << c.helpFile;
  }
}

TEST_F(FileCommands, ABookmarkAndAContentsItemShowTheirPages) {
  Settings& s = n.t->settings;
  s.bookmarkCount = 1;
  s.bookmarkUrl.Resize(1);
  s.bookmarkUrl[1] = "D:\\docs\\other.htm";
  MainWindow& w = *n.t->frmDUZMain;
  (*w.mnuPBM)[1].visible = true;
  (*w.mnuPBM)[1].Choose();
  // Choose acts at once, so no events have to be delivered before the checks.
  EXPECT_EQ(n.t->page.pageTitle, "Other page");
  EXPECT_EQ(n.t->history.historyTop[1], 9);

  TableOfContents& toc = n.t->contents;
  toc.tocCount = 2;
  // Room for two targets but just the second is filled. Item 1 stays without one for the last step
  // of the test.
  toc.tocTarget.Resize(2);
  toc.tocTarget[2] = "D:\\docs\\sub\\deep.htm";
  w.mnuCTOC->Add(2).visible = true;
  w.mnuContents->enabled = true;
  n.t->page.topLine = 1;
  (*w.mnuCTOC)[2].Choose();
  EXPECT_EQ(n.t->page.pageTitle, "Deep page");
  EXPECT_EQ(n.t->history.historyCount, 3);
  // An item without a target (a link number with no item) does nothing.
  (*w.mnuCTOC)[1].Choose();
  EXPECT_EQ(n.t->history.historyCount, 3);
}

// The search ignores case: needle is stored as NEEDLE and finds both spellings. A match is brought
// to the top row, which is why the checks read row 1.
TEST_F(FileCommands, CtrlFFindsAndF3FindsTheNextRoundThePage) {
  n.t.dir.Write("docs/find.htm",
                Navigator::Html("Find", {"alpha", "beta needle", "gamma", "delta NEEDLE"}));
  n.Go("D:\\docs\\find.htm");
  n.t.terminal.Char(6);  // Ctrl+F
  n.t.terminal.Type("needle\n");
  Deliver();
  EXPECT_TRUE(n.t.terminal.Saw("Search for Text"));
  EXPECT_TRUE(n.t.terminal.Saw("Enter the word you seek:"));
  EXPECT_EQ(n.t->search.searchText, "NEEDLE");
  // Kept to compare with later. The page has two matches, so the second F3 must come back to this
  // line.
  const int first = n.t->page.topLine;
  EXPECT_NE(n.t.Row(1).find("beta needle"), std::string::npos);
  n.t.terminal.Key(forms::kKeyF3);
  Deliver();
  EXPECT_NE(n.t.Row(1).find("delta NEEDLE"), std::string::npos);
  n.t.terminal.Key(forms::kKeyF3);
  Deliver();
  EXPECT_EQ(n.t->page.topLine, first);  // round the page
  // The last text is offered again; Esc leaves no text to find next.
  n.t.terminal.Char(6);
  n.t.terminal.Char(forms::kAsciiEscape);
  Deliver();
  EXPECT_EQ(n.t->search.searchText, "");
  EXPECT_EQ(n.t->page.topLine, first);
  n.t.terminal.Key(forms::kKeyF3);  // asks, as Find does
  n.t.terminal.Type("gamma\n");
  Deliver();
  EXPECT_NE(n.t.Row(1).find("gamma"), std::string::npos);
}

}  // namespace
