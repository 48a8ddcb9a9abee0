// Shell to DOS on the host: the shell chosen, the directory it starts in, and the signals
// the browser ignores while the shell runs and the shell does not.

#include "platform/shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;

std::string Script(const testing_support::TempDir& dir, const std::string& name,
                   const std::string& body, fs::perms perms = fs::perms::owner_all) {
  const fs::path path = dir.Write(name, "#!/bin/sh\n" + body);
  fs::permissions(path, perms);
  return path.string();
}

TEST(InteractiveShell, TheUsersShellWhenItIsAnExecutableElseTheCommandProcessor) {
  testing_support::TempDir dir;
  const std::string mine = Script(dir, "mine", "exit 0\n");
  const std::string plain = Script(dir, "plain", "exit 0\n", fs::perms::owner_read);
  struct Case {
    std::string shell, comspec, chosen;
  } cases[] = {
      {mine, "", mine},
      {"", mine, mine},
      {plain, mine, mine},         // not executable
      {"sh", "", "/bin/sh"},       // not an absolute path
      {dir.Str(), "", "/bin/sh"},  // a directory
      {"", "C:\\COMMAND.COM", "/bin/sh"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(host::InteractiveShell(c.shell, c.comspec), c.chosen) << c.shell << " " << c.comspec;
}

struct ShellRun : ::testing::Test {
  testing_support::TempDir dir;
  std::string report = (dir.Path() / "report").string();
  testing_support::RecordedClear clear{report};
};

// The shell asks the browser to stop with Ctrl+C and Ctrl+\ (as a user's keys reach every
// process of the terminal), and records where it ran and what it ignores.
TEST_F(ShellRun, ClearsThenRunsInTheDirectoryWithTheBrowserDeafToInterrupts) {
  fs::create_directory(dir.Path() / "pages");
  const std::string shell = Script(dir, "shell",
                                   "pwd >> '" + report +
                                       "'\n"
                                       "grep '^SigIgn:' /proc/$$/status >> '" +
                                       report +
                                       "'\n"
                                       "kill -INT $PPID; kill -QUIT $PPID\n"
                                       "exit 3\n");
  struct sigaction before {};
  sigaction(SIGINT, nullptr, &before);
  EXPECT_EQ(host::RunInteractiveShell(shell, (dir.Path() / "pages").string()), dos::Error::None);
  std::string text = ReadFileBytes(report);
  ASSERT_EQ(text.substr(0, 6), "clear\n");
  text.erase(0, 6);
  EXPECT_EQ(text.substr(0, text.find('\n')), (dir.Path() / "pages").string());
  // SigIgn is a hexadecimal mask, bit n - 1 for signal n: SIGINT and SIGQUIT are not ignored.
  const std::string mask = text.substr(text.find('\t') + 1);
  EXPECT_EQ(std::stoull(mask, nullptr, 16) & ((1ull << (SIGINT - 1)) | (1ull << (SIGQUIT - 1))),
            0u);
  struct sigaction after {};
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST_F(ShellRun, ADirectoryThatCannotBeEnteredLeavesTheBrowsersOwn) {
  const std::string shell = Script(dir, "shell", "pwd >> '" + report + "'\n");
  EXPECT_EQ(host::RunInteractiveShell(shell, (dir.Path() / "gone").string()), dos::Error::None);
  EXPECT_EQ(ReadFileBytes(report), "clear\n" + fs::current_path().string() + "\n");
}

TEST_F(ShellRun, AShellThatCannotStartSaysWhy) {
  EXPECT_EQ(host::RunInteractiveShell((dir.Path() / "none").string(), ""),
            dos::Error::FileNotFound);
  const std::string broken = (dir.Path() / "broken").string();
  dir.Write("broken", "#!/nonexistent/interpreter\n");
  fs::permissions(broken, fs::perms::owner_all);
  EXPECT_NE(host::RunInteractiveShell(broken, ""), dos::Error::None);
}

}  // namespace
