#pragma once
// Directory search with DOS attribute masks and wildcards (find first / find next).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos/dos_time.h"

namespace dos {

enum Attribute : int {
  kReadOnly = 1,
  kHidden = 2,
  kSystem = 4,
  kDirectory = 16,
  kArchive = 32,
};

struct FindEntry {
  std::string name;  // as the host spells it, in CP437
  int attributes = 0;
  std::int64_t size = 0;
  DosTime time;
};

class DosSystem;

// One search in progress. Entries come in byte order of their host names; "." and ".."
// are reported for subdirectories as DOS does (for masks with the directory bit).
class Finder {
 public:
  explicit Finder(const DosSystem& dos) : dos_(dos) {}
  // `pattern` is a DOS path whose last component may hold "*" and "?".
  bool FindFirst(const std::string& pattern, int mask, FindEntry& entry);
  bool FindNext(FindEntry& entry);

 private:
  const DosSystem& dos_;
  std::vector<FindEntry> entries_;
  std::size_t next_ = 0;
};

// Wildcard match of a DOS pattern against a name, ignoring case: "*.*" matches every name,
// a three-character pattern extension also matches longer extensions starting with it.
bool MatchesPattern(const std::string& pattern, const std::string& name);

}  // namespace dos
