#include "platform/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace host {
namespace {

// Writes all of `bytes`, going on after short writes and interruptions.
dos::Error WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? dos::ErrorFromErrno(errno) : dos::Error::DiskFull;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return dos::Error::None;
}

dos::Error WriteScratch(int fd, std::string_view bytes, int mode) {
  if (fchmod(fd, static_cast<mode_t>(mode)) != 0) return dos::ErrorFromErrno(errno);
  return WriteAll(fd, bytes);
}

}  // namespace

bool DirectoryIsPrivate(const std::string& directory) {
  struct stat info {};
  if (stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  return info.st_uid == geteuid() || (info.st_mode & S_ISVTX) != 0;
}

dos::Error WritePrivateFile(const std::string& directory, const std::string& name,
                            std::string_view bytes, int mode) {
  if (!DirectoryIsPrivate(directory)) return dos::Error::PermissionDenied;
  const std::string target = directory + "/" + name;
  // mkostemp creates the scratch name exclusively with mode 0600, so nothing planted under
  // it is ever opened.
  std::string scratch = target + ".XXXXXX";
  const int fd = mkostemp(scratch.data(), O_CLOEXEC);
  if (fd < 0) return dos::ErrorFromErrno(errno);
  dos::Error error = WriteScratch(fd, bytes, mode);
  if (close(fd) != 0 && error == dos::Error::None) error = dos::ErrorFromErrno(errno);
  if (error == dos::Error::None && rename(scratch.c_str(), target.c_str()) != 0)
    error = dos::ErrorFromErrno(errno);
  if (error != dos::Error::None) unlink(scratch.c_str());
  return error;
}

dos::Error RemoveFileIfPresent(const std::string& path) {
  if (unlink(path.c_str()) == 0 || errno == ENOENT) return dos::Error::None;
  return dos::ErrorFromErrno(errno);
}

dos::Error ReadPrivateFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ELOOP ? dos::Error::PermissionDenied : dos::ErrorFromErrno(errno);
  struct stat info {};
  dos::Error error = dos::Error::None;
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
  if (stat(path.c_str(), &info) != 0) return FileTrust::kMissing;
  if (info.st_uid != geteuid() && info.st_uid != 0) return FileTrust::kOtherOwner;
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return FileTrust::kWritableByOthers;
  return FileTrust::kTrusted;
}

}  // namespace host
