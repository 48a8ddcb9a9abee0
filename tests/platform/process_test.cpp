// Handing the process over to the command processor, and ending it with an exact code.

#include "platform/process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/test_support.h"

namespace {

using testing_support::StatusInChild;
using testing_support::TempDir;

// A usable value must be a path to an executable regular file. The bare name "sh" is not looked
// up, and a directory does not count although its execute bits are normally set. The cases that
// fail these checks fall back to /bin/sh.
TEST(Process, TheCommandProcessorIsComspecOnlyWhenItIsAnExecutablePath) {
  TempDir dir;
  const auto script = dir.Write("shell", "#!/bin/sh\n");
  chmod(script.c_str(), 0755);
  const auto plain = dir.Write("plain", "");
  struct Case {
    std::string comspec;
    std::string processor;
  } cases[] = {
      {"", "/bin/sh"},
      {"C:\\COMMAND.COM", "/bin/sh"},
      {"sh", "/bin/sh"},
      {script.string(), script.string()},
      {plain.string(), "/bin/sh"},
      {dir.Str(), "/bin/sh"},
      {(dir.Path() / "missing").string(), "/bin/sh"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(host::CommandProcessor(c.comspec), c.processor) << c.comspec;
}

// When the replacement succeeds, the lambda never continues: the status 7 comes from the shell
// that took over the child process. The return of 1 is reached only if the call fails.
TEST(Process, ReplaceProcessRunsTheProgramInPlace) {
  EXPECT_EQ(StatusInChild([] {
              host::ReplaceProcess("/bin/sh", {"sh", "-c", "exit 7"});
              return 1;
            }),
            7);
}

TEST(Process, AFailedReplacementReturnsItsReason) {
  TempDir dir;
  // Executable, but neither a program nor a script with a "#!" line.
  const auto garbage = dir.Write("garbage", std::string("\x01\x02\x03\x04", 4));
  chmod(garbage.c_str(), 0755);
  EXPECT_EQ(StatusInChild([&] {
              const dos::Error error = host::ReplaceProcess(garbage.string(), {"garbage"});
              return error == dos::Error::None ? 1 : 3;
            }),
            3);
  EXPECT_EQ(StatusInChild([&] {
              host::ReplaceProcess((dir.Path() / "missing").string(), {"missing"});
              return 4;
            }),
            4);
}

// The return type is spelled out because the lambda has no return statement from which int could
// be deduced.
TEST(Process, ExitNowEndsWithExactlyTheCode) {
  EXPECT_EQ(StatusInChild([]() -> int { host::ExitNow(105); }), 105);
}

}  // namespace
