/*
 * Reads file times through the DOS file layer; when that fails, GetFileTimeStamp tells the user
 * and ends the program, while IsNotOlder just answers 0.
 */
#include "core/browser.h"
#include "files/files.h"
#include "platform/forms/application.h"
#include "settings/qvstart.h"

void GetFileTimeStamp(Browser& b, const std::string& path, dos::DosTime& stamp) {
  dos::FileTable& files = b.dos.Files();
  const int number = files.FreeFile();
  if (number == 0 || b.dos.Open(number, path, dos::OpenMode::BinaryRead) != dos::Error::None ||
      files.TimeStamp(number, stamp) != dos::Error::None) {
    if (number != 0) files.Close(number);
    b.forms->MsgBox(path + " is locked or cannot be opened. Closing Quorvane.", forms::kOkOnly, "");
    EndProgram(b, kFailureExitCode);
  }
  files.Close(number);
}

// Gives -1 when the second file's time is equal or later: 100 and 100 give -1, 100 and 99 give 0.
int IsNotOlder(Browser& b, const std::string& first, const std::string& second) {
  std::int64_t one = 0;
  std::int64_t two = 0;
  if (b.dos.GetModificationTime(first, one) != dos::Error::None ||
      b.dos.GetModificationTime(second, two) != dos::Error::None)
    return 0;
  return two >= one ? -1 : 0;
}
