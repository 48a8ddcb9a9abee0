#include "tests/support/test_support.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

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
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(const std::string& relative, const std::string& bytes) const {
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
  setenv("TMPDIR", dir_.Str().c_str(), 1);
}

ScratchTmpDir::~ScratchTmpDir() {
  if (hadValue_)
    setenv("TMPDIR", oldValue_.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

namespace {

constexpr uid_t kNobody = 65534;

bool BecomeNobody(const std::filesystem::path& owned) {
  std::error_code ignored;
  if (lchown(owned.c_str(), kNobody, kNobody) != 0) return false;
  for (auto& entry : std::filesystem::recursive_directory_iterator(owned, ignored))
    if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) return false;
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace

std::string RunUnprivileged(const std::filesystem::path& owned,
                            const std::function<std::string()>& body) {
  int result[2];
  if (pipe(result) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no child";
  if (child == 0) {
    close(result[0]);
    std::string text = geteuid() == 0 && !BecomeNobody(owned) ? "cannot become nobody" : body();
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t written = write(result[1], text.data() + done, text.size() - done);
      if (written <= 0) break;
      done += static_cast<std::size_t>(written);
    }
    _exit(0);
  }
  close(result[1]);
  std::string text;
  char piece[4096];
  for (ssize_t got; (got = read(result[0], piece, sizeof piece)) > 0;)
    text.append(piece, static_cast<std::size_t>(got));
  close(result[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return text + " (the child failed with status " + std::to_string(status) + ")";
  return text;
}

}  // namespace testing_support
