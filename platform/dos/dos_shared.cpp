// The services of DosSystem for the files every user of an installation shares, each on a
// resolved host path.

#include "platform/dos/dos_system.h"
#include "platform/dos/shared_files.h"

namespace dos {

Error DosSystem::MakeSharedDirectory(const std::string& dosPath) {
  Error error = MakeDirectory(dosPath);
  if (error != Error::None) return error;
  return SetDirectoryMode(*HostPath(dosPath), 01777);
}

Error DosSystem::OpenLocked(int number, const std::string& dosPath, unsigned newMode) {
  std::optional<std::string> host = HostPath(dosPath);
  if (!host) return Error::DeviceUnavailable;
  return files_.OpenLocked(number, *host, newMode);
}

Error DosSystem::CreateScratch(int number, const std::string& dosDirectory, std::string& dosPath) {
  std::optional<std::string> host = HostPath(dosDirectory);
  if (!host) return Error::DeviceUnavailable;
  std::string scratch;
  Error error = files_.CreateScratch(number, *host, scratch);
  if (error != Error::None) return error;
  // The scratch file's name is plain ASCII, so its DOS path names it exactly.
  dosPath = FullPath(dosDirectory);
  if (dosPath.back() != '\\') dosPath += '\\';
  dosPath += scratch.substr(scratch.rfind('/') + 1);
  return Error::None;
}

Error DosSystem::GetReadAccess(const std::string& dosPath, ReadAccess& access) const {
  std::optional<std::string> host = HostPath(dosPath);
  if (!host) return Error::DeviceUnavailable;
  return ReadAccessOf(*host, access);
}

Error DosSystem::RenameNew(const std::string& fromDosPath, const std::string& toDosPath) {
  std::optional<std::string> from = HostPath(fromDosPath);
  std::optional<std::string> to = HostPath(toDosPath);
  if (!from || !to) return Error::DeviceUnavailable;
  return RenameNoReplace(*from, *to);
}

bool DosSystem::MayReplace(const std::string& dosPath) const {
  std::optional<std::string> host = HostPath(dosPath);
  return host && dos::MayReplace(*host);
}

}  // namespace dos
