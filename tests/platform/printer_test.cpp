// The print command: what it receives, where its own output goes, and every way it can fail
// without taking the browser down.

#include "platform/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>

#include "tests/support/test_support.h"

namespace {

using printer::PrintJob;
using testing_support::ReadFileBytes;

// A print command that notes where its output and messages go, then keeps its input.
std::string RecordingCommand(const testing_support::TempDir& dir) {
  const auto script = dir.Write("print.sh",
                                "#!/bin/sh\n"
                                "out=$(readlink /proc/$$/fd/1)\n"
                                "err=$(readlink /proc/$$/fd/2)\n"
                                "printf '%s\\n%s\\n' \"$out\" \"$err\" > \"$1\"\n"
                                "cat >> \"$1\"\n"
                                "echo printed\n"
                                "echo warning >&2\n");
  chmod(script.c_str(), 0755);
  return script.string() + " " + (dir.Path() / "printout").string();
}

TEST(Printer, TheCommandGetsTheBytesAndItsOutputGoesNowhere) {
  testing_support::TempDir dir;
  std::unique_ptr<PrintJob> job = PrintJob::Start("  " + RecordingCommand(dir) + "  ");
  ASSERT_TRUE(job);
  std::string expected;
  for (int i = 0; i < 5000; ++i) {
    const std::string line = "Line " + std::to_string(i) + " \xe2\x94\x80\n";
    expected += line;
    EXPECT_TRUE(job->Write(line));
  }
  EXPECT_TRUE(job->Finish());
  EXPECT_EQ(ReadFileBytes(dir.Path() / "printout"), "/dev/null\n/dev/null\n" + expected);
}

TEST(Printer, ACommandThatCannotBeStartedGivesNoJob) {
  EXPECT_FALSE(PrintJob::Start("/nonexistent/lp -d office"));
  EXPECT_FALSE(PrintJob::Start("qv-no-such-print-command"));
}

TEST(Printer, FailuresOfTheCommandAreFailuresOfTheJob) {
  testing_support::TempDir dir;
  const auto failing = dir.Write("fail.sh", "#!/bin/sh\ncat > /dev/null\nexit 3\n");
  chmod(failing.c_str(), 0755);
  struct sigaction before {};
  sigaction(SIGPIPE, nullptr, &before);
  {
    // Exits at once: the writes meet a closed pipe and fail instead of raising SIGPIPE.
    std::unique_ptr<PrintJob> job = PrintJob::Start("true");
    ASSERT_TRUE(job);
    bool allArrived = true;
    const std::string piece(4096, 'x');
    for (int i = 0; i < 1024; ++i) allArrived = job->Write(piece) && allArrived;
    EXPECT_FALSE(allArrived);
    EXPECT_FALSE(job->Finish());
  }
  {
    // Reads everything and then reports an error.
    std::unique_ptr<PrintJob> job = PrintJob::Start(failing.string());
    ASSERT_TRUE(job);
    EXPECT_TRUE(job->Write("a line\n"));
    EXPECT_FALSE(job->Finish());
  }
  // The browser's own reaction to a broken pipe is back once the jobs are over.
  struct sigaction after {};
  sigaction(SIGPIPE, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
