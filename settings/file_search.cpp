#include "settings/file_search.h"

#include "core/browser.h"

FileSearch SearchForFile(Browser& b, const std::string& path) {
  if (path.find_first_of("*?") != std::string::npos) return FileSearch::Failed;
  if (!b.dos.HostPath(path)) return FileSearch::Failed;
  return b.dos.FileExists(path) ? FileSearch::Found : FileSearch::NotFound;
}
