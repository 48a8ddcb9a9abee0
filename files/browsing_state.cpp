/*
 * Carries the browsing state across a launch in one private file in the loop's directory; both
 * functions build its name from the user's initials, so the restore finds what the save wrote.
 */
#include "core/browser.h"
#include "core/history.h"
#include "files/browse.h"
#include "files/loop_files.h"
#include "files/position_file.h"
#include "platform/private_files.h"

dos::Error SaveBrowsingState(Browser& b) {
  return host::WritePrivateFile(b.launch.loopDir, PositionFileName(b.storage.userInitials),
                                PositionFileText(b), 0600);
}

bool RestoreBrowsingState(Browser& b) {
  if (b.launch.loopDir.empty()) return false;
  const std::string path = LoopFilePath(b, PositionFileName(b.storage.userInitials));
  std::string text;
  const dos::Error read = host::ReadPrivateFile(path, text);
  // Read once: a damaged file is not met again at the next resume.
  if (read != dos::Error::FileNotFound) host::RemoveFileIfPresent(path);
  // Parsed into a local first, so a damaged file leaves the page file, history and temporary pages
  // as they were.
  BrowsingState state;
  if (read != dos::Error::None || !ReadPositionFile(text, state)) return false;
  b.page.pageFile = state.pageFile;
  b.history = std::move(state.history);
  b.tempPages = std::move(state.tempPages);
  if (b.history.historyCount > 0)
    ChangeToEntryDirectory(b, b.history.historyFile[b.history.historyIndex]);
  return true;
}
