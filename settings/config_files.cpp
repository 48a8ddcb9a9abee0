#include "core/browser.h"
#include "settings/config_text.h"

dos::Error ReadSharedLines(Browser& b, const std::string& path, std::vector<std::string>& lines) {
  dos::FileTable& files = b.dos.Files();
  const int number = files.FreeFile();
  if (number == 0) return dos::Error::TooManyFiles;
  dos::Error error = b.dos.Open(number, path, dos::OpenMode::Input);
  if (error != dos::Error::None) return error;
  error = files.Lock(number, false);
  if (error == dos::Error::None) {
    std::string line;
    while ((error = files.LineInput(number, line)) == dos::Error::None) lines.push_back(line);
    if (error == dos::Error::InputPastEnd) error = dos::Error::None;
    files.Unlock(number);
  }
  files.Close(number);
  return error;
}

dos::Error WriteLockedLines(Browser& b, const std::string& path,
                            const std::vector<std::string>& lines) {
  dos::FileTable& files = b.dos.Files();
  const int number = files.FreeFile();
  if (number == 0) return dos::Error::TooManyFiles;
  // Opened without emptying it, so readers waiting on the lock never see an empty file.
  dos::Error error = b.dos.Open(number, path, dos::OpenMode::Binary);
  if (error != dos::Error::None) return error;
  error = files.Lock(number, true);
  if (error == dos::Error::None) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    error = files.Write(number, text);
    if (error == dos::Error::None) error = files.Truncate(number);
    const dos::Error unlocked = files.Unlock(number);
    if (error == dos::Error::None) error = unlocked;
  }
  const dos::Error closed = files.Close(number);
  return error == dos::Error::None ? closed : error;
}
