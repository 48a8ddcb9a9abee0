// Shell to DOS from the File menu: the windows step aside while the user's shell runs in
// the page's directory, and come back drawn afresh.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/forms/keys.h"
#include "tests/support/navigation_fixture.h"
#include "tests/support/test_support.h"
#include "ui/main_window.h"

namespace {

namespace fs = std::filesystem;

// The members are built in order and depend on each other: report needs the directory inside n,
// and clear needs report. Reordering them would use a member before it exists.
struct ShellCommand : ::testing::Test {
  ShellCommand() {
    n.Page("docs/a.htm", "Page A");
    n.Go("D:\\docs\\a.htm");
  }
  // This only prepares the script and queues the menu keys; nothing starts until the test calls
  // Run(), so a test can still change the script in between.
  void Shell(const std::string& body) {
    const fs::path script = n.t.dir.Write("shell.sh", "#!/bin/sh\n" + body);
    fs::permissions(script, fs::perms::owner_all);
    n.t->environment.shell = script.string();
    n.t.terminal.Alt('F');
    n.t.terminal.Type("d");  // Shell to &DOS
  }
  Navigator n;
  fs::path report = n.t.dir.Path() / "report";
  testing_support::RecordedClear clear{report};
};

TEST_F(ShellCommand, TheShellRunsInThePagesDirectoryAndTheWindowsComeBack) {
  // The script appends with >> because the screen clearing is recorded in the same file. The
  // expected text thus also proves the order: clear first, then the shell.
  Shell("pwd >> '" + report.string() + "'\n");
  const int draws = n.t.terminal.DrawCount();
  n.t.Run();
  EXPECT_EQ(testing_support::ReadFileBytes(report),
            "clear\n" + (n.t.dir.Path() / "docs").string() + "\n");
  EXPECT_FALSE(n.t.terminal.Suspended());
  EXPECT_GT(n.t.terminal.DrawCount(), draws);
  EXPECT_EQ(n.t.Row(1).substr(0, 6), "Page A");
  EXPECT_EQ(n.t->history.historyCount, 1);
}

TEST_F(ShellCommand, AShellThatCannotStartSaysSo) {
  Shell("");
  // The file stays executable from Shell(), so the start fails on the missing interpreter and not
  // on permissions.
  n.t.dir.Write("shell.sh", "#!/nonexistent/interpreter\n");
  n.t.terminal.Char(forms::kAsciiEnter);  // OK
  n.t.Run();
  EXPECT_TRUE(n.t.terminal.Saw("shell.sh could not be started: File not found"));
  EXPECT_FALSE(n.t.terminal.Suspended());
  EXPECT_EQ(n.t.Row(1).substr(0, 6), "Page A");
}

}  // namespace
