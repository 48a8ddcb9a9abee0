/*
 * Reads host directories and files through POSIX calls and turns the results into DOS terms.
 * ReadHostDirectory lists a directory, sorts it and pairs the names with their CP437 forms and
 * aliases; FindName then looks a DOS name up in such a list without touching the disk. StatHost
 * and ErrorForPath each work on a single host path and need no listing.
 */
#include "platform/dos/host_directory.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos/dos_names.h"
#include "platform/dos/find.h"

namespace dos {

std::optional<std::vector<HostEntry>> ReadHostDirectory(const std::string& hostDirectory) {
  DIR* directory = opendir(hostDirectory.c_str());
  if (directory == nullptr) return std::nullopt;
  std::vector<std::string> hostNames;
  while (const dirent* entry = readdir(directory)) {
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") hostNames.emplace_back(name);
  }
  closedir(directory);
  // readdir promises no order, and FindName returns the first match, so sorting keeps its answer
  // the same from one reading to the next.
  std::sort(hostNames.begin(), hostNames.end());

  std::vector<std::string> dosNames;
  dosNames.reserve(hostNames.size());
  for (const std::string& name : hostNames) dosNames.push_back(DosNameOf(name));
  std::vector<std::string> aliases = ShortAliases(dosNames);

  // The three lists run in step: index i means the same file in each, and its strings are moved
  // out.
  std::vector<HostEntry> entries(hostNames.size());
  for (std::size_t i = 0; i < hostNames.size(); ++i)
    entries[i] = {std::move(hostNames[i]), std::move(dosNames[i]), std::move(aliases[i])};
  return entries;
}

int FindName(const std::vector<HostEntry>& entries, std::string_view dosName) {
  auto index = [&](auto matches) -> int {
    auto found = std::find_if(entries.begin(), entries.end(), matches);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
  };
  // Each pass covers the whole list before a looser one starts, so with "readme" and "README" both
  // present, each is found by its own spelling.
  int found = index([&](const HostEntry& e) { return e.dosName == dosName; });
  if (found < 0)
    found = index([&](const HostEntry& e) { return SameNameIgnoringCase(e.dosName, dosName); });
  if (found < 0)
    found = index([&](const HostEntry& e) {
      return !e.alias.empty() && SameNameIgnoringCase(e.alias, dosName);
    });
  // "NAME." is the DOS spelling of a name without an extension.
  const bool trailingDot = dosName.size() > 1 && dosName.back() == '.' && dosName != "..";
  // Each call strips one dot, so "A.." is tried as "A." and then as "A".
  if (found < 0 && trailingDot) found = FindName(entries, dosName.substr(0, dosName.size() - 1));
  return found;
}

std::optional<HostInfo> StatHost(const std::string& hostPath, std::string_view hostName) {
  struct stat info {};
  // A symbolic link counts as what it points to; a dangling one as a system file.
  if (stat(hostPath.c_str(), &info) != 0 && lstat(hostPath.c_str(), &info) != 0)
    return std::nullopt;
  HostInfo facts;
  if (S_ISDIR(info.st_mode))
    facts.attributes |= kDirectory;
  else if (S_ISREG(info.st_mode))
    facts.attributes |= kArchive;
  else
    facts.attributes |= kSystem;
  if (!hostName.empty() && hostName.front() == '.' && hostName != "." && hostName != "..")
    facts.attributes |= kHidden;
  // A dangling link fails this check too, so it comes out as 4 + 1 = 5, system and read-only.
  if (access(hostPath.c_str(), W_OK) != 0) facts.attributes |= kReadOnly;
  facts.size = S_ISDIR(info.st_mode) ? 0 : static_cast<std::int64_t>(info.st_size);
  facts.time = LocalTimeOf(static_cast<std::int64_t>(info.st_mtime));
  return facts;
}

Error ErrorForPath(int errnoValue, const std::string& hostPath) {
  if (errnoValue != ENOENT) return ErrorFromErrno(errnoValue);
  // The slash stays on, so "/b.txt" gives "/" and not an empty string.
  const std::string folder = hostPath.substr(0, hostPath.rfind('/') + 1);
  struct stat info {};
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? Error::FileNotFound
                                                                   : Error::PathNotFound;
}

}  // namespace dos
