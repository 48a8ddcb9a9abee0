#include <cctype>

#include "core/browser.h"
#include "files/loop_files.h"
#include "platform/private_files.h"
#include "settings/config_text.h"
#include "settings/qvstart.h"

namespace {

// Whether a file name is one of the user's temporary page files, qv$XX.n.
bool IsOwnPageFile(const std::string& path, const std::string& initials) {
  const std::size_t separator = path.find_last_of("\\/:");
  const std::string name =
      UpperAscii(path.substr(separator == std::string::npos ? 0 : separator + 1));
  const std::string prefix = "QV$" + UpperAscii(initials) + ".";
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// The page files of this run go wherever they were made: the temporary directory may have
// moved since, and the pages converted before the move were kept where they were.
void RemoveTempPageFiles(Browser& b) {
  const TempPageState& temp = b.tempPages;
  for (int i = 1; i <= temp.tempPageCount && i <= temp.tempPageFile.Count(); ++i) {
    const std::string& file = temp.tempPageFile[i];
    if (IsOwnPageFile(file, b.storage.userInitials)) b.dos.RemoveFile(file);
  }
}

}  // namespace

void RemoveLaunchFiles(Browser& b) {
  b.dos.Files().CloseAll();
  b.dos.DeleteMatching(b.storage.tempDir + "\\qv$" + b.storage.userInitials + ".*");
  RemoveTempPageFiles(b);
  // The launch loop keeps its files in the directory it began with, which the temporary
  // directory may have left since.
  if (b.launch.loopDir.empty()) return;
  for (const std::string& name :
       {LaunchFileName(b.storage.userInitials), PositionFileName(b.storage.userInitials)})
    host::RemoveFileIfPresent(LoopFilePath(b, name));
}
