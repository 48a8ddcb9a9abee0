// The DOS file services of DosSystem: attributes, time stamps, directories, deletion and
// opening numbered files, each on a resolved host path.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/dos_system.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/search.h"

namespace dos {
namespace {

std::string_view LastComponent(const std::string& hostPath) {
  return std::string_view(hostPath).substr(hostPath.rfind('/') + 1);
}

}  // namespace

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
  return errno == ENOENT ? Error::PathNotFound : ErrorFromErrno(errno);
}

Error DosSystem::RemoveFile(const std::string& dosPath) {
  std::optional<std::string> host = HostPath(dosPath);
  if (!host) return Error::DeviceUnavailable;
  struct stat info {};
  if (lstat(host->c_str(), &info) != 0) return ErrorForPath(errno, *host);
  if (S_ISDIR(info.st_mode)) return Error::PathFileAccessError;
  if (unlink(host->c_str()) != 0) return ErrorFromErrno(errno);
  return Error::None;
}

int DosSystem::DeleteMatching(const std::string& dosPattern) {
  int deleted = 0;
  for (const SearchHit& hit : Search(*this, dosPattern, 0)) {
    if ((hit.entry.attributes & kReadOnly) != 0) continue;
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
