// MoveInHistory on a real temporary tree: the page file of an entry is loaded when it is
// current and rebuilt when it has gone, and a move that cannot be made leaves the page on
// screen exactly as it was.

#include "core/history.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/links.h"
#include "platform/forms/keys.h"
#include "tests/support/navigation_fixture.h"
#include "ui/main_window.h"

namespace {

namespace fs = std::filesystem;

// A, B and C visited in turn (their page files qv$ABC.1 to .3); B was left at line 12 with
// its link selected.
struct ThreePages : ::testing::Test {
  ThreePages() {
    n.Page("docs/a.htm", "Page A");
    std::vector<std::string> body = {"<A HREF=\"c.htm\">To C</A>"};
    for (int i = 2; i <= 60; ++i) body.push_back("B paragraph " + std::to_string(i));
    n.t.dir.Write("docs/b.htm", Navigator::Html("Page B", body));
    n.Page("docs/c.htm", "Page C");
    n.Go("D:\\docs\\a.htm");
    n.Go("D:\\docs\\b.htm");
    n.t->page.topLine = 12;
    n.t->history.historyLink[2] = 1;
    FollowLink(*n.t, 1);
  }
  fs::path Temp(const std::string& name) const { return n.t.dir.Path() / "TEMP" / name; }
  void Back() {
    GoBack(*n.t);
    n.t.Run();
  }
  Navigator n;
};

TEST_F(ThreePages, BackLoadsTheCurrentPageFileAtTheEntrysLine) {
  ASSERT_EQ(n.t->history.historyIndex, 3);
  Back();
  const HistoryState& h = n.t->history;
  EXPECT_EQ(h.historyIndex, 2);
  EXPECT_EQ(h.historyCount, 3);
  EXPECT_EQ(n.t->page.pageFile, "D:\\TEMP\\qv$ABC.2");
  EXPECT_EQ(n.t->page.topLine, 12);
  EXPECT_EQ(n.t->frmDUZMain->caption, "Page B");
  EXPECT_EQ(n.t->tempPages.tempPageCount, 3);  // nothing was converted
  EXPECT_EQ(n.t->dos.CurrentDirectory(), "D:\\docs");
  EXPECT_EQ(SelectedLink(*n.t), 1);
  EXPECT_EQ(n.t->page.navMode, 0);
}

TEST_F(ThreePages, APageFileThatHasGoneIsBuiltAgain) {
  fs::remove(Temp("qv$ABC.2"));
  Back();
  EXPECT_EQ(n.t->history.historyIndex, 2);
  EXPECT_EQ(n.t->history.historyCount, 3);
  EXPECT_EQ(n.t->frmDUZMain->caption, "Page B");
  EXPECT_EQ(n.t->page.topLine, 12);
  EXPECT_EQ(SelectedLink(*n.t), 1);
  EXPECT_EQ(n.t.Row(2).substr(0, 14), "B paragraph 7 ");
  EXPECT_TRUE(n.t->dos.Files().IsOpen(1));
}

TEST_F(ThreePages, APageRebuiltWithoutTheSelectedLinkComesBackWithNone) {
  n.t.dir.Write("docs/b.htm", Navigator::Html("Page B", {"No links any more"}));
  fs::last_write_time(n.t.dir.Path() / "docs" / "b.htm",
                      fs::last_write_time(Temp("qv$ABC.2")) + std::chrono::seconds(1));
  Back();
  EXPECT_EQ(n.t->page.hrefCount, 0);
  EXPECT_EQ(n.t->history.historyLink[2], 0);
  // The page is shorter now: its stored line 12 is brought into it.
  EXPECT_EQ(n.t->page.topLine, n.t->page.pageLineCount);
  n.t.terminal.Char(forms::kAsciiEnter);  // follows no link: says how to select one
  n.t.terminal.Char(forms::kAsciiEnter);
  n.t.Run();
  EXPECT_TRUE(n.t.terminal.Saw("First select a link"));
}

TEST_F(ThreePages, ABrokenPageFileSaysSoAndThePageOnScreenStays) {
  // Replaced by something else, and newer than its source, so it passes for current.
  n.t.dir.Write("TEMP/qv$ABC.2", "not a page file\r\n");
  const std::string before = n.Snapshot();
  n.t.terminal.Char(forms::kAsciiEnter);  // OK
  Back();
  EXPECT_TRUE(n.t.terminal.Saw("D:\\TEMP\\qv$ABC.2 is not a valid page file."));
  EXPECT_EQ(n.Snapshot(), before);
  // The page on screen works on: a search, a link.
  EXPECT_EQ(n.t->page.pageFile, "D:\\TEMP\\qv$ABC.3");
  EXPECT_TRUE(n.t->frmDUZMain->mnu1Back->enabled);
}

TEST_F(ThreePages, ARebuildThatFailsPutsBackThePageThatWasReallyOnScreen) {
  fs::remove(Temp("qv$ABC.2"));
  fs::remove(n.t.dir.Path() / "docs" / "b.htm");
  const std::string before = n.Snapshot();
  n.t.terminal.Char(forms::kAsciiEscape);  // cancels "does not exist"
  Back();
  EXPECT_TRUE(n.t.terminal.Saw("does not exist."));
  EXPECT_EQ(n.Snapshot(), before);
  EXPECT_EQ(n.t.Row(1).substr(0, 6), "Page C");
}

TEST(MoveInHistory, AListingComesBackFromItsPageFileWithItsDirectoryCurrent) {
  Navigator n;
  n.Page("docs/a.htm", "Page A");
  n.Page("other/b.htm", "Page B");
  n.Go("D:\\docs\\a.htm");
  n.Go(
      "\xB5"
      "D:\\docs");
  n.Go("D:\\other\\b.htm");
  ASSERT_EQ(n.t->dos.CurrentDirectory(), "D:\\other");
  GoBack(*n.t);
  EXPECT_EQ(n.t->frmDUZMain->caption, "Listing of D:\\docs");
  EXPECT_EQ(n.t->dos.CurrentDirectory(), "D:\\docs");
  EXPECT_EQ(n.t->tempPages.tempPageCount, 3);
  EXPECT_EQ(n.t->page.pageFile, "D:\\TEMP\\qv$ABC.2");
}

// A "#" in the names of a folder and of a file: the listing's link opens the file, an anchor
// of its page is found, and the history brings each entry back from its page file.
TEST(MoveInHistory, NamesHoldingAHashOpenFromTheirListingAndComeBack) {
  Navigator n;
  std::vector<std::string> body = {"<A NAME=\"part\">Part</A>"};
  for (int i = 1; i <= 60; ++i) body.insert(body.begin(), "Line " + std::to_string(i));
  n.t.dir.Write("C# Notes/a#b.htm", Navigator::Html("Hash page", body));
  n.Page("C# Notes/x.htm", "Page X");
  n.Go(
      "\xB5"
      "D:\\C# Notes");
  const PageState& page = n.t->page;
  int link = 0;
  for (int i = 1; i <= page.hrefCount; ++i)
    if (std::string(page.hrefTarget[i]) == "D:\\C# Notes\\a#b.htm") link = i;
  ASSERT_NE(link, 0);
  FollowLink(*n.t, link);
  const HistoryState& h = n.t->history;
  ASSERT_EQ(h.historyCount, 2);
  EXPECT_EQ(h.historyFile[2], "D:\\C# Notes\\a#b.htm");
  EXPECT_EQ(n.t->frmDUZMain->caption, "Hash page");
  EXPECT_EQ(n.t->dos.CurrentDirectory(), "D:\\C# Notes");
  JumpToAnchor(*n.t, "part");
  EXPECT_EQ(h.historyFile[3], "D:\\C# Notes\\a#b.htm#part");
  const int anchorLine = page.topLine;
  EXPECT_GT(anchorLine, 1);
  n.Go("x.htm");
  EXPECT_EQ(n.t->frmDUZMain->caption, "Page X");

  const struct {
    int index;
    std::string caption, pageFile;
    int top;
  } steps[] = {{3, "Hash page", "D:\\TEMP\\qv$ABC.2", anchorLine},
               {2, "Hash page", "D:\\TEMP\\qv$ABC.2", 1},
               {1, "Listing of D:\\C# Notes", "D:\\TEMP\\qv$ABC.1", 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.index);
    GoBack(*n.t);
    n.t.Run();
    EXPECT_EQ(h.historyIndex, step.index);
    EXPECT_EQ(n.t->frmDUZMain->caption, step.caption);
    EXPECT_EQ(page.pageFile, step.pageFile);
    EXPECT_EQ(page.topLine, step.top);
    EXPECT_EQ(n.t->dos.CurrentDirectory(), "D:\\C# Notes");
  }
  GoAhead(*n.t);
  EXPECT_EQ(n.t->frmDUZMain->caption, "Hash page");
  EXPECT_EQ(n.t->tempPages.tempPageCount, 3);  // nothing was converted twice
  EXPECT_FALSE(n.t.terminal.Saw("does not exist"));
}

TEST(MoveInHistory, AThousandEntries) {
  Navigator n;
  std::vector<std::string> body;
  for (int i = 1; i <= 80; ++i)
    body.push_back(i == 50 ? "<A NAME=\"half\">Half</A>" : "Line " + std::to_string(i));
  n.t.dir.Write("a.htm", Navigator::Html("Page A", body));
  n.Page("b.htm", "Page B");
  n.Go("D:\\a.htm");
  for (int i = 2; i <= 999; ++i) JumpToAnchor(*n.t, i % 2 ? "half" : "HALF");
  n.Go("D:\\b.htm");
  HistoryState& h = n.t->history;
  ASSERT_EQ(h.historyCount, 1000);
  EXPECT_EQ(h.historyFile[999], "D:\\a.htm#half");
  GoHome(*n.t);
  EXPECT_EQ(n.t->page.topLine, 1);
  EXPECT_EQ(n.t->frmDUZMain->caption, "Page A");
  int target = 998;
  MoveInHistory(*n.t, target);
  EXPECT_EQ(n.t->page.topLine, n.t->page.anchorLine[1]);
  target = 1000;
  MoveInHistory(*n.t, target);
  EXPECT_EQ(n.t->frmDUZMain->caption, "Page B");
  EXPECT_FALSE(n.t->frmDUZMain->mnu1Ahead->enabled);
  // Outside the history: nothing happens.
  for (int outside : {0, 1001, -3}) {
    MoveInHistory(*n.t, outside);
    EXPECT_EQ(h.historyIndex, 1000);
  }
}

}  // namespace
