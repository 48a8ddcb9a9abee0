/*
 * Ties files to their owner: writing first checks the directory and then leaves the replacement to
 * dos::PutInPlace, while reading opens the file and judges the opened descriptor before taking any
 * bytes.
 */
#include "platform/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/replace_file.h"

namespace host {

bool DirectoryIsPrivate(const std::string& directory) {
  struct stat info {};
  if (stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  return info.st_uid == geteuid() || (info.st_mode & S_ISVTX) != 0;
}

dos::Error WritePrivateFile(const std::string& directory, const std::string& name,
                            std::string_view bytes, int mode) {
  if (!DirectoryIsPrivate(directory)) return dos::Error::PermissionDenied;
  return dos::PutInPlace(directory + "/" + name, bytes, static_cast<unsigned>(mode));
}

dos::Error RemoveFileIfPresent(const std::string& path) {
  if (unlink(path.c_str()) == 0 || errno == ENOENT) return dos::Error::None;
  return dos::ErrorFromErrno(errno);
}

dos::Error ReadPrivateFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  // O_NONBLOCK keeps a FIFO under this name from blocking the open; the regular-file test below
  // then refuses it.
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ELOOP ? dos::Error::PermissionDenied : dos::ErrorFromErrno(errno);
  struct stat info {};
  dos::Error error = dos::Error::None;
  // fstat looks at the file already open, so renaming another over the path cannot change what was
  // checked.
  if (fstat(fd, &info) != 0) {
    error = dos::ErrorFromErrno(errno);
  } else if (!S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
    error = dos::Error::PermissionDenied;
  } else {
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) != 0) {
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        // Bytes read before the failure stay in `bytes`, so only the returned error tells a
        // partial read from a whole one.
        error = dos::ErrorFromErrno(errno);
        break;
      }
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
  }
  close(fd);
  return error;
}

FileTrust TrustOfFile(const std::string& path) {
  struct stat info {};
  // stat follows a symbolic link, so the owner and mode judged are the target's.
  if (stat(path.c_str(), &info) != 0) return FileTrust::kMissing;
  if (info.st_uid != geteuid() && info.st_uid != 0) return FileTrust::kOtherOwner;
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return FileTrust::kWritableByOthers;
  return FileTrust::kTrusted;
}

}  // namespace host
