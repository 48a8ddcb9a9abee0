#pragma once
// A host directory as the DOS layer sees it: its names in byte order with their CP437 forms
// and short aliases, the lookup of a DOS name among them, and the DOS facts of a host file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_time.h"

namespace dos {

struct HostEntry {
  std::string hostName;  // UTF-8, as the host spells it
  std::string dosName;   // CP437
  std::string alias;     // short alias, empty for valid 8.3 names
};

// The entries of a host directory, "." and ".." left out, in byte order of their host names;
// nullopt when the directory cannot be read.
std::optional<std::vector<HostEntry>> ReadHostDirectory(const std::string& hostDirectory);

// The entry a DOS name stands for: the same CP437 name, else the first equal ignoring case,
// else the first whose alias is equal ignoring case; "NAME." also finds NAME. -1 when there is
// none.
int FindName(const std::vector<HostEntry>& entries, std::string_view dosName);

struct HostInfo {
  int attributes = 0;
  std::int64_t size = 0;
  DosTime time;
};

// Attributes, size and last-write time of a host file or directory; `hostName` is its last
// component (names beginning with "." are hidden). nullopt when it cannot be read.
std::optional<HostInfo> StatHost(const std::string& hostPath, std::string_view hostName);

// The error for a failed host call on a path: ENOENT is FileNotFound when the folder exists
// and PathNotFound when it does not.
Error ErrorForPath(int errnoValue, const std::string& hostPath);

}  // namespace dos
