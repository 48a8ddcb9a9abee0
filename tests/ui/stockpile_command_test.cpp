// The stockpile through the main window: Stockpile Permanently (Ctrl+P) copies the page on
// screen at once whatever the mode, its item ticked only while it runs; in the asking mode a
// link or Back puts the question first, and Cancel keeps the page on screen.

#include <gtest/gtest.h>

#include "tests/support/stockpile_fixture.h"
#include "ui/main_window.h"

namespace {

constexpr int kCtrlP = 16;

void Deliver(User& user) {
  while (user.t.terminal.PendingEvents() > 0) user.t->forms->ProcessNextEvent();
}

TEST(StockpileCommand, CtrlPCopiesThePageOnScreenAndTicksItsItemOnlyWhileItRuns) {
  Installation site;
  site.Page("a.htm", "Page A");
  site.Page("b.htm", "Page B");
  User user(site, "ABC");
  user.Go("a.htm");
  user.t.terminal.Char(kCtrlP);
  Deliver(user);
  EXPECT_EQ(user.PageFile(), "D:\\PERM\\qvpf.1");
  ASSERT_EQ(site.Records().size(), 1u);
  EXPECT_EQ(site.Records()[0].sourcePath, "D:\\a.htm");
  EXPECT_FALSE(user.t->frmDUZMain->mnuFPerm->checked);

  // While the command says why it cannot copy, its item is ticked.
  user.Go(
      "\xB5"
      "D:\\");
  bool tickedMeanwhile = false;
  user.t.terminal.Char(kCtrlP);
  user.t.terminal.Then([&] { tickedMeanwhile = user.t->frmDUZMain->mnuFPerm->checked; });
  user.t.terminal.Char(forms::kAsciiEnter);
  Deliver(user);
  EXPECT_TRUE(user.t.terminal.Saw("A directory listing cannot be stockpiled."));
  EXPECT_TRUE(tickedMeanwhile);
  EXPECT_FALSE(user.t->frmDUZMain->mnuFPerm->checked);
  EXPECT_EQ(site.Records().size(), 1u);
}

TEST(StockpileQuestion, CancelKeepsThePageNoLeavesItUncopiedAndYesCopiesIt) {
  Installation site;
  site.root.Write("a.htm", "<HTML><TITLE>Page A</TITLE><BODY><A HREF=\"b.htm\">To B</A></BODY>");
  site.Page("b.htm", "Page B");
  User user(site, "ABC", 1);
  user.Go("a.htm");
  auto answer = [&](int key) {
    user.t.terminal.Then([&] {
      EXPECT_NE(user.t.terminal.AllText().find("Add the current file to the Quorvane Stockpile?"),
                std::string::npos);
    });
    user.t.terminal.Char(key);
    Deliver(user);
  };
  // A link followed, the question cancelled: the page stays.
  user.t.terminal.Key(forms::kKeyTab);
  user.t.terminal.Char(forms::kAsciiEnter);
  answer(forms::kAsciiEscape);
  EXPECT_EQ(user.t->page.pageTitle, "Page A");
  EXPECT_EQ(user.t->history.historyCount, 1);
  // Followed again, No: the next page without a copy.
  user.t.terminal.Char(forms::kAsciiEnter);
  answer('n');
  EXPECT_EQ(user.t->page.pageTitle, "Page B");
  EXPECT_FALSE(std::filesystem::exists(site.Perm("QVPF.LST")));
  // Back with the right button, Yes: page B is copied, then page A is shown.
  user.t.terminal.Click(10, 3, forms::kRightButton);
  answer('y');
  EXPECT_EQ(user.t->page.pageTitle, "Page A");
  ASSERT_EQ(site.Records().size(), 1u);
  EXPECT_EQ(site.Records()[0].sourcePath, "D:\\b.htm");
}

}  // namespace
