// Loading a page file's trailer and its packs of 100 lines.

#include "core/page_store.h"

#include <gtest/gtest.h>

#include "core/browser.h"
#include "tests/core/page_fixture.h"
#include "tests/support/test_browser.h"
#include "ui/main_window.h"

namespace {

// Writes page files made by PageFixture into a test directory, loads them and compares the
// resulting page state with what was written. LoadPageFile takes its path from page.pageFile, so
// Load sets that first, and it reads the trailer while leaving file 1 open. LoadPack then fetches
// lines from that open file into lineBuffer, which is why a successful load has to come before it.
bool Load(TestBrowser& t, const std::string& bytes, const std::string& name = "page.pg") {
  t.dir.Write(name, bytes);
  t->page.pageFile = t.Dos(name);
  return LoadPageFile(*t);
}

TEST(LoadPageFile, ReadsTheTrailerAndKeepsFileOneOpen) {
  TestBrowser t;
  PageFixture page = PageFixture::Numbered(150);
  page.title = "Quarterly report";
  // The second target contains a comma. Its trailer line is "2,120,A.HTM#X,Y", so just the first
  // two commas separate fields and the rest belongs to the target.
  page.links = {{4, "INDEX.HTM"}, {120, "A.HTM#X,Y"}};
  page.anchors = {{1, "TOP"}};
  ASSERT_TRUE(Load(t, page.Bytes()));
  const PageState& p = t->page;
  EXPECT_EQ(p.pageLineCount, 150);
  EXPECT_EQ(p.packCount, 2);
  EXPECT_EQ(p.packOffset[1], 1);
  EXPECT_EQ(p.hrefCount, 2);
  EXPECT_EQ(p.hrefLine[2], 120);
  EXPECT_EQ(p.hrefTarget[2], "A.HTM#X,Y");
  EXPECT_EQ(p.anchorName[1], "TOP");
  EXPECT_EQ(p.pageTitle, "Quarterly report");
  EXPECT_EQ(t->frmDUZMain->caption, "Quarterly report");
  EXPECT_EQ(t->frmDUZMain->vscHTML.Max(), 150);
  EXPECT_TRUE(t->dos.Files().IsOpen(1));
}

TEST(LoadPageFile, TheLastMarkerLineEndsThePageEvenWhenTheTextHasOne) {
  TestBrowser t;
  PageFixture page = PageFixture::Numbered(3);
  page.lines[1] = std::string(kEndMarker) + " quoted in a text file";
  ASSERT_TRUE(Load(t, page.Bytes()));
  EXPECT_EQ(t->page.pageLineCount, 3);
  LoadPack(*t, 1);
  EXPECT_EQ(t->page.lineBuffer[2], page.lines[1]);
}

// A damaged page file is refused with a message and the page on screen stays.
TEST(LoadPageFile, DamagedFilesLeaveThePreviousPage) {
  std::string good = PageFixture::Numbered(5).Bytes();
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string bytes = good;
    // The text to replace must occur in the good file, otherwise find gives npos and replace
    // throws.
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"no marker", "Line 1\r\nLine 2\r\n"},
      {"empty file", ""},
      {"truncated trailer", good.substr(0, good.find("HRef Info"))},
      {"non-numeric count", replace("MaxLines:  5 ", "MaxLines:  five ")},
      {"pack offset beyond the file", replace("\r\n1,1\r\n", "\r\n1,99999\r\n")},
      {"missing pack line", replace("Pack Counters:  1 ", "Pack Counters:  0 ")},
      {"link beyond the last line", replace("HRef Info:  0 \r\n", "HRef Info:  1 \r\n1,6,A.HTM\r\n")},
      {"link line not a number", replace("HRef Info:  0 \r\n", "HRef Info:  1 \r\n1,x,A.HTM\r\n")},
      {"count larger than the lines", replace("Target Info:  0 ", "Target Info:  3 ")},
  };
  for (const Case& c : cases) {
    TestBrowser t;
    PageFixture previous = PageFixture::Numbered(30);
    previous.title = "Previous";
    // A good page is loaded first under another name, so there is something to keep when the
    // damaged one is refused.
    ASSERT_TRUE(Load(t, previous.Bytes(), "prev.pg"));
    t.terminal.Char(13);  // answers the message
    EXPECT_FALSE(Load(t, c.bytes)) << c.what;
    EXPECT_EQ(t.terminal.PendingEvents(), 0) << c.what << ": no message shown";
    EXPECT_EQ(t->page.pageLineCount, 30) << c.what;
    EXPECT_EQ(t->page.pageTitle, "Previous") << c.what;
    EXPECT_EQ(t->frmDUZMain->caption, "Previous") << c.what;
    EXPECT_TRUE(t->dos.Files().IsOpen(1)) << c.what;
  }
}

TEST(LoadPack, PacksOfAHundredLinesAndTheTwentyFiveAfter) {
  TestBrowser t;
  ASSERT_TRUE(Load(t, PageFixture::Numbered(250).Bytes()));
  LoadPack(*t, 100);
  EXPECT_EQ(t->page.loadedPack, 1);
  EXPECT_EQ(t->page.lineBuffer[125], "Line 125");
  LoadPack(*t, 101);
  EXPECT_EQ(t->page.loadedPack, 2);
  EXPECT_EQ(t->page.lineBuffer[1], "Line 101");
  EXPECT_EQ(t->page.lineBuffer[125], "Line 225");
  LoadPack(*t, 250);
  EXPECT_EQ(t->page.loadedPack, 3);
  EXPECT_EQ(t->page.lineBuffer[50], "Line 250");
  EXPECT_EQ(t->page.lineBuffer[51], "Line 151") << "entries beyond the page keep what they held";
  // Going back must read pack 1 again, since the buffer now holds lines of packs 3 and 2.
  LoadPack(*t, 100);
  EXPECT_EQ(t->page.lineBuffer[100], "Line 100");
}

}  // namespace
