/*
 * Changes a file by renaming a finished copy over it. ReplaceHostFile takes the lock, reads the
 * current bytes, hands them to the caller's rewrite and passes the result to PutInPlace, which
 * takes no lock itself. The first failure is kept in `error`, which stops the remaining work and
 * leads to the clean-up.
 */
#include "platform/dos/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/host_directory.h"
#include "platform/dos/locked_file.h"

namespace dos {
namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

// Reads by explicit offset, so the descriptor's own position neither matters nor moves.
Error ReadAll(int fd, std::string& bytes) {
  bytes.clear();
  char piece[65536];
  for (off_t at = 0;;) {
    const ssize_t got = pread(fd, piece, sizeof piece, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ErrorFromErrno(errno);
    if (got == 0) return Error::None;
    bytes.append(piece, static_cast<std::size_t>(got));
    at += got;
  }
}

Error WriteAll(int fd, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    // A short write is continued from `done`; a result of 0 counts as a full disk, since repeating
    // it might never end.
    if (written <= 0) return written < 0 ? ErrorFromErrno(errno) : Error::DiskFull;
    done += static_cast<std::size_t>(written);
  }
  return Error::None;
}

}  // namespace

Error PutInPlace(const std::string& path, std::string_view bytes, unsigned mode) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = path.substr(0, slash + 1);
  // A hidden name, so that listings do not show a scratch file left by a crash.
  std::string scratch = folder + "." + path.substr(slash + 1) + "-XXXXXX";
  // mkostemp writes the name it chose into `scratch`, which the rename and unlink below rely on.
  Descriptor out{mkostemp(scratch.data(), O_CLOEXEC)};
  if (out.fd < 0) return ErrorForPath(errno, scratch);
  Error error =
      fchmod(out.fd, static_cast<mode_t>(mode)) == 0 ? Error::None : ErrorFromErrno(errno);
  if (error == Error::None) error = WriteAll(out.fd, bytes);
  // The bytes must reach the disk before the rename, or a crash could leave the name on a file
  // with missing contents.
  if (error == Error::None && fsync(out.fd) != 0) error = ErrorFromErrno(errno);
  const int closed = close(out.fd);
  // Keeps the destructor from closing a number that may by then belong to another file.
  out.fd = -1;
  if (error == Error::None && closed != 0) error = ErrorFromErrno(errno);
  if (error == Error::None && rename(scratch.c_str(), path.c_str()) != 0)
    error = ErrorFromErrno(errno);
  if (error != Error::None) {
    unlink(scratch.c_str());
    return error;
  }
  // The rename itself reaches the disk with the directory.
  Descriptor directory{
      open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (directory.fd >= 0) fsync(directory.fd);
  return Error::None;
}

Error ReplaceHostFile(const std::string& hostPath, const Rewrite& rewrite, unsigned newMode) {
  // Holds the lock until the function returns, past the rename; a program waiting in OpenAndLock
  // then sees that the name holds another file and locks that one.
  Descriptor held;
  bool created = false;
  Error error = OpenAndLock(hostPath, newMode, held.fd, created);
  if (error != Error::None) return error;
  struct stat info {};
  if (fstat(held.fd, &info) != 0) return ErrorFromErrno(errno);
  std::string current, replacement;
  error = ReadAll(held.fd, current);
  if (error == Error::None) error = rewrite(current, replacement);
  if (error == Error::None)
    error = PutInPlace(hostPath, replacement, created ? newMode : info.st_mode & 07777);
  // The empty file made only to hold the lock must not stay as if it were the result.
  if (error != Error::None && created) unlink(hostPath.c_str());
  return error;
}

}  // namespace dos
