// Files that the users of an installation share: the lock that writers take turns under
// (also when the file is replaced while they wait), files made with exactly the mode asked
// whatever the umask, renames that never replace, and whole-file copies.

#include "platform/dos/shared_files.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/dos/file_table.h"
#include "platform/dos/locked_file.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using dos::Error;
using testing_support::ReadFileBytes;

// Returns permission, set-id and sticky bits of what the name leads to, or 0 if it cannot be
// examined.
unsigned ModeOf(const fs::path& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST(SharedFiles, ALockedFileMadeAnewHasExactlyTheModeAskedAndAnOldOneKeepsItsOwn) {
  testing_support::TempDir dir;
  // Under this umask a plain creation with 0666 would end up as 0600. Finding 0666 below shows
  // that the mode is set regardless of the mask.
  const mode_t before = umask(077);
  dos::FileTable files;
  const std::string index = (dir.Path() / "QVPF.LST").string();
  EXPECT_EQ(files.OpenLocked(1, index, 0666), Error::None);
  EXPECT_EQ(files.Write(1, "record"), Error::None);
  EXPECT_EQ(files.Close(1), Error::None);
  EXPECT_EQ(ModeOf(index), 0666u);
  // The file now differs from the mode asked for, so the second opening shows whether an existing
  // file is left alone. Its length of 6 shows that "record" was not truncated either.
  chmod(index.c_str(), 0644);
  EXPECT_EQ(files.OpenLocked(1, index, 0666), Error::None);
  EXPECT_EQ(files.Length(1), 6);
  files.Close(1);
  EXPECT_EQ(ModeOf(index), 0644u);
  umask(before);
  EXPECT_EQ(ReadFileBytes(index), "record");
}

TEST(SharedFiles, AWriterWaitsForTheLockAndThenWritesToTheFileTheNameHoldsNow) {
  testing_support::TempDir dir;
  const fs::path index = dir.Write("QVPF.LST", "old");
  // The pipe orders the two processes: the child sends one byte once it holds the lock, and the
  // parent blocks on reading it. Without this the parent could take the lock first and nothing
  // would be waited for.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  // Output still buffered would otherwise be copied into the child along with the rest of its
  // memory.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Another user holds the lock, puts a new file in place of the old one and lets go.
    int fd = -1;
    bool created = false;
    if (dos::OpenAndLock(index.string(), 0666, fd, created) != Error::None) std::_Exit(1);
    if (write(ready[1], "x", 1) != 1) std::_Exit(1);
    // Gives the parent time to start waiting for the lock on the old file before that file is
    // replaced.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    dir.Write("new", "new");
    // After the rename the name leads to a different file, while a descriptor opened earlier still
    // refers to the old one. A waiter that simply went on with its descriptor would write into a
    // file that no longer has a name.
    if (rename((dir.Path() / "new").c_str(), index.c_str()) != 0) std::_Exit(1);
    // Ending the process closes its descriptors and so releases the lock. _Exit also skips the
    // destructor of dir, which would otherwise clean up the directory under the parent.
    std::_Exit(0);
  }
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  dos::FileTable files;
  ASSERT_EQ(files.OpenLocked(1, index.string(), 0666), Error::None);
  // "old" and "new" are both three bytes long, so this does not tell them apart; the content check
  // at the end does. Position 4 is just past those three bytes, because positions start at 1.
  EXPECT_EQ(files.Length(1), 3);
  files.Seek(1, 4);
  files.Write(1, "+mine");
  EXPECT_EQ(files.Close(1), Error::None);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadFileBytes(index), "new+mine");
  close(ready[0]);
  close(ready[1]);
}

TEST(SharedFiles, ARenameThatMustNotReplaceLeavesATakenNameAlone) {
  testing_support::TempDir dir;
  const fs::path scratch = dir.Write(".qv-1", "mine");
  const fs::path taken = dir.Write("qvpf.1", "theirs");
  // A refused rename must leave both names in place, so the caller still has its scratch file and
  // can try another name, as the next rename does with qvpf.2.
  EXPECT_EQ(dos::RenameNoReplace(scratch.string(), taken.string()), Error::FileAlreadyExists);
  EXPECT_EQ(ReadFileBytes(taken), "theirs");
  EXPECT_EQ(ReadFileBytes(scratch), "mine");
  EXPECT_EQ(dos::RenameNoReplace(scratch.string(), (dir.Path() / "qvpf.2").string()), Error::None);
  EXPECT_EQ(ReadFileBytes(dir.Path() / "qvpf.2"), "mine");
  EXPECT_FALSE(fs::exists(scratch));
}

TEST(SharedFiles, AWholeCopyTakesEveryByteAndTheOriginalsTimeAndLeavesItsPosition) {
  testing_support::TempDir dir;
  std::string bytes;
  // More than one piece of the copy.
  for (int i = 0; bytes.size() < (3u << 20) + 17; ++i)
    bytes += "line " + std::to_string(i) + "\r\n";
  const fs::path page = dir.Write("page", bytes);
  // Moved 30 hours back so that the time of a freshly written copy cannot match by chance.
  fs::last_write_time(page, fs::last_write_time(page) - std::chrono::hours(30));
  dos::FileTable files;
  ASSERT_EQ(files.Open(1, page.string(), dos::OpenMode::BinaryRead), Error::None);
  files.Seek(1, 1000);
  std::string scratch;
  ASSERT_EQ(files.CreateScratch(2, dir.Str(), scratch), Error::None);
  EXPECT_EQ(fs::path(scratch).parent_path(), dir.Path());
  EXPECT_EQ(ModeOf(scratch), 0600u);
  // Read bits are added to those the scratch file has: 0600 with 0044 gives the 0644 checked at
  // the end.
  ASSERT_EQ(files.GrantReadAccess(2, dos::ReadAccess{0044, getgid()}), Error::None);
  ASSERT_EQ(files.CopyWhole(1, 2), Error::None);
  // The source must keep its position of 1000 even though the whole file was copied, while the
  // copy stands one past its last byte.
  EXPECT_EQ(files.Position(1), 1000);
  EXPECT_EQ(files.Position(2), static_cast<std::int64_t>(bytes.size()) + 1);
  EXPECT_EQ(files.Close(2), Error::None);
  files.Close(1);
  EXPECT_EQ(ReadFileBytes(scratch), bytes);
  EXPECT_EQ(fs::last_write_time(scratch), fs::last_write_time(page));
  EXPECT_EQ(ModeOf(scratch), 0644u);
}

// A read bit counts only if the same class may also search the folder. 0644 in 0750 gives 0040,
// because others lack the folder's execute bit; 0666 in 0711 gives 0044, because searching is
// enough and listing is not needed.
TEST(SharedFiles, WhoMayReadAFileBesidesItsOwnerDependsOnEveryDirectoryAbove) {
  struct Case {
    unsigned file;
    unsigned folder;
    unsigned bits;
  };
  const Case cases[] = {
      {0644, 0755, 0044}, {0640, 0755, 0040}, {0600, 0755, 0},    {0666, 0711, 0044},
      {0644, 0750, 0040}, {0644, 0700, 0},    {0604, 0701, 0004},
  };
  for (const Case& c : cases) {
    // The trace prints the modes in decimal, so 0644 shows up as 420.
    SCOPED_TRACE(std::to_string(c.file) + " in " + std::to_string(c.folder));
    testing_support::TempDir dir;
    // The directories above count as well, so the top one is opened to make the folder's mode
    // decide the result.
    fs::permissions(dir.Path(), fs::perms(0755));
    const fs::path file = dir.Write("docs/a.htm", "a");
    chmod(file.c_str(), c.file);
    chmod(file.parent_path().c_str(), c.folder);
    dos::ReadAccess access;
    EXPECT_EQ(dos::ReadAccessOf(file.string(), access), Error::None);
    EXPECT_EQ(access.bits, c.bits);
    chmod(file.parent_path().c_str(), 0755);
  }
}

}  // namespace
