// Rewriting a kept file: through a scratch file and a rename under the file's lock, with the
// old file left whole on every failure, and writers at the same moment taking turns.

#include "platform/dos/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using dos::Error;
using testing_support::ReadFileBytes;
using testing_support::RunAsUnprivilegedUser;

// Builds a rewrite that ignores the current content and supplies fixed bytes. They are captured by
// copy, so the callback stays valid after the argument of this function is gone.
dos::Rewrite Giving(std::string bytes) {
  return [bytes](const std::string&, std::string& replacement) {
    replacement = bytes;
    return Error::None;
  };
}

// Follows links, and gives 0 for a name that cannot be examined, since info starts out zeroed.
unsigned ModeOf(const fs::path& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// The empty braces make a default directory_iterator, which is the end of the range. Hidden names
// are counted too, so a leftover scratch file shows.
int EntryCount(const fs::path& directory) {
  return static_cast<int>(std::distance(fs::directory_iterator(directory), {}));
}

TEST(ReplaceFile, ReplacesTheBytesAndKeepsTheModeOfTheOldFile) {
  testing_support::TempDir dir;
  const fs::path path = dir.Write("qv-AB.cfg", "old\r\n");
  chmod(path.c_str(), 0640);
  std::string seen;
  // The callback gets the present bytes and builds the new ones from them, which makes an append
  // possible. The mode 0600 passed at the end applies to new files only: the old file's 0640 has
  // to survive.
  const Error error = dos::ReplaceHostFile(
      path.string(),
      [&seen](const std::string& current, std::string& replacement) {
        seen = current;
        replacement = current + "new\r\n";
        return Error::None;
      },
      0600);
  EXPECT_EQ(error, Error::None);
  EXPECT_EQ(seen, "old\r\n");
  EXPECT_EQ(ReadFileBytes(path), "old\r\nnew\r\n");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(EntryCount(dir.Path()), 1);  // no scratch file stays behind
}

TEST(ReplaceFile, ANewFileGetsTheModeAsked) {
  testing_support::TempDir dir;
  const fs::path path = dir.Path() / "QVDIR.CFG";
  EXPECT_EQ(dos::ReplaceHostFile(path.string(), Giving("TEMPDIR=C:\\T\r\n"), 0644), Error::None);
  EXPECT_EQ(ReadFileBytes(path), "TEMPDIR=C:\\T\r\n");
  EXPECT_EQ(ModeOf(path), 0644u);
}

TEST(ReplaceFile, AFailedRewriteLeavesEverythingAsItWas) {
  testing_support::TempDir dir;
  const fs::path kept = dir.Write("kept.cfg", "precious\r\n");
  // Fills in a replacement and still reports an error. The error has to win: "half" must not reach
  // the file, and the same error code must come back to the caller.
  auto failing = [](const std::string&, std::string& replacement) {
    replacement = "half";
    return Error::DiskFull;
  };
  EXPECT_EQ(dos::ReplaceHostFile(kept.string(), failing, 0600), Error::DiskFull);
  EXPECT_EQ(ReadFileBytes(kept), "precious\r\n");
  // A file that was not there is not left behind, empty, by the failure.
  EXPECT_EQ(dos::ReplaceHostFile((dir.Path() / "new.cfg").string(), failing, 0600),
            Error::DiskFull);
  EXPECT_FALSE(fs::exists(dir.Path() / "new.cfg"));
  EXPECT_EQ(EntryCount(dir.Path()), 1);
  // A directory is no file to replace.
  fs::create_directory(dir.Path() / "folder");
  EXPECT_EQ(dos::ReplaceHostFile((dir.Path() / "folder").string(), Giving("x"), 0600),
            Error::PathFileAccessError);
}

// Permission bits do not hold root back, so the checks run as an unprivileged user. The content is
// compared afterwards, outside that block.
TEST(ReplaceFile, ReadOnlyDirectoriesAndFilesAreRefusedAndKeepTheOldBytes) {
  testing_support::TempDir dir;
  const fs::path locked = dir.Write("locked/qv-AB.cfg", "BGCOLOR=1\r\n");
  const fs::path readOnly = dir.Write("open/QVDIR.CFG", "TEMPDIR=C:\\T\r\n");
  RunAsUnprivilegedUser(dir.Path(), [&] {
    chmod(locked.parent_path().c_str(), 0555);
    chmod(readOnly.c_str(), 0444);
    // With mode 0555 on the directory, no scratch file can be created beside the old one and no
    // rename can take place there.
    EXPECT_EQ(dos::ReplaceHostFile(locked.string(), Giving("BGCOLOR=2\r\n"), 0600),
              Error::PermissionDenied);
    // A rename needs write permission on the directory only, so it could replace even a file with
    // mode 0444. The refusal therefore has to come from looking at the file's own permissions.
    EXPECT_EQ(dos::ReplaceHostFile(readOnly.string(), Giving("x"), 0644), Error::PermissionDenied);
    EXPECT_EQ(EntryCount(locked.parent_path()), 1);
    EXPECT_EQ(EntryCount(readOnly.parent_path()), 1);
  });
  EXPECT_EQ(ReadFileBytes(locked), "BGCOLOR=1\r\n");
  EXPECT_EQ(ReadFileBytes(readOnly), "TEMPDIR=C:\\T\r\n");
}

// Several programs add a line each, many times, at the same moment: none loses another's.
TEST(ReplaceFile, WritersAtTheSameMomentTakeTurns) {
  testing_support::TempDir dir;
  const std::string path = (dir.Path() / "shared.cfg").string();
  // Four writers with 25 rounds each add 100 lines of two bytes, so the file must end at 200
  // bytes.
  constexpr int kWriters = 4, kRounds = 25;
  std::vector<pid_t> children;
  for (int writer = 0; writer < kWriters; ++writer) {
    const pid_t child = fork();
    if (child == 0) {
      for (int round = 0; round < kRounds; ++round) {
        // Adds to the content handed in. If two writers were given the same current bytes, the
        // later rename would drop the other's line and the final size would be too small.
        auto addLine = [](const std::string& current, std::string& replacement) {
          replacement = current + "x\n";
          return Error::None;
        };
        // _exit ends the child without running destructors. The child holds a copy of dir, and its
        // cleanup must not remove the directory the others are still using.
        if (dos::ReplaceHostFile(path, addLine, 0600) != Error::None) _exit(1);
      }
      _exit(0);
    }
    children.push_back(child);
  }
  // All children are waited for before the size is checked, since a writer still running would
  // make the result too short.
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(ReadFileBytes(path).size(), static_cast<std::size_t>(kWriters * kRounds * 2));
  EXPECT_EQ(EntryCount(dir.Path()), 1);
}

}  // namespace
