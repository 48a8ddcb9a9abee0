/*
 * Finds the directory entries a DOS pattern names and hands them out one at a time. Search splits
 * the pattern into folder and last component, then looks up one name or matches wildcards over the
 * folder; candidates pass through Take, which applies the attribute mask. Finder runs Search once
 * in FindFirst and keeps the results, so FindNext works from a snapshot.
 */
#include "platform/dos/search.h"

#include "platform/dos/dos_names.h"
#include "platform/dos/dos_system.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/host_path.h"

namespace dos {
namespace {

constexpr int kSpecialBits = kHidden | kSystem | kDirectory;

// Adds the entry when the mask lets it through; false when there is no such entry.
bool Take(std::vector<SearchHit>& hits, const std::string& hostPath, std::string dosName,
          std::string_view hostName, int mask) {
  std::optional<HostInfo> info = StatHost(hostPath, hostName);
  if (!info) return false;
  // Read-only and archive bits never keep an entry out. A hidden directory has 2 + 16 = 18; under
  // mask 16 the 2 is left over, so it is not added, yet the result is true because the entry
  // exists.
  if ((info->attributes & kSpecialBits & ~mask) != 0) return true;
  SearchHit hit;
  hit.entry.name = std::move(dosName);
  hit.entry.attributes = info->attributes;
  hit.entry.size = info->size;
  hit.entry.time = info->time;
  hit.hostPath = hostPath;
  hits.push_back(std::move(hit));
  return true;
}

}  // namespace

std::vector<SearchHit> Search(const DosSystem& dos, const std::string& pattern, int mask) {
  std::vector<SearchHit> hits;
  const std::size_t split = pattern.find_last_of("\\/:");
  // "C:\DOS\*.TXT" splits into "C:\DOS\" and "*.TXT", and "C:A.TXT" into "C:" and "A.TXT".
  const std::string folder = split == std::string::npos ? "" : pattern.substr(0, split + 1);
  const std::string name = split == std::string::npos ? pattern : pattern.substr(split + 1);
  if (name.empty()) return hits;

  std::optional<std::string> hostFolder = dos.HostPath(folder);
  if (!hostFolder) return hits;
  const bool wildcards = name.find_first_of("*?") != std::string::npos;
  if (!wildcards && name != "." && name != "..") {
    // A name the host spells as it stands, the usual case, needs no reading of the whole
    // directory.
    const std::string spelt = HostNameOf(name);
    // When Take finds nothing under this spelling, the directory is read to try other cases and
    // aliases; an entry the mask holds back ends the search here with no hits.
    if (DosNameOf(spelt) == name && Take(hits, JoinHostPath(*hostFolder, spelt), name, spelt, mask))
      return hits;
  }
  std::optional<std::vector<HostEntry>> entries = ReadHostDirectory(*hostFolder);
  if (!entries) return hits;

  // Only subdirectories have "." and ".." entries; a drive root has none.
  if (dos.FullPath(folder).size() > 3) {
    // NormalHostPath resolves the dots as text, so ".." in "/a/b" is reported with the host path
    // "/a".
    for (const char* dots : {".", ".."}) {
      if (wildcards ? MatchesPattern(name, dots) : name == dots)
        Take(hits, NormalHostPath(JoinHostPath(*hostFolder, dots)), dots, dots, mask);
    }
  }
  if (wildcards) {
    for (const HostEntry& entry : *entries) {
      if (MatchesPattern(name, entry.dosName) ||
          (!entry.alias.empty() && MatchesPattern(name, entry.alias)))
        Take(hits, JoinHostPath(*hostFolder, entry.hostName), entry.dosName, entry.hostName, mask);
    }
  } else if (name != "." && name != "..") {
    int found = FindName(*entries, name);
    if (found >= 0) {
      const HostEntry& entry = (*entries)[found];
      Take(hits, JoinHostPath(*hostFolder, entry.hostName), entry.dosName, entry.hostName, mask);
    }
  }
  return hits;
}

bool Finder::FindFirst(const std::string& pattern, int mask, FindEntry& entry) {
  entries_.clear();
  for (SearchHit& hit : Search(dos_, pattern, mask)) entries_.push_back(std::move(hit.entry));
  next_ = 0;
  return FindNext(entry);
}

bool Finder::FindNext(FindEntry& entry) {
  // Past the last entry, `entry` keeps its old contents, and further calls stay false until
  // FindFirst starts anew.
  if (next_ >= entries_.size()) return false;
  entry = entries_[next_++];
  return true;
}

}  // namespace dos
