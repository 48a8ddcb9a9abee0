#include "core/browser.h"
#include "settings/qvstart.h"

void FindProgramPath(Browser& b) {
  StorageState& storage = b.storage;
  // The executable's host path in DOS form; without one the current directory stands in,
  // so the storage directories still land somewhere the user can see.
  std::string full;
  if (!b.environment.executablePath.empty()) {
    if (auto dosPath = b.dos.DosPath(b.environment.executablePath)) full = *dosPath;
  }
  const std::size_t slash = full.rfind('\\');
  if (slash == std::string::npos) {
    storage.programDir = b.dos.CurrentDirectory();
    if (storage.programDir.size() == 3) storage.programDir.pop_back();  // "C:\" -> "C:"
    storage.programFileName = full;
    return;
  }
  storage.programDir = full.substr(0, slash);
  storage.programFileName = full.substr(slash + 1);
}
