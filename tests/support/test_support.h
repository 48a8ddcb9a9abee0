#pragma once
// Shared helpers for the tests: temporary directories that clean up after themselves, and
// small file helpers.

#include <filesystem>
#include <functional>
#include <string>

namespace testing_support {

// A fresh directory under the system's temporary directory, removed with its contents.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string Str() const { return path_.string(); }
  // Writes a file (creating folders on the way); returns its path.
  std::filesystem::path Write(const std::string& relative, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

// A fresh directory that TMPDIR names while the object lives (the dump commands write their
// scratch page file there); the previous value comes back afterwards.
class ScratchTmpDir {
 public:
  ScratchTmpDir();
  ~ScratchTmpDir();
  ScratchTmpDir(const ScratchTmpDir&) = delete;
  ScratchTmpDir& operator=(const ScratchTmpDir&) = delete;

  const std::filesystem::path& Path() const { return dir_.Path(); }

 private:
  TempDir dir_;
  bool hadValue_ = false;
  std::string oldValue_;
};

// A `clear` of the tests' own, first on PATH while the object lives: Shell to DOS runs it
// before the shell, and it appends "clear" to `report` instead of clearing the screen of
// whoever runs the tests.
class RecordedClear {
 public:
  explicit RecordedClear(const std::filesystem::path& report);
  ~RecordedClear();
  RecordedClear(const RecordedClear&) = delete;
  RecordedClear& operator=(const RecordedClear&) = delete;

 private:
  TempDir bin_;
  std::string oldPath_;
};

std::string ReadFileBytes(const std::filesystem::path& path);

// Runs `body` in a child process (a fork of the test) and returns its exit status: what
// `body` returned, 128 + the signal when a signal ended it. For what must not happen in the
// test process itself: replacing the program, ending it, dropping privileges.
int StatusInChild(const std::function<int()>& body);

// The user id that stands for another user (nobody).
inline constexpr unsigned kOtherUser = 65534;

// Runs `body` in a child process as a user without privileges, so that a test of a refused
// write means the same as root (CI) as it does for a user: as root the child takes the uid
// and gid of "nobody" (65534), after `tree` has been given to that user so the test can still
// reach its own files. The body's failed expectations are reported by the child; the parent
// fails when the child did.
void RunAsUnprivilegedUser(const std::filesystem::path& tree, const std::function<void()>& body);

}  // namespace testing_support
