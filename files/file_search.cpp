#include "core/browser.h"
#include "files/files.h"
#include "platform/dos/dos_names.h"

bool IsLocalPath(const std::string& path) {
  const std::size_t colon = path.find(':');
  return colon == std::string::npos || (colon == 1 && path.find(':', 2) == std::string::npos);
}

FileSearch SearchFile(Browser& b, const std::string& path, std::string& found) {
  const std::size_t cut = path.find_last_of("\\/:");
  const std::size_t nameStart = cut == std::string::npos ? 0 : cut + 1;
  const std::string name = path.substr(nameStart);
  if (path.find('\0') != std::string::npos) return FileSearch::Failed;
  const bool wildcards = name.find_first_of("*?") != std::string::npos;
  // The mask leaves out directories and the "system" entries (devices, pipes, sockets),
  // which would never end or would block a read.
  dos::Finder finder(b.dos);
  dos::FindEntry entry;
  for (bool more = finder.FindFirst(path, dos::kReadOnly | dos::kHidden | dos::kArchive, entry);
       more; more = finder.FindNext(entry)) {
    // A "?" also stands for a character that DOS names cannot hold, so a name that holds
    // one is looked for as it stands; a pattern names no file.
    if (!wildcards || dos::SameNameIgnoringCase(entry.name, name)) {
      found = path.substr(0, nameStart) + entry.name;
      return FileSearch::Found;
    }
  }
  // A drive that is not there cannot even be searched, nor can a URL.
  if (wildcards || !IsLocalPath(path) || !b.dos.HostPath(path)) return FileSearch::Failed;
  return FileSearch::NotFound;
}
