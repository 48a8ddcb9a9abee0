// The DOS file services of DosSystem: attributes, time stamps, directories, deletion and
// opening numbered files, each on a resolved host path.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/dos/dos_system.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/search.h"

namespace dos {
namespace {

// For "/home/a/X.TXT" the last slash is at 7, so the view starts at 8. Without a slash, npos + 1
// wraps to 0 and the whole string is the name. The view points into the argument, which must
// outlive it.
std::string_view LastComponent(const std::string& hostPath) {
  return std::string_view(hostPath).substr(hostPath.rfind('/') + 1);
}

}  // namespace

// A drive without a root and a file that cannot be examined both give -1, so callers cannot tell
// them apart here.
int DosSystem::GetAttributes(const std::string& dosPath) const {
  std::optional<std::string> host = HostPath(dosPath);
  if (!host) return -1;
  std::optional<HostInfo> info = StatHost(*host, LastComponent(*host));
  return info ? info->attributes : -1;
}

Error DosSystem::GetTimeStamp(const std::string& dosPath, DosTime& stamp) const {
  std::optional<std::string> host = HostPath(dosPath);
  if (!host) return Error::DeviceUnavailable;
  struct stat info {};
  if (stat(host->c_str(), &info) != 0) return ErrorForPath(errno, *host);
  stamp = LocalTimeOf(static_cast<std::int64_t>(info.st_mtime));
  return Error::None;
}

Error DosSystem::GetModificationTime(const std::string& dosPath, std::int64_t& nanoseconds) const {
  std::optional<std::string> host = AsGiven(dosPath);
  if (!host) return Error::DeviceUnavailable;
  struct stat info {};
  // Asked before every page is shown: the path as given is tried first, as it usually is
  // the host's own spelling.
  if (stat(host->c_str(), &info) != 0) {
    // HostPath has a value here: like AsGiven, it fails only when the drive has no root, which was
    // ruled out above.
    host = HostPath(dosPath);
    if (stat(host->c_str(), &info) != 0) return ErrorForPath(errno, *host);
  }
  // The seconds are widened before the multiplication, so the product is computed in 64 bits; 1.5
  // s becomes 1500000000.
  nanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  return Error::None;
}

bool DosSystem::DirectoryReadable(const std::string& dosPath) const {
  std::optional<std::string> host = HostPath(dosPath);
  struct stat info {};
  return host && stat(host->c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         access(host->c_str(), R_OK | X_OK) == 0;
}

// Anything that is not a directory counts, devices included. A symbolic link is judged by its
// target, so a dangling one does not exist here.
bool DosSystem::FileExists(const std::string& dosPath) const {
  std::optional<std::string> host = HostPath(dosPath);
  struct stat info {};
  return host && stat(host->c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

Error DosSystem::MakeDirectory(const std::string& dosPath) {
  std::optional<std::string> host = HostPath(dosPath);
  if (!host) return Error::DeviceUnavailable;
  if (mkdir(host->c_str(), 0777) == 0) return Error::None;
  // DOS reports an existing name as an access error.
  if (errno == EEXIST) return Error::PathFileAccessError;
  // For mkdir, ENOENT means a missing parent, hence the path and not the file is reported.
  return errno == ENOENT ? Error::PathNotFound : ErrorFromErrno(errno);
}

Error DosSystem::RemoveFile(const std::string& dosPath) {
  std::optional<std::string> host = HostPath(dosPath);
  if (!host) return Error::DeviceUnavailable;
  struct stat info {};
  // lstat looks at the link itself, so a symbolic link to a directory passes the next check and is
  // unlinked, leaving its target alone.
  if (lstat(host->c_str(), &info) != 0) return ErrorForPath(errno, *host);
  if (S_ISDIR(info.st_mode)) return Error::PathFileAccessError;
  if (unlink(host->c_str()) != 0) return ErrorFromErrno(errno);
  return Error::None;
}

Error DosSystem::RenameFile(const std::string& fromDosPath, const std::string& toDosPath) {
  std::optional<std::string> from = HostPath(fromDosPath);
  std::optional<std::string> to = HostPath(toDosPath);
  if (!from || !to) return Error::DeviceUnavailable;
  // rename silently replaces an existing target file; RenameNew is the variant for callers that
  // must not overwrite.
  if (rename(from->c_str(), to->c_str()) != 0) return ErrorForPath(errno, *to);
  return Error::None;
}

int DosSystem::DeleteMatching(const std::string& dosPattern) {
  int deleted = 0;
  for (const SearchHit& hit : Search(*this, dosPattern, 0)) {
    // unlink asks for write permission on the directory, not on the file, so the read-only
    // attribute has to be honoured here.
    if ((hit.entry.attributes & kReadOnly) != 0) continue;
    // A file that cannot be deleted is left out of the count and does not stop the rest.
    if (unlink(hit.hostPath.c_str()) == 0) ++deleted;
  }
  return deleted;
}

Error DosSystem::ReplaceFile(const std::string& dosPath, const Rewrite& rewrite, unsigned newMode) {
  std::optional<std::string> host = HostPath(dosPath);
  if (!host) return Error::DeviceUnavailable;
  return ReplaceHostFile(*host, rewrite, newMode);
}

Error DosSystem::Open(int number, const std::string& dosPath, OpenMode mode) {
  std::optional<std::string> host = HostPath(dosPath);
  if (!host) return Error::DeviceUnavailable;
  return files_.Open(number, *host, mode);
}

}  // namespace dos
