#include "core/browser.h"
#include "files/files.h"

namespace {

// Whether an entry found belongs to the subdirectories (`directories`) or to the files.
bool Listed(const dos::FindEntry& entry, bool directories) {
  const bool directory = (entry.attributes & dos::kDirectory) != 0;
  // Only the two navigation entries are dropped: on this host a hidden directory's name also
  // begins with ".", and hidden directories belong in the listing.
  if (directories) return directory && entry.name != "." && entry.name != "..";
  // The attributes come with the entry, so a pattern in another directory works too.
  return (entry.attributes & dos::kHidden) == 0 && !directory;
}

}  // namespace

void ListDirectoryEntries(Browser& b, int& count, const std::string& pattern,
                          OneBased<std::string>& names, int mask) {
  const bool directories = (mask & dos::kDirectory) != 0;
  dos::Finder finder(b.dos);
  dos::FindEntry entry;
  for (bool found = finder.FindFirst(pattern, mask, entry); found; found = finder.FindNext(entry)) {
    if (!Listed(entry, directories)) continue;
    ++count;
    names.Resize(count);
    names[count] = entry.name;
  }
}

void ListDirectoriesAndFiles(Browser& b, const std::string& pattern,
                             OneBased<std::string>& directories, OneBased<std::string>& files) {
  dos::Finder finder(b.dos);
  dos::FindEntry entry;
  for (bool found = finder.FindFirst(pattern, kDirectoryMask | kFileMask, entry); found;
       found = finder.FindNext(entry)) {
    if (Listed(entry, true))
      directories.Append(entry.name);
    else if (Listed(entry, false))
      files.Append(entry.name);
  }
}
