#include "convert/page_writer.h"

#include "convert/conversion.h"
#include "convert/convert_state.h"
#include "convert/htmparse.h"
#include "core/browser.h"
#include "page/page_file.h"

void WritePageLines(ConversionContext& cx, std::string& lines) {
  ConvertState& c = cx.convert;
  if (lines.empty()) return;
  c.pageBytes += static_cast<std::int64_t>(lines.size());
  if (c.pageLines)
    c.pageLines(lines);
  else
    cx.files.Write(1, lines);
  lines.clear();
}

std::int64_t NextPageLinePosition(const ConversionContext& cx) {
  return cx.convert.pageBytes + 1;
}

void CountPageLine(ConversionContext& cx, const std::string& output) {
  ConvertState& c = cx.convert;
  if (!EndsPack(++c.outputLineCount)) return;
  // The next line begins where the pending output ends.
  AddPack(cx.page, NextPageLinePosition(cx) + static_cast<std::int64_t>(output.size()));
  // Only the line being built can still move, so what came before may leave memory.
  c.linkRecord.Spill(cx.files, c.outputLineCount);
}

void WriteTrailer(ConversionContext& cx) {
  cx.convert.pageFileError = WriteTrailerLines(cx.files, 1, cx.page, cx.convert.linkRecord);
}

bool WritePageFile(Browser& b, const std::string& pageFile, const std::function<void()>& write,
                   const std::optional<dos::ReadAccess>& shared) {
  // Beside the page file, so that the rename stays on one file system; named for the user,
  // so that users rebuilding one shared page at once never write the same scratch file.
  const std::string scratch = pageFile + "~" + b.storage.userInitials;
  dos::Error error = b.dos.Open(1, scratch, dos::OpenMode::Output);
  // A page file is the user's own (0600), whatever the umask, unless it is a stockpile copy
  // that shares its source's read access.
  if (error == dos::Error::None)
    error = b.dos.Files().GrantReadAccess(1, shared.value_or(dos::ReadAccess{}));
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
