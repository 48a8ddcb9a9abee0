#include "platform/dos/locked_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/host_directory.h"

namespace dos {
namespace {

// How often a lock is taken again when the file it was taken on has been replaced meanwhile.
constexpr int kLockAttempts = 1000;

// The file the path names now is the one the descriptor holds: nobody replaced or removed it
// while this program waited for the lock.
bool StillNamedBy(int fd, const std::string& path) {
  struct stat held {
  }, named{};
  return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

// Opens the file, or creates it when it is missing; -1 with errno EEXIST when another
// program created it in between.
int OpenOrCreate(const std::string& path, unsigned newMode, bool& created) {
  created = false;
  int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd >= 0 || errno != ENOENT) return fd;
  fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return fd;
  created = true;
  if (fchmod(fd, static_cast<mode_t>(newMode)) != 0) {
    const int failure = errno;
    unlink(path.c_str());
    close(fd);
    errno = failure;
    return -1;
  }
  return fd;
}

}  // namespace

Error OpenAndLock(const std::string& hostPath, unsigned newMode, int& fd, bool& created) {
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    fd = OpenOrCreate(hostPath, newMode, created);
    if (fd < 0 && errno == EEXIST) continue;  // someone else made it just now
    if (fd < 0) return ErrorForPath(errno, hostPath);
    struct stat info {};
    Error error = fstat(fd, &info) != 0    ? ErrorFromErrno(errno)
                  : !S_ISREG(info.st_mode) ? Error::PathFileAccessError
                                           : Error::None;
    int locked = 0;
    while (error == Error::None && (locked = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (error == Error::None && locked != 0) error = ErrorFromErrno(errno);
    if (error == Error::None && StillNamedBy(fd, hostPath)) return Error::None;
    close(fd);
    fd = -1;
    if (error != Error::None) return error;
    // Whoever held the lock before renamed a new file over this one: its bytes are the ones
    // to change, so the lock is taken again on it.
  }
  return Error::PathFileAccessError;
}

}  // namespace dos
