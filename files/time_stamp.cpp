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

int IsNotOlder(Browser& b, const std::string& first, const std::string& second) {
  dos::DosTime one;
  dos::DosTime two;
  GetFileTimeStamp(b, first, one);
  GetFileTimeStamp(b, second, two);
  const int left[] = {one.year, one.month, one.day, one.hour, one.minute, one.second};
  const int right[] = {two.year, two.month, two.day, two.hour, two.minute, two.second};
  for (int i = 0; i < 6; ++i) {
    if (left[i] != right[i]) return left[i] > right[i] ? 0 : -1;
  }
  return -1;
}
