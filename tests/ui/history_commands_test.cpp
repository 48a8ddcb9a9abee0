// Back, Ahead and Home through the keys, the mouse and the menu bar: every page comes back
// at the line and with the link it was left at.

#include <gtest/gtest.h>

#include "core/history.h"
#include "platform/forms/keys.h"
#include "tests/support/navigation_fixture.h"
#include "ui/main_window.h"

namespace {

using forms::kKeyPageDown;
using forms::kKeyTab;

// A links to B, C and D; B has 200 lines with its link to C on line 150; C and D are short.
struct Site {
  Site() {
    n.t->settings.soundOn = 1;
    n.t.dir.Write("a.htm", Navigator::Html(
                               "Page A", {"<A HREF=\"b.htm\">Bee</A>", "<A HREF=\"c.htm\">Sea</A>",
                                          "<A HREF=\"d.htm\">Dee</A>"}));
    std::string b = "<HTML><HEAD><TITLE>Page B</TITLE></HEAD><BODY><PRE>\n";
    for (int i = 1; i <= 200; ++i)
      b += i == 150 ? "<A HREF=\"c.htm\">On to C</A>\n" : "B line " + std::to_string(i) + "\n";
    n.t.dir.Write("b.htm", b + "</PRE></BODY></HTML>\n");
    n.Page("c.htm", "Page C");
    n.Page("d.htm", "Page D", 15);
    n.Go("D:\\a.htm");
  }
  void Keys(std::initializer_list<int> codes) {
    for (int code : codes) n.t.terminal.Key(code);
    n.t.Run();
  }
  void Enter() {
    n.t.terminal.Char(forms::kAsciiEnter);
    n.t.Run();
  }
  void Alt(char letter) {
    n.t.terminal.Alt(letter);
    n.t.Run();
  }
  Navigator n;
};

struct Expected {
  int index, count;
  std::string caption;
  int top, link;
  bool back, ahead;
};

void ExpectAt(Site& s, const Expected& e, const std::string& step) {
  SCOPED_TRACE(step);
  Browser& b = *s.n.t;
  const HistoryState& h = b.history;
  EXPECT_EQ(h.historyIndex, e.index);
  EXPECT_EQ(h.historyCount, e.count);
  EXPECT_EQ(b.frmDUZMain->caption, e.caption);
  EXPECT_EQ(b.page.topLine, e.top);
  EXPECT_EQ(b.frmDUZMain->vscHTML.Value(), e.top);
  EXPECT_EQ(b.page.leftColumn, 1);
  EXPECT_EQ(h.historyLink[h.historyIndex], e.link);
  EXPECT_EQ(b.frmDUZMain->mnu1Back->enabled, e.back);
  EXPECT_EQ(b.frmDUZMain->mnu1Ahead->enabled, e.ahead);
}

TEST(HistoryCommands, PagesComeBackAtTheirLinesWithTheirLinks) {
  Site s;
  s.Keys({kKeyTab});
  s.Enter();
  ExpectAt(s, {2, 2, "Page B", 1, 0, true, false}, "A's first link, to B");
  // Six screens down the link to C lies just below the screen: Tab brings it ten lines
  // below the top.
  s.Keys({kKeyPageDown, kKeyPageDown, kKeyPageDown, kKeyPageDown, kKeyPageDown, kKeyPageDown,
          kKeyTab});
  ExpectAt(s, {2, 2, "Page B", 140, 1, true, false}, "Tab on B");
  EXPECT_EQ(s.n.t.Row(11).substr(0, 7), "On to C");
  s.Enter();
  ExpectAt(s, {3, 3, "Page C", 1, 0, true, false}, "B's link to C");

  s.n.t.terminal.Click(40, 12, forms::kRightButton);
  s.n.t.Run();
  ExpectAt(s, {2, 3, "Page B", 140, 1, true, true}, "a right click goes Back");
  EXPECT_EQ(s.n.t.Row(1).substr(0, 11), "B line 140 ");
  s.Alt('B');
  ExpectAt(s, {1, 3, "Page A", 1, 1, false, true}, "Back on the menu bar");

  s.Keys({kKeyTab, kKeyTab});
  s.Enter();
  ExpectAt(s, {2, 2, "Page D", 1, 0, true, false}, "a new link from A: the pages Ahead go");
  s.Keys({forms::kKeyDown, forms::kKeyDown});
  s.Alt('O');
  ExpectAt(s, {1, 2, "Page A", 1, 3, false, true}, "Home");
  s.Alt('A');
  // D's entry took the place of B's: it comes back as D was left (Home keeps no line), not
  // at the line B had there.
  ExpectAt(s, {2, 2, "Page D", 1, 0, true, false}, "Ahead");
  EXPECT_EQ(s.n.t.Row(1).substr(0, 6), "Page D");
  EXPECT_EQ(s.n.t.terminal.BellCount(), 0);
}

TEST(HistoryCommands, BackAtTheFirstEntryAndAheadAtTheLastRingTheBell) {
  Site s;
  s.n.t.terminal.Click(10, 10, forms::kRightButton);
  s.n.t.Run();
  EXPECT_EQ(s.n.t.terminal.BellCount(), 1);
  GoAhead(*s.n.t);
  EXPECT_EQ(s.n.t.terminal.BellCount(), 2);
  EXPECT_EQ(s.n.t->history.historyIndex, 1);
}

TEST(HistoryCommands, HomeDoesNotKeepTheLineOfThePageLeft) {
  Site s;
  s.Keys({kKeyTab});
  s.Enter();
  s.Keys({kKeyPageDown, kKeyPageDown});
  ASSERT_EQ(s.n.t->page.topLine, 43);
  s.Alt('O');
  s.Alt('A');
  // B was left by Home alone: it comes back at line 1, where it was shown first.
  EXPECT_EQ(s.n.t->page.topLine, 1);
  s.Keys({kKeyPageDown});
  s.Alt('B');
  s.Alt('A');
  EXPECT_EQ(s.n.t->page.topLine, 22);
}

TEST(HistoryCommands, KeysTypedWhileAPageIsConvertedActOnThatPage) {
  Navigator n;
  std::string big = "<HTML><HEAD><TITLE>Big</TITLE></HEAD><BODY><PRE>\n";
  for (int i = 1; i <= 3000; ++i) big += "Big line " + std::to_string(i) + "\n";
  n.t.dir.Write("big.htm", big + "</PRE></BODY></HTML>\n");
  n.t.dir.Write("a.htm", Navigator::Html("Page A", {"<A HREF=\"big.htm\">Big</A>"}));
  n.Go("D:\\a.htm");
  // Enter starts the conversion; the keys behind it wait for it to end.
  n.t.terminal.Key(kKeyTab);
  n.t.terminal.Char(forms::kAsciiEnter);
  n.t.terminal.Key(kKeyPageDown);
  n.t.terminal.Key(kKeyTab);  // no links on Big: its message
  n.t.terminal.Char(forms::kAsciiEnter);
  n.t.terminal.Key(kKeyPageDown);
  n.t.Run();
  EXPECT_EQ(n.t->frmDUZMain->caption, "Big");
  EXPECT_EQ(n.t->page.topLine, 43);
  EXPECT_EQ(n.t->frmDUZMain->vscHTML.Value(), 43);
  EXPECT_EQ(n.t.Row(1).substr(0, 9), "Big line ");
  EXPECT_TRUE(n.t.terminal.Saw("There are no links in this document"));
}

}  // namespace
