// Private files of the launch loop: written whole or not at all, never through a planted
// name, read back only while they are the user's own; and the trust in configuration files.

#include "platform/private_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "tests/support/test_support.h"

namespace {

using dos::Error;
using testing_support::ReadFileBytes;
using testing_support::TempDir;

// Reads the mode with lstat, so a symbolic link reports itself and not the file it points to. The
// mask 07777 keeps the set-id and sticky bits beside the nine permission bits. A name that is
// missing gives 0, because info starts out zeroed and the result of lstat is not checked.
int ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  lstat(path.c_str(), &info);
  return static_cast<int>(info.st_mode & 07777);
}

// Counts names of every kind, hidden ones included; only "." and ".." are passed over by the
// iterator. A scratch file left behind therefore raises the count whatever it is called.
std::size_t EntryCount(const std::filesystem::path& dir) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    (void)entry;
    ++count;
  }
  return count;
}

// Uses lchown, which changes a link itself and not its target. A failed ASSERT_EQ returns only
// from this helper: the test is marked as failed, but its remaining lines still run.
void GiveToOtherUser(const std::filesystem::path& path) {
  ASSERT_EQ(lchown(path.c_str(), testing_support::kOtherUser, testing_support::kOtherUser), 0);
}

// A macro and not a function, because GTEST_SKIP works by returning from the function it stands
// in. Used directly in a test body it ends that test; inside a helper it would end only the
// helper.
#define NEEDS_ROOT() \
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root"

TEST(PrivateFiles, AreWrittenWholeWithExactlyTheirMode) {
  TempDir dir;
  // The umask belongs to the whole process, so the old value is kept here and put back right after
  // the writes, before later tests can create files under it.
  const mode_t oldMask = umask(077);
  EXPECT_EQ(host::WritePrivateFile(dir.Str(), "qv$ABC.bat", "#!/bin/sh\ntrue\n", 0700),
            Error::None);
  EXPECT_EQ(host::WritePrivateFile(dir.Str(), "qv$ABC.POS", "CURPPF=x\r\n", 0600), Error::None);
  umask(oldMask);
  EXPECT_EQ(ReadFileBytes(dir.Path() / "qv$ABC.bat"), "#!/bin/sh\ntrue\n");
  EXPECT_EQ(ModeOf(dir.Path() / "qv$ABC.bat"), 0700);
  EXPECT_EQ(ModeOf(dir.Path() / "qv$ABC.POS"), 0600);
  // A second write replaces the first whole, and no scratch file stays behind.
  EXPECT_EQ(host::WritePrivateFile(dir.Str(), "qv$ABC.POS", "new", 0600), Error::None);
  EXPECT_EQ(ReadFileBytes(dir.Path() / "qv$ABC.POS"), "new");
  EXPECT_EQ(EntryCount(dir.Path()), 2u);
}

// Writing through the link would change victim.txt, so the test checks both sides: the victim
// still holds its bytes, and the name is now a regular file with the new content.
TEST(PrivateFiles, APlantedSymbolicLinkIsReplacedNotFollowed) {
  TempDir dir;
  dir.Write("victim.txt", "precious");
  std::filesystem::create_symlink(dir.Path() / "victim.txt", dir.Path() / "qv$ABC.bat");
  ASSERT_EQ(host::WritePrivateFile(dir.Str(), "qv$ABC.bat", "script", 0700), Error::None);
  EXPECT_EQ(ReadFileBytes(dir.Path() / "victim.txt"), "precious");
  EXPECT_FALSE(std::filesystem::is_symlink(dir.Path() / "qv$ABC.bat"));
  EXPECT_EQ(ReadFileBytes(dir.Path() / "qv$ABC.bat"), "script");
}

TEST(PrivateFiles, AFullDiskKeepsTheOldFileAndLeavesNoScratch) {
  TempDir dir;
  dir.Write("qv$ABC.POS", "old state");
  // A file size limit makes the write fail the way a full disk does.
  const int status = testing_support::StatusInChild([&] {
    // By default SIGXFSZ ends the process that exceeds its file size limit. Ignored, it lets the
    // write return an error, which is what the code under test has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // At most 16 bytes fit in a file and 100 are written, so the failure can come after a part has
    // already been stored. Soft and hard limit are both lowered, and an unprivileged process
    // cannot raise a hard limit again; the child process keeps this away from the other tests.
    rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    return host::WritePrivateFile(dir.Str(), "qv$ABC.POS", std::string(100, 'x'), 0600) ==
                   Error::DiskFull
               ? 0
               : 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFileBytes(dir.Path() / "qv$ABC.POS"), "old state");
  EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

// The two directories have the same foreign owner and are writable by everybody; they differ only
// in the sticky bit. With it, a user who owns neither the directory nor the entry cannot rename or
// remove that entry, so 01777 is accepted while 0777 is refused.
TEST(PrivateFiles, DirectoriesOthersCanRearrangeAreRefused) {
  NEEDS_ROOT();
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "shared");
  std::filesystem::create_directories(dir.Path() / "sticky");
  const auto shared = dir.Path() / "shared";
  const auto sticky = dir.Path() / "sticky";
  GiveToOtherUser(shared);
  GiveToOtherUser(sticky);
  chmod(shared.c_str(), 0777);
  chmod(sticky.c_str(), 01777);
  EXPECT_TRUE(host::DirectoryIsPrivate(dir.Str()));
  EXPECT_FALSE(host::DirectoryIsPrivate(shared.string()));
  EXPECT_TRUE(host::DirectoryIsPrivate(sticky.string()));
  EXPECT_FALSE(host::DirectoryIsPrivate((dir.Path() / "missing").string()));
  EXPECT_EQ(host::WritePrivateFile(shared.string(), "qv$ABC.bat", "x", 0700),
            Error::PermissionDenied);
  // The refusal must come without leaving anything in the directory, not even a scratch file.
  EXPECT_EQ(EntryCount(shared), 0u);
  EXPECT_EQ(host::WritePrivateFile(sticky.string(), "qv$ABC.bat", "x", 0700), Error::None);
}

TEST(PrivateFiles, AreReadBackOnlyWhileTheyAreTheUsersOwn) {
  TempDir dir;
  dir.Write("own.POS", "mine");
  dir.Write("elsewhere.POS", "not through a link");
  std::filesystem::create_symlink(dir.Path() / "elsewhere.POS", dir.Path() / "link.POS");
  // Opening a pipe for reading normally blocks until a writer appears, and none does here. The
  // test therefore also shows that the read comes back with an error instead of hanging.
  mkfifo((dir.Path() / "pipe.POS").c_str(), 0600);
  std::string bytes;
  EXPECT_EQ(host::ReadPrivateFile((dir.Path() / "own.POS").string(), bytes), Error::None);
  EXPECT_EQ(bytes, "mine");
  EXPECT_EQ(host::ReadPrivateFile((dir.Path() / "link.POS").string(), bytes),
            Error::PermissionDenied);
  EXPECT_EQ(host::ReadPrivateFile((dir.Path() / "pipe.POS").string(), bytes),
            Error::PermissionDenied);
  EXPECT_EQ(host::ReadPrivateFile((dir.Path() / "missing.POS").string(), bytes),
            Error::FileNotFound);
  // The first read left "mine" in bytes, so finding it empty shows that a failing read does not
  // leave old content for the caller to take as the file's.
  EXPECT_EQ(bytes, "");
  // This part comes last because it changes the owner of own.POS for good. It is a plain condition
  // and not a skip, so the checks above still count without root.
  if (geteuid() == 0) {
    GiveToOtherUser(dir.Path() / "own.POS");
    EXPECT_EQ(host::ReadPrivateFile((dir.Path() / "own.POS").string(), bytes),
              Error::PermissionDenied);
  }
}

TEST(PrivateFiles, RemovingAMissingFileIsNoError) {
  TempDir dir;
  dir.Write("target", "kept");
  std::filesystem::create_symlink(dir.Path() / "target", dir.Path() / "qv$ABC.bat");
  EXPECT_EQ(host::RemoveFileIfPresent((dir.Path() / "qv$ABC.bat").string()), Error::None);
  // symlink_status looks at the name itself. A plain exists() follows links and would answer for
  // the target.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.Path() / "qv$ABC.bat")));
  EXPECT_EQ(ReadFileBytes(dir.Path() / "target"), "kept");
  EXPECT_EQ(host::RemoveFileIfPresent((dir.Path() / "qv$ABC.bat").string()), Error::None);
}

// Reading by others does no harm to trust, writing does: 0644 passes, 0664 fails through the
// group's write bit, and 0606 fails through the write bit of everybody else.
TEST(PrivateFiles, ConfigurationFilesAreTrustedOnlyWhenNobodyElseCanWriteThem) {
  TempDir dir;
  struct Case {
    const char* name;
    int mode;
    host::FileTrust trust;
  } cases[] = {
      {"private.cfg", 0600, host::FileTrust::kTrusted},
      {"readable.cfg", 0644, host::FileTrust::kTrusted},
      {"group.cfg", 0664, host::FileTrust::kWritableByOthers},
      {"world.cfg", 0606, host::FileTrust::kWritableByOthers},
  };
  for (const Case& c : cases) {
    const auto path = dir.Write(c.name, "APPNAME1=x\r\n");
    // The mode is set after the file is written, so the umask has no part in it.
    chmod(path.c_str(), static_cast<mode_t>(c.mode));
    EXPECT_EQ(host::TrustOfFile(path.string()), c.trust) << c.name;
  }
  EXPECT_EQ(host::TrustOfFile((dir.Path() / "missing.cfg").string()), host::FileTrust::kMissing);
  if (geteuid() == 0) {
    const auto foreign = dir.Write("foreign.cfg", "APPNAME1=x\r\n");
    chmod(foreign.c_str(), 0644);
    GiveToOtherUser(foreign);
    // The mode 0644 was trusted for readable.cfg above, so only the changed owner can account for
    // this answer.
    EXPECT_EQ(host::TrustOfFile(foreign.string()), host::FileTrust::kOtherOwner);
  }
}

}  // namespace
