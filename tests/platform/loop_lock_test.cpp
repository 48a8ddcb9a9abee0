// The launch loop's lock: one process tree per lock file, shared across exec by the
// descriptor it hands on, released when the last holder is gone.

#include "platform/loop_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/test_support.h"

namespace {

using host::LoopLock;
using testing_support::TempDir;

LoopLock::Result TakeLock(const std::string& path, std::unique_ptr<LoopLock>& lock,
                          int inherited = -1) {
  dos::Error error = dos::Error::None;
  return LoopLock::Take(path, inherited, lock, error);
}

// A child that execs `sleep`, keeping whatever descriptors are not closed on exec.
pid_t SleepingChild() {
  const pid_t child = fork();
  if (child == 0) {
    execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

void EndChild(pid_t child) {
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

TEST(LoopLock, OneHolderAtATime) {
  TempDir dir;
  const std::string path = (dir.Path() / "QV0ABC.LCK").string();
  std::unique_ptr<LoopLock> first;
  ASSERT_EQ(TakeLock(path, first), LoopLock::Result::kTaken);
  EXPECT_GE(first->Descriptor(), 3);
  EXPECT_LE(first->Descriptor(), 9);
  EXPECT_NE(fcntl(first->Descriptor(), F_GETFD) & FD_CLOEXEC, 0);
  // Another opening of the file, even in this process, is refused while it is held.
  std::unique_ptr<LoopLock> second;
  EXPECT_EQ(TakeLock(path, second), LoopLock::Result::kHeldElsewhere);
  EXPECT_EQ(second, nullptr);
  first.reset();
  EXPECT_EQ(TakeLock(path, second), LoopLock::Result::kTaken);
}

TEST(LoopLock, AnInheritedDescriptorSharesTheLock) {
  TempDir dir;
  const std::string path = (dir.Path() / "QV0ABC.LCK").string();
  std::unique_ptr<LoopLock> holder;
  ASSERT_EQ(TakeLock(path, holder), LoopLock::Result::kTaken);
  const int shared = dup(holder->Descriptor());
  std::unique_ptr<LoopLock> heir;
  EXPECT_EQ(TakeLock(path, heir, shared), LoopLock::Result::kTaken);
  ASSERT_NE(heir, nullptr);
  EXPECT_EQ(heir->Descriptor(), shared);
  // A descriptor of some other file is not taken for the lock's.
  const auto other = dir.Write("other", "");
  const int unrelated = open(other.c_str(), O_RDWR);
  std::unique_ptr<LoopLock> impostor;
  EXPECT_EQ(TakeLock(path, impostor, unrelated), LoopLock::Result::kHeldElsewhere);
  close(unrelated);
}

TEST(LoopLock, APlantedSymbolicLinkIsNoLockFile) {
  TempDir dir;
  dir.Write("target", "");
  std::filesystem::create_symlink(dir.Path() / "target", dir.Path() / "QV0ABC.LCK");
  std::unique_ptr<LoopLock> lock;
  dos::Error error = dos::Error::None;
  EXPECT_EQ(LoopLock::Take((dir.Path() / "QV0ABC.LCK").string(), -1, lock, error),
            LoopLock::Result::kFailed);
  EXPECT_NE(error, dos::Error::None);
}

// Another account that starts with the same initials meets a lock file it may not open:
// the initials are the first account's, whether its run holds the lock or has ended.
TEST(LoopLock, AnotherAccountsLockFileIsNotTheirs) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to run a child as another account";
  TempDir dir;
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
  // The lock file stays root's: the other account is given only an empty folder.
  std::filesystem::create_directory(dir.Path() / "other");
  const std::string path = (dir.Path() / "QV0ABC.LCK").string();
  std::unique_ptr<LoopLock> holder;
  ASSERT_EQ(TakeLock(path, holder), LoopLock::Result::kTaken);
  for (bool held : {true, false}) {
    if (!held) holder.reset();
    testing_support::RunAsUnprivilegedUser(dir.Path() / "other", [&] {
      std::unique_ptr<LoopLock> other;
      EXPECT_EQ(TakeLock(path, other), LoopLock::Result::kOtherAccount) << "held " << held;
    });
  }
}

// The plain start hands the descriptor over by exec: the new program holds the lock after
// the starter's own copy is gone, and only until it ends. Without KeepAcrossExec the lock
// stays behind.
TEST(LoopLock, IsHeldAcrossExecOnlyWhenKept) {
  TempDir dir;
  const std::string path = (dir.Path() / "QV0ABC.LCK").string();
  for (bool keep : {true, false}) {
    std::unique_ptr<LoopLock> lock;
    ASSERT_EQ(TakeLock(path, lock), LoopLock::Result::kTaken);
    ASSERT_EQ(lock->KeepAcrossExec(keep), dos::Error::None);
    const pid_t child = SleepingChild();
    // The child has certainly reached exec once /proc shows the new program.
    for (int i = 0; i < 500; ++i) {
      std::error_code error;
      const auto exe =
          std::filesystem::read_symlink("/proc/" + std::to_string(child) + "/exe", error);
      if (!error && exe.filename() == "sleep") break;
      usleep(2000);
    }
    lock.reset();
    std::unique_ptr<LoopLock> other;
    EXPECT_EQ(TakeLock(path, other),
              keep ? LoopLock::Result::kHeldElsewhere : LoopLock::Result::kTaken)
        << "keep " << keep;
    other.reset();
    EndChild(child);
    EXPECT_EQ(TakeLock(path, other), LoopLock::Result::kTaken);
  }
}

}  // namespace
