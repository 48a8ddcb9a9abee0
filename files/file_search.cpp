#include "core/browser.h"
#include "files/files.h"

FileSearch SearchFile(Browser& b, const std::string& path, std::string& found) {
  const std::size_t cut = path.find_last_of("\\/:");
  const std::size_t nameStart = cut == std::string::npos ? 0 : cut + 1;
  if (path.find_first_of("*?", nameStart) != std::string::npos ||
      path.find('\0') != std::string::npos || !b.dos.HostPath(path))
    return FileSearch::Failed;
  if (nameStart == path.size()) return FileSearch::NotFound;
  // The mask leaves out directories and the "system" entries (devices, pipes, sockets),
  // which would never end or would block a read.
  dos::Finder finder(b.dos);
  dos::FindEntry entry;
  if (!finder.FindFirst(path, dos::kReadOnly | dos::kHidden | dos::kArchive, entry))
    return FileSearch::NotFound;
  found = path.substr(0, nameStart) + entry.name;
  return FileSearch::Found;
}
