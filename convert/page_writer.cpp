#include "convert/page_writer.h"

#include "convert/convert_state.h"
#include "convert/htmparse.h"
#include "core/browser.h"
#include "page/page_file.h"

void WritePageLines(Browser& b, std::string& lines) {
  ConvertState& c = b.convert;
  if (lines.empty()) return;
  c.pageBytes += static_cast<std::int64_t>(lines.size());
  if (c.pageLines)
    c.pageLines(lines);
  else
    b.dos.Files().Write(1, lines);
  lines.clear();
}

std::int64_t NextPageLinePosition(const Browser& b) {
  return b.convert.pageBytes + 1;
}

void CountPageLine(Browser& b, const std::string& output) {
  ConvertState& c = b.convert;
  if (!EndsPack(++c.outputLineCount)) return;
  // The next line begins where the pending output ends.
  AddPack(b.page, NextPageLinePosition(b) + static_cast<std::int64_t>(output.size()));
  // Only the line being built can still move, so what came before may leave memory.
  c.linkRecord.Spill(b.dos.Files(), c.outputLineCount);
}

void WriteTrailer(Browser& b) {
  b.convert.pageFileError =
      WriteTrailerLines(b.dos.Files(), 1, b.page.pageTitle, b.page, b.convert.linkRecord);
}

bool WritePageFile(Browser& b, const std::string& pageFile, const std::function<void()>& write,
                   const std::optional<dos::ReadAccess>& shared) {
  // Beside the page file, so that the rename stays on one file system; named for the user,
  // so that users rebuilding one shared page at once never write the same scratch file.
  const std::string scratch = pageFile + "~" + b.storage.userInitials;
  dos::Error error = b.dos.Open(1, scratch, dos::OpenMode::Output);
  if (error == dos::Error::None && shared) error = b.dos.Files().GrantReadAccess(1, *shared);
  if (error == dos::Error::None) {
    b.convert.pageFileError = dos::Error::None;
    write();
    error = b.convert.pageFileError;
  }
  if (error == dos::Error::None) error = b.dos.RenameFile(scratch, pageFile);
  if (error == dos::Error::None) return true;
  b.dos.Files().Close(1);
  b.dos.RemoveFile(scratch);
  ConversionMessage(b, pageFile + " cannot be written: " + dos::ErrorText(error) + ".");
  return false;
}
