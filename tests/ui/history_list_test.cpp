// The history list (Pages, History, Ctrl+H): the titles of the pages seen in this run in the
// selection window, the page on screen selected; OK or a double click shows the chosen page
// as it was left, Cancel and Esc change nothing.

#include <gtest/gtest.h>

#include "core/history.h"
#include "platform/forms/keys.h"
#include "settings/qvutil.h"
#include "tests/support/navigation_fixture.h"
#include "tests/support/stockpile_fixture.h"
#include "ui/main_window.h"

namespace {

using forms::kAsciiEnter;
using forms::kAsciiEscape;
using forms::kKeyDown;
using forms::kKeyPageDown;
using forms::kKeyUp;

constexpr int kCtrlH = forms::kAsciiBackspaceCtrlH;

// Pages A, B and C seen in that order; A was left at line 22 with its first link selected,
// and C is on screen, scrolled to line 22 too.
struct Site {
  Site() {
    n.t->settings.soundOn = 1;
    std::vector<std::string> a = {"<A HREF=\"b.htm\">Bee</A>"};
    for (int i = 1; i <= 30; ++i) a.push_back("A line " + std::to_string(i));
    n.t.dir.Write("a.htm", Navigator::Html("Page A", a));
    n.Page("b.htm", "Page B");
    n.Page("c.htm", "Page C", 30);
    n.Go("D:\\a.htm");
    Keys({forms::kKeyTab, kKeyPageDown});
    Go("D:\\b.htm");
    Go("D:\\c.htm");
    Keys({kKeyPageDown});
  }
  // Opens a page as a followed link does: the page left keeps its top line.
  void Go(const std::string& target) {
    n.t->history.historyTop[n.t->history.historyIndex] = n.t->page.topLine;
    n.Go(target);
  }
  void Keys(std::initializer_list<int> codes) {
    for (int code : codes) n.t.terminal.Key(code);
    n.t.Run();
  }
  // Ctrl+H, then `keys` in the window (key codes as key-up events, characters below 32 as
  // typed characters).
  void HistoryList(std::initializer_list<int> keys) {
    n.t.terminal.Char(kCtrlH);
    for (int key : keys) {
      if (key < 32)
        n.t.terminal.Char(key);
      else
        n.t.terminal.Key(key);
    }
    n.t.Run();
  }
  const HistoryState& History() { return n.t->history; }
  std::string Caption() { return n.t->frmDUZMain->caption; }
  Navigator n;
};

TEST(HistoryList, ListsTheTitlesWithThePageOnScreenSelected) {
  Site s;
  std::vector<std::string> rows;
  int selectedBack = -1, otherBack = -1;
  s.n.t.terminal.Char(kCtrlH);
  s.n.t.terminal.Then([&] {
    for (int row = 3; row < 12; ++row) rows.push_back(s.n.t.terminal.RowText(row));
    selectedBack = s.n.t.terminal.Shown().At(8, 1).bg;
    otherBack = s.n.t.terminal.Shown().At(7, 1).bg;
  });
  s.n.t.terminal.Char(kAsciiEscape);
  s.n.t.Run();
  const std::string blank = "│" + std::string(78, ' ') + "│";
  EXPECT_EQ(rows,
            (std::vector<std::string>{
                "┌────────────────────────────────── History ───────────────────────────────────┐",
                blank,
                "│ Open File                                                                    │",
                "│Page A                                                             ┌─────────┐│",
                "│Page B                                                             ║   OK    ║│",
                "│Page C                                                             └─────────┘│",
                "│                                                                   ┌─────────┐│",
                "│                                                                   │ Cancel  ││",
                "│                                                                   └─────────┘│",
            }));
  EXPECT_NE(selectedBack, otherBack);
}

TEST(HistoryList, CancelAndEscChangeNothing) {
  for (int key : {kAsciiEscape, 0}) {
    Site s;
    const std::string before = s.n.Snapshot();
    s.n.t.terminal.Char(kCtrlH);
    if (key)
      s.n.t.terminal.Char(key);
    else
      s.n.t.terminal.Then([&] { s.n.t.terminal.ClickText("Cancel"); });
    s.n.t.Run();
    EXPECT_EQ(s.n.Snapshot(), before) << key;
    EXPECT_EQ(s.n.t.terminal.BellCount(), 0) << key;
  }
}

// The chosen entry comes back at the line and with the link it was left at, and the page
// left keeps its line, whether the entry is chosen by OK or a double click, Back or Ahead.
TEST(HistoryList, TheChosenPageComesBackAsItWasLeft) {
  struct Case {
    const char* how;
    std::function<void(Site&)> choose;
    int index;
    std::string caption;
    int top, link;
  } cases[] = {
      {"Up twice and Enter",
       [](Site& s) {
         s.HistoryList({kKeyUp, kKeyUp, kAsciiEnter});
       },
       1, "Page A", 22, 1},
      {"Up and the OK button",
       [](Site& s) {
         s.n.t.terminal.Char(kCtrlH);
         s.n.t.terminal.Key(kKeyUp);
         s.n.t.terminal.Then([&s] { s.n.t.terminal.ClickText("OK"); });
         s.n.t.Run();
       },
       2, "Page B", 1, 0},
      {"a double click on the first entry",
       [](Site& s) {
         s.n.t.terminal.Char(kCtrlH);
         s.n.t.terminal.Then([&s] {
           int x = 0, y = 0;
           ASSERT_TRUE(s.n.t.terminal.Find("Page A", x, y));
           s.n.t.terminal.DoubleClick(x, y);
         });
         s.n.t.Run();
       },
       1, "Page A", 22, 1},
      {"Enter on the page on screen", [](Site& s) { s.HistoryList({kAsciiEnter}); }, 3, "Page C",
       22, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Site s;
    c.choose(s);
    const HistoryState& h = s.History();
    EXPECT_EQ(h.historyIndex, c.index);
    EXPECT_EQ(h.historyCount, 3);
    EXPECT_EQ(s.Caption(), c.caption);
    EXPECT_EQ(s.n.t->page.topLine, c.top);
    EXPECT_EQ(s.n.t->frmDUZMain->vscHTML.Value(), c.top);
    EXPECT_EQ(h.historyLink[h.historyIndex], c.link);
    EXPECT_EQ(h.historyTop[3], 22);
    int x = 0, y = 0;
    EXPECT_FALSE(s.n.t.terminal.Find("Open File", x, y)) << "the list stayed on the screen";
    EXPECT_EQ(s.n.t.terminal.BellCount(), 0);
  }
}

// In the asking stockpile mode OK puts the question for the page on screen first: Cancel
// leaves the list open and the page as it was, No moves without a copy, Yes copies the page
// left and then moves.
TEST(HistoryList, TheStockpileQuestionComesFirstAndCancelLeavesTheListOpen) {
  Installation site;
  site.Page("a.htm", "Page A");
  site.Page("b.htm", "Page B");
  User user(site, "ABC", 1);
  user.Go("D:\\a.htm");
  user.Go("D:\\b.htm");
  forms::HeadlessTerminal& terminal = user.t.terminal;
  bool asked = false, listOpen = false;
  auto chooseFirstAndAnswer = [&](int key) {
    asked = listOpen = false;
    terminal.Char(kCtrlH);
    terminal.Key(kKeyUp);
    terminal.Char(kAsciiEnter);
    terminal.Then([&] {
      int x = 0, y = 0;
      asked = terminal.Find("Add the current file to the Quorvane Stockpile?", x, y);
    });
    terminal.Char(key);
    terminal.Then([&] {
      int x = 0, y = 0;
      listOpen = terminal.Find("Open File", x, y);
      // The list closes by Cancel whenever it stayed open.
      if (listOpen) terminal.Char(kAsciiEscape);
    });
    user.t.Run();
  };
  chooseFirstAndAnswer(kAsciiEscape);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(listOpen);
  EXPECT_EQ(user.t->frmDUZMain->caption, "Page B");
  EXPECT_EQ(user.t->history.historyIndex, 2);
  EXPECT_TRUE(site.Records().empty());

  chooseFirstAndAnswer('n');
  EXPECT_TRUE(asked);
  EXPECT_FALSE(listOpen);
  EXPECT_EQ(user.t->frmDUZMain->caption, "Page A");
  EXPECT_TRUE(site.Records().empty());

  user.t->history.historyTarget = 2;
  MoveInHistory(*user.t, user.t->history.historyTarget);
  chooseFirstAndAnswer('y');
  EXPECT_TRUE(asked);
  EXPECT_FALSE(listOpen);
  EXPECT_EQ(user.t->frmDUZMain->caption, "Page A");
  ASSERT_EQ(site.Records().size(), 1u);
  EXPECT_EQ(site.Records()[0].sourcePath, "D:\\b.htm");
}

TEST(HistoryList, MovesLikeBackAndAheadAfterwards) {
  Site s;
  s.HistoryList({kKeyUp, kAsciiEnter});
  EXPECT_TRUE(s.n.t->frmDUZMain->mnu1Back->enabled);
  EXPECT_TRUE(s.n.t->frmDUZMain->mnu1Ahead->enabled);
  s.n.t.terminal.Alt('A');
  s.n.t.Run();
  EXPECT_EQ(s.Caption(), "Page C");
  EXPECT_EQ(s.n.t->page.topLine, 22);
  // The list now opens on C again, and Down from the last entry stays there.
  s.HistoryList({kKeyDown, kAsciiEnter});
  EXPECT_EQ(s.History().historyIndex, 3);
}

// A history longer than the list's fourteen rows opens scrolled to the page on screen.
TEST(HistoryList, ALongHistoryOpensAtThePageOnScreen) {
  Navigator n;
  for (int i = 1; i <= 30; ++i) {
    const std::string name = "p" + std::to_string(i) + ".htm";
    n.Page(name, "Page " + std::to_string(i));
    n.Go("D:\\" + name);
  }
  bool lastShown = false, firstShown = true;
  n.t.terminal.Char(kCtrlH);
  n.t.terminal.Then([&] {
    int x = 0, y = 0;
    lastShown = n.t.terminal.Find("Page 30", x, y);
    firstShown = n.t.terminal.Find("Page 1 ", x, y);
  });
  n.t.terminal.Char(kAsciiEnter);
  n.t.Run();
  EXPECT_TRUE(lastShown);
  EXPECT_FALSE(firstShown);
  EXPECT_EQ(n.t->history.historyIndex, 30);
}

TEST(HistoryList, AnEmptyHistorySaysSoAndDoesNotOpen) {
  Navigator n;
  n.t->settings.soundOn = 1;
  n.t.terminal.Char(kCtrlH);
  n.t.terminal.Char(kAsciiEnter);
  n.t.Run();
  EXPECT_TRUE(n.t.terminal.Saw("No page has been shown yet, so the history is empty."));
  EXPECT_FALSE(n.t.terminal.Saw("History"));
  EXPECT_EQ(n.t.terminal.BellCount(), 1);
  EXPECT_EQ(n.t->history.historyCount, 0);
}

// OK with no entry selected chooses nothing: the window stays open, and Cancel then closes
// it with nothing changed.
TEST(HistoryList, OkWithNothingSelectedDoesNothing) {
  Site s;
  const std::string before = s.n.Snapshot();
  SelectionWindow window(*s.n.t);
  window.Load();
  for (const char* title : {"Page A", "Page B", "Page C"}) window.lstHistory.AddItem(title);
  window.caption = kHistoryListCaption;
  window.lstHistory.visible = true;
  bool openAfterOk = false;
  s.n.t.terminal.Then([&] { s.n.t.terminal.ClickText("OK"); });
  s.n.t.terminal.Then([&] {
    int x = 0, y = 0;
    openAfterOk = s.n.t.terminal.Find("Cancel", x, y);
  });
  s.n.t.terminal.Char(kAsciiEscape);
  window.ShowModal();
  window.Unload();
  EXPECT_TRUE(openAfterOk);
  EXPECT_FALSE(window.Chosen());
  EXPECT_EQ(s.n.Snapshot(), before);
}

}  // namespace
