// Stockpile Permanently (Ctrl+P) through the main window's keys: the page on screen is copied
// at once whatever the mode, and the item carries its check mark only while it runs.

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

}  // namespace
