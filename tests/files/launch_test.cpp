// LaunchApplication: exit code 105 only with both the launch script and the position file
// whole; every refusal and failure before anything is run, with the page left as it was.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/program_exit.h"
#include "files/browse.h"
#include "files/position_file.h"
#include "tests/files/launch_fixture.h"

namespace {

using testing_support::ReadFileBytes;

int ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  lstat(path.c_str(), &info);
  return static_cast<int>(info.st_mode & 07777);
}

struct Launch : ::testing::Test {
  Launch() {
    t.b->page.pageFile = t.Dos("TEMP") + "\\qv$ABC.1";
    HistoryState& h = t.b->history;
    h.historyCount = h.historyIndex = 1;
    h.historyFile.Append(t.Dos("site") + "\\index.htm");
    h.historyTitle.Append("Index");
    h.historyTop.Append(5);
    h.historyLink.Append(2);
    t.Register("Viewer", "/usr/bin/viewer --page 1", ".PDF");
    document = t.SiteFile("manual.pdf");
  }

  // Launches the document with the registered viewer; the exit code, -1 when it returned
  // (and `returned` what it returned).
  int Run(LaunchRequest launch = {}) {
    if (launch.command.empty()) launch = {"/usr/bin/viewer --page 1", document, 1};
    try {
      returned = LaunchApplication(*t.b, launch);
      return -1;
    } catch (const ProgramExit& exit) {
      return exit.code;
    }
  }

  std::string ScriptLine() const {
    return "/usr/bin/viewer --page 1 '" + t.Host("site") + "/manual.pdf'";
  }

  LaunchBrowser t;
  std::string document;
  bool returned = false;
};

TEST_F(Launch, WritesBothFilesAndEndsWithCode105) {
  EXPECT_EQ(Run(), 105);
  EXPECT_EQ(ReadFileBytes(t.Host("TEMP/qv$ABC.bat")), "#!/bin/sh\n" + ScriptLine() + "\n");
  EXPECT_EQ(ModeOf(t.Host("TEMP/qv$ABC.bat")), 0700);
  EXPECT_EQ(ReadFileBytes(t.Host("TEMP/qv$ABC.POS")), PositionFileText(*t.b));
  EXPECT_EQ(ModeOf(t.Host("TEMP/qv$ABC.POS")), 0600);
}

// The wrapped run's files live in the wrapper's own directory, wherever tempDir now points.
TEST_F(Launch, TheLoopsDirectoryServesWhateverTheTemporaryDirectoryBecame) {
  std::filesystem::create_directory(t.dir.Path() / "OTHER");
  t.b->storage.tempDir = t.Dos("OTHER");
  EXPECT_EQ(Run(), 105);
  EXPECT_TRUE(t.Exists("TEMP/qv$ABC.bat"));
  EXPECT_TRUE(t.Exists("TEMP/qv$ABC.POS"));
  EXPECT_FALSE(t.Exists("OTHER/qv$ABC.bat"));
}

// Without the loop nothing is written at all: not even the old script is touched.
TEST_F(Launch, WithoutTheLoopItSaysSoAndTheFileIsShown) {
  struct Case {
    int launchMode;
    const char* message;
  } cases[] = {
      {-99, "Can't use it in the programming environment"},
      {0, "The launching feature was not loaded"},
  };
  for (const Case& c : cases) {
    t.dir.Write("TEMP/qv$ABC.bat", "old");
    t.b->storage.launchMode = c.launchMode;
    t.terminal.Char(13);
    EXPECT_EQ(Run(), -1);
    EXPECT_TRUE(returned);
    EXPECT_TRUE(t.terminal.Saw(c.message)) << c.message;
    EXPECT_EQ(ReadFileBytes(t.Host("TEMP/qv$ABC.bat")), "old");
    EXPECT_FALSE(t.Exists("TEMP/qv$ABC.POS"));
  }
}

// A full disk leaves neither the old script nor a piece of the new files: the wrapper
// could run nothing stale even if it were asked to.
TEST_F(Launch, AFullDiskKeepsThePageAndLeavesNothingToRun) {
  t.dir.Write("TEMP/qv$ABC.bat", "#!/bin/sh\necho previous application\n");
  // A limit that stops the script, and one the script fits but the position file does not.
  const rlim_t scriptSize = ("#!/bin/sh\n" + ScriptLine() + "\n").size();
  ASSERT_GT(PositionFileText(*t.b).size(), scriptSize);
  for (rlim_t limit : {rlim_t{8}, scriptSize}) {
    const int status = testing_support::StatusInChild([&] {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit small{limit, limit};
      setrlimit(RLIMIT_FSIZE, &small);
      t.terminal.Char(13);
      return Run() == -1 && !returned && t.terminal.Saw("The launch cannot be prepared") ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << limit;
    EXPECT_FALSE(t.Exists("TEMP/qv$ABC.bat")) << limit;
    EXPECT_FALSE(t.Exists("TEMP/qv$ABC.POS")) << limit;
    std::size_t left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(t.Host("TEMP"))) {
      (void)entry;
      ++left;
    }
    EXPECT_EQ(left, 0u) << limit;
  }
}

TEST_F(Launch, APlantedLinkIsReplacedAndWhatItPointsAtIsKept) {
  t.dir.Write("precious", "keep me");
  std::filesystem::create_symlink(t.dir.Path() / "precious", t.Host("TEMP/qv$ABC.bat"));
  std::filesystem::create_symlink(t.dir.Path() / "precious", t.Host("TEMP/qv$ABC.POS"));
  EXPECT_EQ(Run(), 105);
  EXPECT_EQ(ReadFileBytes(t.dir.Path() / "precious"), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(t.Host("TEMP/qv$ABC.bat")));
  EXPECT_FALSE(std::filesystem::is_symlink(t.Host("TEMP/qv$ABC.POS")));
}

TEST_F(Launch, ADirectoryOthersCanRearrangeIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a directory to another user needs root";
  ASSERT_EQ(chown(t.Host("TEMP").c_str(), testing_support::kOtherUser, 0), 0);
  chmod(t.Host("TEMP").c_str(), 0777);
  t.terminal.Char(13);
  EXPECT_EQ(Run(), -1);
  EXPECT_FALSE(returned);
  EXPECT_TRUE(t.terminal.Saw("can be changed by other users"));
  EXPECT_FALSE(t.Exists("TEMP/qv$ABC.bat"));
}

// Commands read from a configuration file another user could have written are not run;
// an application the user registered in this run is.
TEST_F(Launch, CommandsFromAFileOthersCanWriteAreNotRun) {
  struct Case {
    host::FileTrust trust;
    const char* why;
  } cases[] = {
      {host::FileTrust::kWritableByOthers, "which other users can change"},
      {host::FileTrust::kOtherOwner, "which belongs to another user"},
  };
  for (const Case& c : cases) {
    t.b->launch.registryFile = "C:\\SHARED\\qv-ABC.cfg";
    t.b->launch.registryFileCount = 1;
    t.b->launch.registryTrust = c.trust;
    t.terminal.Char(13);
    EXPECT_EQ(Run(), -1);
    EXPECT_FALSE(returned);
    EXPECT_TRUE(t.terminal.Saw(std::string("Viewer is not started: its command comes from "
                                           "C:\\SHARED\\qv-ABC.cfg, ") +
                               c.why + "."));
    EXPECT_FALSE(t.Exists("TEMP/qv$ABC.bat"));
  }
  t.Register("Mine", "/usr/bin/mine", ".PDF");
  EXPECT_EQ(Run({"/usr/bin/mine", document, 2}), 105);
}

}  // namespace
