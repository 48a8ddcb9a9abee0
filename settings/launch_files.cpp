#include "core/browser.h"
#include "settings/qvstart.h"

void RemoveLaunchFiles(Browser& b) {
  b.dos.Files().CloseAll();
  b.dos.DeleteMatching(b.storage.tempDir + "\\qv$" + b.storage.userInitials + ".*");
}
