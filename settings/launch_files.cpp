#include "core/browser.h"
#include "files/loop_files.h"
#include "platform/private_files.h"
#include "settings/qvstart.h"

void RemoveLaunchFiles(Browser& b) {
  b.dos.Files().CloseAll();
  b.dos.DeleteMatching(b.storage.tempDir + "\\qv$" + b.storage.userInitials + ".*");
  // The launch loop keeps its files in the directory it began with, which the temporary
  // directory may have left since.
  if (b.launch.loopDir.empty()) return;
  for (const std::string& name :
       {LaunchFileName(b.storage.userInitials), PositionFileName(b.storage.userInitials)})
    host::RemoveFileIfPresent(LoopFilePath(b, name));
}
