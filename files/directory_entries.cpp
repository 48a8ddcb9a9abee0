#include "core/browser.h"
#include "files/files.h"

void ListDirectoryEntries(Browser& b, int& count, const std::string& pattern,
                          OneBased<std::string>& names, int mask) {
  const bool directoriesOnly = (mask & dos::kDirectory) != 0;
  dos::Finder finder(b.dos);
  dos::FindEntry entry;
  for (bool found = finder.FindFirst(pattern, mask, entry); found; found = finder.FindNext(entry)) {
    bool taken;
    if (directoriesOnly) {
      // Only the two navigation entries are dropped: on this host a hidden directory's name
      // also begins with ".", and hidden directories belong in the listing.
      taken = (entry.attributes & dos::kDirectory) != 0 && entry.name != "." && entry.name != "..";
    } else {
      // The attributes come with the entry, so a pattern in another directory works too.
      taken = (entry.attributes & dos::kHidden) == 0 && (entry.attributes & dos::kDirectory) == 0;
    }
    if (!taken) continue;
    ++count;
    names.Resize(count);
    names[count] = entry.name;
  }
}
