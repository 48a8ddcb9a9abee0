// Choosing a bookmark or an item of the Contents menu: the page it names replaces the page on
// screen, which keeps its top line for Back, and the Contents menu's targets lead to their
// pages from wherever the user has gone since.

#include <gtest/gtest.h>

#include <cctype>

#include "core/history.h"
#include "platform/forms/keys.h"
#include "settings/qvxtra.h"
#include "tests/support/navigation_fixture.h"
#include "tests/support/stockpile_fixture.h"
#include "ui/main_window.h"

namespace {

constexpr int kCtrlB = 2, kCtrlC = 3;

// A target as DOS compares it: upper case, either separator.
std::string Spelled(std::string target) {
  for (char& c : target) {
    if (c == '/') c = '\\';
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return target;
}

// D:\DOCS\A.HTM links to B beside it, to a place in SUB\C.HTM and to its own end; A is on
// screen, scrolled to line 22.
struct Site {
  Site() {
    std::vector<std::string> a = {"<A HREF=\"b.htm\">Bee</A>",
                                  "<A HREF=\"sub/c.htm#part\">Sea part</A>",
                                  "<A HREF=\"#end\">End of A</A>"};
    for (int i = 1; i <= 40; ++i) a.push_back("A line " + std::to_string(i));
    a.push_back("<A NAME=\"end\">The end</A>");
    n.t.dir.Write("docs/a.htm", Navigator::Html("Page A", a));
    n.Page("docs/b.htm", "Page B");
    std::vector<std::string> c;
    for (int i = 1; i <= 40; ++i) c.push_back("C line " + std::to_string(i));
    c.push_back("<A NAME=\"part\">The part</A>");
    n.t.dir.Write("docs/sub/c.htm", Navigator::Html("Page C", c));
    n.Go("D:\\DOCS\\A.HTM");
    Key(forms::kKeyPageDown);
  }
  void Key(int code) {
    n.t.terminal.Key(code);
    n.t.Run();
  }
  void Char(int code) {
    n.t.terminal.Char(code);
    n.t.Run();
  }
  MainWindow& Window() { return *n.t->frmDUZMain; }
  const HistoryState& History() { return n.t->history; }
  Navigator n;
};

TEST(ContentsItems, LeadToTheirTargetsFromWhereverTheUserIs) {
  struct Case {
    int item;
    std::string caption;
    std::string entry;
  } cases[] = {
      {1, "Page B", "D:\\DOCS\\B.HTM"},
      {2, "Page C", "D:\\DOCS\\SUB\\C.HTM#PART"},
      {3, "Page A", "D:\\DOCS\\A.HTM#END"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Site s;
    s.Char(kCtrlC);
    ASSERT_EQ(s.n.t->contents.tocCount, 3);
    ASSERT_TRUE((*s.Window().mnuCTOC)[c.item].Choose());
    EXPECT_EQ(s.Window().caption, c.caption);
    EXPECT_EQ(s.History().historyCount, 2);
    EXPECT_EQ(s.History().historyTop[1], 22);
    EXPECT_EQ(Spelled(s.History().historyFile[2]), c.entry);
    // An anchor puts its line on top.
    if (c.entry.find('#') != std::string::npos) {
      EXPECT_GT(s.n.t->page.topLine, 22);
    }
    // From the page reached (C lies in another directory), every item still leads to its
    // page, and Back returns to A where it was left.
    ASSERT_TRUE((*s.Window().mnuCTOC)[1].Choose());
    EXPECT_EQ(s.Window().caption, "Page B");
    s.n.t->history.historyTarget = 1;
    MoveInHistory(*s.n.t, s.n.t->history.historyTarget);
    EXPECT_EQ(s.Window().caption, "Page A");
    EXPECT_EQ(s.n.t->page.topLine, 22);
  }
}

TEST(ContentsItems, AreChosenFromTheContentsMenuWithTheKeys) {
  Site s;
  s.Char(kCtrlC);
  s.n.t.terminal.Alt('C');
  s.n.t.terminal.Key(forms::kKeyDown);
  s.n.t.terminal.Char(forms::kAsciiEnter);
  s.n.t.Run();
  EXPECT_EQ(s.Window().caption, "Page C");
}

// A table cell that wraps puts the second link's line before the first link's: each link
// still gets its own item, its text gathered from the lines it spans.
TEST(ContentsItems, AWrappedTableCellGivesEachLinkItsOwnItem) {
  Navigator n;
  n.t.dir.Write("table.htm",
                "<HTML><HEAD><TITLE>Table page</TITLE></HEAD><BODY><TABLE BORDER=1><TR><TD>This "
                "cell holds a long text that the table has to wrap over several lines before its "
                "<A HREF=\"one.htm\">first link comes at the very end of the cell</A></TD>"
                "<TD><A HREF=\"two.htm\">Second</A></TD></TR></TABLE></BODY></HTML>");
  n.Page("one.htm", "Page one");
  n.Go("D:\\table.htm");
  // The converter really does draw link 2 above link 1 here.
  ASSERT_LT(n.t->page.hrefLine[2], n.t->page.hrefLine[1]);
  n.t.terminal.Char(kCtrlC);
  n.t.Run();
  MainWindow& w = *n.t->frmDUZMain;
  ASSERT_EQ(n.t->contents.tocCount, 2);
  EXPECT_EQ((*w.mnuCTOC)[1].Caption(), "first link comes at the very end of...");
  EXPECT_EQ((*w.mnuCTOC)[2].Caption(), "Second");
  ASSERT_TRUE((*w.mnuCTOC)[1].Choose());
  EXPECT_EQ(w.caption, "Page one");
}

TEST(Bookmarks, ABookmarkShowsItsPageAndThePageLeftKeepsItsLine) {
  Site s;
  s.n.Go("D:\\DOCS\\sub\\c.htm#part");
  const int partTop = s.n.t->page.topLine;
  s.Char(kCtrlB);
  s.n.t->history.historyTarget = 1;
  MoveInHistory(*s.n.t, s.n.t->history.historyTarget);
  ASSERT_EQ(s.Window().caption, "Page A");
  s.Key(forms::kKeyPageDown);
  const int aTop = s.n.t->page.topLine;
  // Pages, then the bookmark below History and Bookmark this page.
  s.n.t.terminal.Alt('P');
  s.n.t.terminal.Key(forms::kKeyDown);
  s.n.t.terminal.Key(forms::kKeyDown);
  s.n.t.terminal.Char(forms::kAsciiEnter);
  s.n.t.Run();
  EXPECT_EQ(s.Window().caption, "Page C");
  EXPECT_EQ(s.n.t->page.topLine, partTop);
  EXPECT_EQ(s.History().historyIndex, 2);
  EXPECT_EQ(s.History().historyTop[1], aTop);
}

// In the asking stockpile mode a cancelled question keeps the page on screen; No goes on.
TEST(ChosenItems, ACancelledStockpileQuestionKeepsThePage) {
  for (const char* item : {"bookmark", "contents item"}) {
    SCOPED_TRACE(item);
    Installation site;
    site.root.Write("a.htm", "<HTML><TITLE>Page A</TITLE><BODY><A HREF=\"b.htm\">Bee</A></BODY>");
    site.Page("b.htm", "Page B");
    User user(site, "ABC", 1);
    user.Go("D:\\a.htm");
    MainWindow& w = *user.t->frmDUZMain;
    forms::MenuItem* chosen;
    if (std::string(item) == "bookmark") {
      Settings& s = user.t->settings;
      s.bookmarkCount = 1;
      s.bookmarkUrl.Resize(1);
      s.bookmarkUrl[1] = "D:\\b.htm";
      chosen = &(*w.mnuPBM)[1];
    } else {
      BuildTableOfContents(*user.t);
      chosen = &(*w.mnuCTOC)[1];
    }
    chosen->visible = true;
    for (int key : {forms::kAsciiEscape, int{'n'}}) {
      bool asked = false;
      user.t.terminal.Then([&] {
        int x = 0, y = 0;
        asked = user.t.terminal.Find("Add the current file to the Quorvane Stockpile?", x, y);
      });
      user.t.terminal.Char(key);
      ASSERT_TRUE(chosen->Choose());
      EXPECT_TRUE(asked);
      EXPECT_EQ(w.caption, key == 'n' ? "Page B" : "Page A");
      EXPECT_EQ(user.t->history.historyCount, key == 'n' ? 2 : 1);
    }
  }
}

}  // namespace
