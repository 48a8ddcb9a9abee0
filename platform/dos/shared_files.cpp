#include "platform/dos/shared_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/dos/host_directory.h"

namespace dos {
namespace {

std::string ParentOf(const std::string& hostPath) {
  const std::size_t slash = hostPath.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : hostPath.substr(0, slash);
}

}  // namespace

Error ReadAccessOf(const std::string& hostPath, ReadAccess& access) {
  access = ReadAccess{};
  // The directories that matter are the real ones, not those a symbolic link passes.
  char real[PATH_MAX];
  if (realpath(hostPath.c_str(), real) == nullptr) return ErrorForPath(errno, hostPath);
  struct stat info {};
  if (stat(real, &info) != 0) return ErrorFromErrno(errno);
  if (!S_ISREG(info.st_mode)) return Error::PathFileAccessError;
  access.bits = info.st_mode & (S_IRGRP | S_IROTH);
  access.group = info.st_gid;
  for (std::string directory = real; directory != "/";) {
    directory = ParentOf(directory);
    struct stat dir {};
    if (stat(directory.c_str(), &dir) != 0) return ErrorFromErrno(errno);
    if ((dir.st_mode & S_IXOTH) == 0) access.bits &= ~S_IROTH;
    // The file's group passes a directory of its own group by the group's bit; one of
    // another group only where everybody may pass.
    const mode_t groupPass = dir.st_gid == info.st_gid ? S_IXGRP : S_IXOTH;
    if ((dir.st_mode & groupPass) == 0) access.bits &= ~S_IRGRP;
  }
  return Error::None;
}

Error GrantReadAccess(int fd, const ReadAccess& access) {
  mode_t mode = S_IRUSR | S_IWUSR | (access.bits & (S_IRGRP | S_IROTH));
  if ((mode & S_IRGRP) != 0) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return ErrorFromErrno(errno);
    if (info.st_gid != access.group && fchown(fd, static_cast<uid_t>(-1), access.group) != 0)
      mode &= ~S_IRGRP;
  }
  return fchmod(fd, mode) == 0 ? Error::None : ErrorFromErrno(errno);
}

Error RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return Error::None;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return ErrorForPath(errno, to);
  // A file system that cannot rename without replacing (a network one, say): a second name
  // is made exclusively, then the first one goes.
  if (link(from.c_str(), to.c_str()) == 0) {
    unlink(from.c_str());
    return Error::None;
  }
  return ErrorForPath(errno, to);
}

bool MayReplace(const std::string& hostPath) {
  const std::string directory = ParentOf(hostPath);
  struct stat dir {};
  if (access(directory.c_str(), W_OK | X_OK) != 0 || stat(directory.c_str(), &dir) != 0)
    return false;
  if ((dir.st_mode & S_ISVTX) == 0) return true;
  struct stat file {};
  if (lstat(hostPath.c_str(), &file) != 0) return errno == ENOENT;
  const uid_t user = geteuid();
  return user == 0 || file.st_uid == user || dir.st_uid == user;
}

Error SetDirectoryMode(const std::string& hostPath, unsigned mode) {
  struct stat info {};
  if (lstat(hostPath.c_str(), &info) != 0) return ErrorForPath(errno, hostPath);
  if (!S_ISDIR(info.st_mode)) return Error::PathFileAccessError;
  return chmod(hostPath.c_str(), static_cast<mode_t>(mode)) == 0 ? Error::None
                                                                 : ErrorFromErrno(errno);
}

}  // namespace dos
