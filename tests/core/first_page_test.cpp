// The first page: converted into the first temporary page file and shown as history entry 1.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/browser.h"
#include "core/first_page.h"
#include "tests/support/test_browser.h"
#include "ui/main_window.h"

namespace {

// Runs OpenFirstPage on a temporary directory that the browser sees as drive D:, then checks the
// result in the browser's state, on disk and on the headless screen. The fixture makes TEMP and
// sets the directory and initials before the call, because both go into the page file's name:
// D:\TEMP and ABC give D:\TEMP\qv$ABC.1.
struct FirstPage : ::testing::Test {
  FirstPage() {
    std::filesystem::create_directory(t.dir.Path() / "TEMP");
    t->storage.tempDir = t.Dos("TEMP");
    t->storage.userInitials = "ABC";
  }
  TestBrowser t;
};

TEST_F(FirstPage, ConvertedIntoTheFirstTemporaryFileAndShown) {
  t.dir.Write("docs/index.htm",
              "<HTML><TITLE>Start</TITLE><BODY><H1>Welcome</H1><A HREF=\"a.htm\">A</A></BODY>");
  // The file was written as docs/index.htm, so the lookup has to ignore case; the source recorded
  // below keeps the spelling passed in.
  ASSERT_TRUE(OpenFirstPage(*t, "D:\\DOCS\\INDEX.HTM"));
  EXPECT_TRUE(std::filesystem::exists(t.dir.Path() / "TEMP" / "qv$ABC.1"));
  EXPECT_EQ(t->page.pageFile, "D:\\TEMP\\qv$ABC.1");
  EXPECT_EQ(t->tempPages.tempPageCount, 1);
  EXPECT_EQ(t->tempPages.tempPageSource[1], "D:\\DOCS\\INDEX.HTM");
  EXPECT_EQ(t->history.historyCount, 1);
  EXPECT_EQ(t->history.historyTitle[1], "Start");
  EXPECT_EQ(t->page.pageTitle, "Start");
  EXPECT_EQ(t->frmDUZMain->caption, "Start");
  EXPECT_EQ(t.Row(1).substr(0, 7), "Welcome");
  EXPECT_FALSE(t->frmDUZMain->mnu1Back->enabled);
  EXPECT_FALSE(t->frmDUZMain->mnu1Ahead->enabled);
  EXPECT_TRUE(t->dos.Files().IsOpen(1));
}

TEST_F(FirstPage, AnEmptyFileLeavesThePageAreaAndTheHistoryEmpty) {
  t.dir.Write("empty.htm", "");
  t.terminal.Char(13);  // answers "This file has no readable characters"
  EXPECT_FALSE(OpenFirstPage(*t, "D:\\EMPTY.HTM"));
  // Zero pending events proves that the message box came up and took the Enter.
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
  EXPECT_EQ(t->history.historyCount, 0);
  EXPECT_EQ(t->tempPages.tempPageCount, 0);
  // Only the first 78 columns must be blank; from there on the row is compared with itself.
  EXPECT_EQ(t.Row(1), std::string(78, ' ') + t.Row(1).substr(78));
}

}  // namespace
