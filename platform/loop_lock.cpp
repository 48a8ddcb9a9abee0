#include "platform/loop_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace host {
namespace {

constexpr int kHighestShellDescriptor = 9;

bool SameFile(int fd, const std::string& path) {
  struct stat open {};
  struct stat named {};
  return fstat(fd, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

// A close-on-exec copy of fd on the lowest free number from 3 to 9; fd itself is closed.
int BelowTen(int fd) {
  int moved = -1;
  for (int number = 3; number <= kHighestShellDescriptor && moved < 0; ++number) {
    if (number == fd) return fd;
    if (fcntl(number, F_GETFD) == -1 && errno == EBADF) moved = dup3(fd, number, O_CLOEXEC);
  }
  const int saved = errno;
  close(fd);
  errno = moved < 0 ? EMFILE : saved;
  return moved;
}

// Places a write lock over the whole file without waiting; 0, or the errno.
int LockWhole(int fd) {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  int result;
  do {
    result = fcntl(fd, F_OFD_SETLK, &whole);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

// Whether an open refused with `failure` met a file of another account: the initials are
// then that account's, held or not, and its files of the loop are closed to this one.
bool OtherAccountsFile(int failure, const std::string& path) {
  struct stat named {};
  return failure == EACCES && lstat(path.c_str(), &named) == 0 && named.st_uid != geteuid();
}

}  // namespace

LoopLock::Result LoopLock::Take(const std::string& path, int inherited,
                                std::unique_ptr<LoopLock>& lock, dos::Error& error) {
  error = dos::Error::None;
  // The inherited descriptor is only trusted when it still names the lock file.
  if (inherited >= 0 && SameFile(inherited, path)) {
    const int failure = LockWhole(inherited);
    if (failure == EAGAIN || failure == EACCES) return Result::kHeldElsewhere;
    if (failure == 0) {
      fcntl(inherited, F_SETFD, FD_CLOEXEC);
      lock.reset(new LoopLock(inherited));
      return Result::kTaken;
    }
  }
  // The file may be replaced under its name between open and lock (removed by hand and
  // made again by another run); a lock on a file that no longer has the name is no lock.
  for (int attempt = 0; attempt < 3; ++attempt) {
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) fd = BelowTen(fd);
    if (fd < 0) {
      if (OtherAccountsFile(errno, path)) return Result::kOtherAccount;
      error = dos::ErrorFromErrno(errno);
      return Result::kFailed;
    }
    const int failure = LockWhole(fd);
    if (failure == 0 && SameFile(fd, path)) {
      lock.reset(new LoopLock(fd));
      return Result::kTaken;
    }
    close(fd);
    if (failure == EAGAIN || failure == EACCES) return Result::kHeldElsewhere;
    if (failure != 0) {
      error = dos::ErrorFromErrno(failure);
      return Result::kFailed;
    }
  }
  error = dos::Error::PathFileAccessError;
  return Result::kFailed;
}

LoopLock::~LoopLock() {
  close(fd_);
}

dos::Error LoopLock::KeepAcrossExec(bool keep) {
  if (fcntl(fd_, F_SETFD, keep ? 0 : FD_CLOEXEC) != 0) return dos::ErrorFromErrno(errno);
  return dos::Error::None;
}

}  // namespace host
