#pragma once
// The directory search behind find first / find next and deletion by wildcard.

#include <string>
#include <vector>

#include "platform/dos/find.h"

namespace dos {

class DosSystem;

struct SearchHit {
  FindEntry entry;
  std::string hostPath;
};

// Every entry matching a DOS pattern (its last component may hold "*" and "?"; without them
// it names one entry, found as a path component would be) whose hidden, system and directory
// bits are all in `mask`. In byte order of host names, after "." and ".." of a subdirectory.
std::vector<SearchHit> Search(const DosSystem& dos, const std::string& pattern, int mask);

}  // namespace dos
