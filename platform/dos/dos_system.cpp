/*
 * Paths in DOS form are translated to host paths and back, with a current drive and one current
 * directory per drive as the state. Split turns a path into a drive and absolute components,
 * applying that state; Resolve then matches the components with names on disk, ignoring case where
 * the given spelling is absent. HostPath, ChangeDirectory and the file services build on Resolve,
 * while DosPath goes the other way, from a host path to the drive that holds it.
 */
#include "platform/dos/dos_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <utility>

#include "platform/dos/dos_names.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/host_path.h"

namespace dos {
namespace {

// The ASCII limit keeps accented letters out whatever the locale, since the letter becomes an
// index into currentDirs_.
bool IsLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x80 && std::isalpha(byte) != 0;
}

char Upper(char letter) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

// The letter must have passed IsLetter: "c" and "C" give 2, while anything else could fall outside
// the table.
int DriveIndex(char letter) {
  return Upper(letter) - 'A';
}

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// Splits on "\" and "/" and applies "." and ".." to `components`.
void AddComponents(std::string_view path, std::vector<std::string>& components) {
  std::size_t start = 0;
  // The position after the last part is size + 1, which ends the loop: "A\B" has parts at 0 and 2,
  // then start is 4.
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      // At the root ".." has nothing to remove and stays there.
      if (!components.empty()) components.pop_back();
    } else if (!part.empty() && part != ".") {
      components.emplace_back(part);
    }
    start = end + 1;
  }
}

// lstat makes a dangling symbolic link count as present, so its name is found as spelt.
bool Exists(const std::string& hostPath) {
  struct stat info {};
  return lstat(hostPath.c_str(), &info) == 0;
}

std::string SpeltAsGiven(std::string host, const std::vector<std::string>& components) {
  for (const std::string& component : components) host = JoinHostPath(host, HostNameOf(component));
  return host;
}

bool IsHostDirectory(const std::string& hostPath) {
  struct stat info {};
  return stat(hostPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

DosSystem::DosSystem(DriveTable drives, const std::string& hostWorkingDirectory)
    : drives_(std::move(drives)) {
  std::optional<std::string> start = DosPath(hostWorkingDirectory);
  if (!start) return;
  currentDrive_ = (*start)[0];
  // "C:\" has three characters and leaves the folder empty, the form for the root; "C:\WORK"
  // stores "\WORK".
  if (start->size() > 3) currentDirs_[DriveIndex(currentDrive_)] = start->substr(2);
}

bool DosSystem::DriveReady(char letter) const {
  if (!IsLetter(letter)) return false;
  std::optional<std::string> root = drives_.Root(letter);
  return root && IsHostDirectory(*root) && access(root->c_str(), R_OK | X_OK) == 0;
}

Error DosSystem::ChangeDrive(char letter) {
  // A letter without a root is an unknown device; one whose root cannot be read now is a drive
  // that is not ready.
  if (!IsLetter(letter) || !drives_.Root(letter)) return Error::DeviceUnavailable;
  if (!DriveReady(letter)) return Error::DiskNotReady;
  currentDrive_ = Upper(letter);
  return Error::None;
}

std::string DosSystem::CurrentDirectory() const {
  return CurrentDirectoryOf(currentDrive_);
}

std::string DosSystem::CurrentDirectoryOf(char letter) const {
  if (!IsLetter(letter)) return {};
  const std::string& folder = currentDirs_[DriveIndex(letter)];
  return std::string(1, Upper(letter)) + ":" + (folder.empty() ? "\\" : folder);
}

Error DosSystem::ChangeDirectory(const std::string& dosPath) {
  std::vector<std::string> components;
  const char drive = Split(dosPath, components);
  if (!drives_.Root(drive)) return Error::DeviceUnavailable;
  std::optional<Resolution> resolved = Resolve(dosPath);
  if (!resolved || !IsHostDirectory(resolved->hostPath)) return Error::PathNotFound;
  std::string folder;
  for (const std::string& name : resolved->dosNames) folder += "\\" + name;
  // Only the directory of the path's own drive changes, and the current drive stays. For the root
  // the loop adds nothing, so the folder is empty.
  currentDirs_[DriveIndex(drive)] = folder;
  return Error::None;
}

char DosSystem::Split(const std::string& dosPath, std::vector<std::string>& components) const {
  std::string_view path = dosPath;
  char drive = currentDrive_;
  if (path.size() >= 2 && path[1] == ':' && IsLetter(path[0])) {
    drive = Upper(path[0]);
    path.remove_prefix(2);
  }
  components.clear();
  // Without a leading separator the path continues from that drive's current directory: with
  // "\WORK" current on C, "C:A" gives WORK and A, but "C:\A" gives A alone.
  if (path.empty() || !IsSeparator(path.front()))
    AddComponents(currentDirs_[DriveIndex(drive)], components);
  AddComponents(path, components);
  return drive;
}

std::string DosSystem::FullPath(const std::string& dosPath) const {
  std::vector<std::string> components;
  std::string full(1, Split(dosPath, components));
  full += ":";
  for (const std::string& component : components) full += "\\" + component;
  if (components.empty()) full += "\\";
  return full;
}

// Does no lookup on disk, so the result may name nothing even when a file differing only in case
// exists.
std::optional<std::string> DosSystem::AsGiven(const std::string& dosPath) const {
  std::vector<std::string> components;
  std::optional<std::string> root = drives_.Root(Split(dosPath, components));
  if (!root) return std::nullopt;
  return SpeltAsGiven(*root, components);
}

std::optional<DosSystem::Resolution> DosSystem::Resolve(const std::string& dosPath) const {
  std::vector<std::string> components;
  std::optional<std::string> root = drives_.Root(Split(dosPath, components));
  if (!root) return std::nullopt;
  // A path the host spells as it is given, the usual case, is found in one look.
  std::string asGiven = SpeltAsGiven(*root, components);
  // The root itself has no components; it skips this and the loop, and comes back with an empty
  // name list.
  if (!components.empty() && Exists(asGiven)) return Resolution{std::move(asGiven), components};
  Resolution resolved{*root, {}};
  bool found = true;  // once a component is missing, the rest cannot exist either
  for (const std::string& component : components) {
    std::string spelt = JoinHostPath(resolved.hostPath, HostNameOf(component));
    if (found && !Exists(spelt)) {
      std::optional<std::vector<HostEntry>> entries = ReadHostDirectory(resolved.hostPath);
      int index = entries ? FindName(*entries, component) : -1;
      if (index >= 0) {
        const HostEntry& entry = (*entries)[index];
        resolved.hostPath = JoinHostPath(resolved.hostPath, entry.hostName);
        resolved.dosNames.push_back(entry.dosName);
        continue;
      }
      // The missing component and those after it are still appended as typed, so that a path for a
      // new file or directory can be resolved too.
      found = false;
    }
    resolved.hostPath = std::move(spelt);
    resolved.dosNames.push_back(component);
  }
  return resolved;
}

std::optional<std::string> DosSystem::HostPath(const std::string& dosPath) const {
  std::optional<Resolution> resolved = Resolve(dosPath);
  if (!resolved) return std::nullopt;
  return resolved->hostPath;
}

std::string DosSystem::TypedPath(const std::string& typed) const {
  if (typed.empty() || typed[0] != '/') return typed;
  // The typed text is CP437 and DosPath expects UTF-8, hence the conversion first. A host path
  // outside the drives is returned as typed.
  return DosPath(HostNameOf(typed)).value_or(typed);
}

std::optional<std::string> DosSystem::DosPath(const std::string& hostPath) const {
  const std::string normal = NormalHostPath(hostPath);
  if (normal.empty()) return std::nullopt;
  std::optional<char> drive = drives_.DriveOf(normal);
  if (!drive) return std::nullopt;
  const std::string root = *drives_.Root(*drive);
  // With root "/home/u", the path "/home/u/a/b" leaves "/a/b" and gives "C:\a\b" on drive C. The
  // root "/" is not cut off, because its slash also starts the first name.
  std::string dos = std::string(1, *drive) + ":";
  // What follows the root: "" or "/NAME/...".
  std::string_view rest = std::string_view(normal).substr(root == "/" ? 0 : root.size());
  if (rest == "/") rest = {};
  std::size_t start = 0;
  while (start < rest.size()) {
    std::size_t end = rest.find('/', start + 1);
    if (end == std::string_view::npos) end = rest.size();
    dos.push_back('\\');
    dos += DosNameOf(rest.substr(start + 1, end - start - 1));
    start = end;
  }
  if (dos.size() == 2) dos += "\\";
  return dos;
}

}  // namespace dos
