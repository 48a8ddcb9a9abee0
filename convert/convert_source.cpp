// Converting a source file into the page file, with the checks navigation makes first.

#include <ostream>

#include "convert/htmparse.h"
#include "convert/page_writer.h"
#include "core/browser.h"
#include "platform/cp437.h"
#include "platform/forms/application.h"

void ConversionMessage(Browser& b, const std::string& text) {
  if (b.convert.messageSink != nullptr) {
    *b.convert.messageSink << cp437::ToUtf8(text) << '\n';
  } else if (b.forms) {
    b.forms->MsgBox(text);
  }
}

bool ConvertSourceFile(Browser& b, const std::string& dosPath, const std::string& pageFile,
                       const std::optional<dos::ReadAccess>& shared) {
  auto& files = b.dos.Files();
  if (b.dos.Open(2, dosPath, dos::OpenMode::BinaryRead) != dos::Error::None) {
    ConversionMessage(b, dosPath + " cannot be accessed.");
    return false;
  }
  if (files.Length(2) == 0) {
    files.Close(2);
    ConversionMessage(b, "This file has no readable characters");
    return false;
  }
  std::string first;
  if (files.Read(2, kHeadWindow, first) != dos::Error::None || first.empty()) {
    files.Close(2);
    ConversionMessage(b, dosPath + " cannot be accessed.");
    return false;
  }
  // A UTF-8 byte-order mark is no part of the document.
  std::string_view sniffed = first;
  if (sniffed.starts_with("\xEF\xBB\xBF")) sniffed.remove_prefix(3);
  const int kind = SniffFileType(b, sniffed);
  if (kind == 3) {
    files.Close(2);
    return false;
  }
  // Only now, with the source found sound, is anything written.
  b.page.navMode = -99;
  const bool written = WritePageFile(
      b, pageFile,
      [&] {
        if (kind == 1)
          ConvertHtml(b, dosPath);
        else
          ConvertText(b, dosPath);
      },
      shared);
  files.Close(2);
  return written;
}
