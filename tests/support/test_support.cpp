/*
 * Lets tests change directories, environment variables and process state without keeping the
 * change. ScratchTmpDir and RecordedClear each own a TempDir and restore their variable on
 * destruction; the environment belongs to the whole process, so overlapping objects must end in
 * reverse order. The two child runners fork and bring the outcome back through the exit status.
 */
#include "tests/support/test_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
  std::random_device random;
  auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("qvtest-" + std::to_string(random()));
    // False means the name is already taken, so another number is tried; other errors throw.
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary directory");
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Tests may take away write rights to test failures; give them back before removal.
  for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(const std::string& relative, const std::string& bytes) const {
  // The name must be relative, since an absolute one would replace path_ altogether.
  auto path = path_ / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return path;
}

ScratchTmpDir::ScratchTmpDir() {
  if (const char* old = std::getenv("TMPDIR")) {
    hadValue_ = true;
    oldValue_ = old;
  }
  // dir_ was made before this, so it lies under the previous temporary directory; a TempDir made
  // from now on lies inside dir_.
  setenv("TMPDIR", dir_.Str().c_str(), 1);
}

ScratchTmpDir::~ScratchTmpDir() {
  if (hadValue_)
    setenv("TMPDIR", oldValue_.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

RecordedClear::RecordedClear(const std::filesystem::path& report) {
  // The shell sees the report path in single quotes, so spaces are fine but the path must not
  // contain a single quote.
  const std::filesystem::path clear =
      bin_.Write("clear", "#!/bin/sh\necho clear >> '" + report.string() + "'\n");
  std::filesystem::permissions(clear, std::filesystem::perms::owner_all);
  const char* path = std::getenv("PATH");
  oldPath_ = path ? path : "";
  setenv("PATH", (bin_.Str() + ":" + oldPath_).c_str(), 1);
}

RecordedClear::~RecordedClear() {
  setenv("PATH", oldPath_.c_str(), 1);
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

int StatusInChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    // Stays 99 when the body throws, so no exception unwinds into the child's copy of the test
    // runner.
    int code = 99;
    try {
      code = body();
    } catch (...) {
    }
    // _exit does not flush stdio, so a body that prints must flush its own output.
    _exit(code);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for the child");
  }
  // A child ended by signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

namespace {

constexpr uid_t kNobody = 65534;

void GiveTreeTo(const std::filesystem::path& tree, uid_t user) {
  std::error_code ignored;
  // lchown changes a symbolic link itself and not the file it points to.
  lchown(tree.c_str(), user, user);
  for (auto& entry : std::filesystem::recursive_directory_iterator(tree, ignored))
    lchown(entry.path().c_str(), user, user);
}

}  // namespace

void RunAsUnprivilegedUser(const std::filesystem::path& tree, const std::function<void()>& body) {
  const bool root = geteuid() == 0;
  if (root) GiveTreeTo(tree, kNobody);
  // Otherwise output still buffered would be copied by the fork and printed twice.
  std::fflush(nullptr);
  pid_t child = fork();
  ASSERT_GE(child, 0) << "fork failed";
  if (child == 0) {
    // The group goes first, because after setuid the process may no longer change it. Status 2
    // keeps this failure apart from a failed expectation, which gives 1.
    if (root && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(2);
    body();
    std::fflush(nullptr);
    // _Exit: the child must not run the parent's exit handlers (the test runner's, the
    // sanitizers' leak check of memory the parent owns).
    std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Comes before the assertions, since a failing ASSERT returns at once.
  if (root) GiveTreeTo(tree, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged case did not end normally";
  EXPECT_NE(WEXITSTATUS(status), 2) << "the unprivileged user could not be taken";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged case failed (its messages are above)";
}

}  // namespace testing_support
