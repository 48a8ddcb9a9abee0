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
  // The lock is held on a handle that does not empty the file; readers wait on it while
  // the second handle empties and rewrites the file.
  const int guard = files.FreeFile();
  if (guard == 0) return dos::Error::TooManyFiles;
  dos::Error error = b.dos.Open(guard, path, dos::OpenMode::Binary);
  if (error != dos::Error::None) return error;
  error = files.Lock(guard, true);
  if (error == dos::Error::None) {
    const int number = files.FreeFile();
    error = number == 0 ? dos::Error::TooManyFiles : b.dos.Open(number, path, dos::OpenMode::Output);
    if (error == dos::Error::None) {
      for (const std::string& line : lines) {
        error = files.Print(number, line);
        if (error != dos::Error::None) break;
      }
      const dos::Error closed = files.Close(number);
      if (error == dos::Error::None) error = closed;
    }
    files.Unlock(guard);
  }
  files.Close(guard);
  return error;
}
