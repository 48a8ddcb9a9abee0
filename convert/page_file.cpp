/*
 * Writes a page file through file 1 and reads page files back line by line. WritePageFile opens a
 * scratch file and runs the callback; WriteTrailer closes the file and leaves the outcome in
 * pageFileError, which decides whether the scratch file is renamed. Reading keeps its buffer in
 * the browser's single line reader, so one read is in progress at a time.
 */
#include "convert/page_file.h"

#include "convert/htmparse.h"
#include "core/browser.h"
#include "ui/page_title.h"

namespace {

constexpr std::size_t kPieceSize = 4096;

// Ends the read and drops the buffer; the next ReadPageLine call then starts afresh. The text
// passed in comes back together with kReaderEnd.
std::string EndRead(LineReaderState& reader, int& readerState, std::string line) {
  reader.inProgress = false;
  reader.buffer = std::string();
  reader.next = 0;
  readerState = kReaderEnd;
  return line;
}

}  // namespace

// 12 becomes " 12 " and -3 becomes "-3 ".
std::string FramedNumber(long long value) {
  std::string digits = std::to_string(value);
  return (value < 0 ? digits : " " + digits) + " ";
}

void WritePageLines(Browser& b, std::string& lines) {
  ConvertState& c = b.convert;
  if (lines.empty()) return;
  // Counted whichever way the lines go, so page positions come out the same with a consumer as
  // with file 1.
  c.pageBytes += static_cast<std::int64_t>(lines.size());
  if (c.pageLines)
    c.pageLines(lines);
  else
    b.dos.Files().Write(1, lines);
  lines.clear();
}

// Lines still pending in the caller's buffer are not included.
std::int64_t NextPageLinePosition(const Browser& b) {
  return b.convert.pageBytes + 1;
}

void WriteTrailer(Browser& b) {
  auto& files = b.dos.Files();
  const PageState& page = b.page;
  files.Print(1, "");
  files.Print(1, kEndMarker);
  files.Print(1, "Title: " + PageTitle(b));
  files.Print(1, "MaxLines: " + FramedNumber(page.pageLineCount));
  files.Print(1, "MaxWidth: " + FramedNumber(page.pageMaxWidth));
  files.Print(1, "Pack Counters: " + FramedNumber(page.packCount));
  for (int k = 1; k <= page.packCount; ++k)
    files.Print(1, std::to_string(k) + "," + std::to_string(page.packOffset[k]));
  LinkRecord& record = b.convert.linkRecord;
  files.Print(1, "HRef Info: " + FramedNumber(record.hrefCount()));
  record.links.WriteLines(files, 1);
  files.Print(1, "Target Info: " + FramedNumber(record.anchorCount()));
  record.anchors.WriteLines(files, 1);
  // WritePageFile tests this result before it renames, so the file must be closed here, after the
  // last table.
  b.convert.pageFileError = files.Close(1);
}

bool WritePageFile(Browser& b, const std::string& pageFile, const std::function<void()>& write) {
  // Beside the page file, so that the rename stays on one file system; named for the user,
  // so that users rebuilding one shared page at once never write the same scratch file.
  const std::string scratch = pageFile + "~" + b.storage.userInitials;
  dos::Error error = b.dos.Open(1, scratch, dos::OpenMode::Output);
  if (error == dos::Error::None) {
    // Clears what an earlier conversion may have left, which would otherwise count as a failure of
    // this one.
    b.convert.pageFileError = dos::Error::None;
    write();
    error = b.convert.pageFileError;
  }
  if (error == dos::Error::None) error = b.dos.RenameFile(scratch, pageFile);
  if (error == dos::Error::None) return true;
  // A failure can come before the trailer closed file 1, so it is closed before the scratch file
  // is removed.
  b.dos.Files().Close(1);
  b.dos.RemoveFile(scratch);
  ConversionMessage(b, pageFile + " cannot be written: " + dos::ErrorText(error) + ".");
  return false;
}

// Between calls readerState holds the number of buffered bytes not yet returned.
std::string ReadPageLine(Browser& b, int file, int& readerState) {
  LineReaderState& reader = b.lineReader;
  auto& files = b.dos.Files();
  // A finished read, a requested restart or another file number all discard the buffer, along with
  // a line feed still to be skipped.
  if (!reader.inProgress || readerState == kReaderRestart || reader.file != file) {
    reader.inProgress = true;
    reader.file = file;
    reader.buffer.clear();
    reader.next = 0;
    reader.skipLineFeed = false;
    readerState = 0;
  }
  for (;;) {
    if (reader.next >= reader.buffer.size()) {
      // No unread line start: the next piece.
      std::string piece;
      if (files.Read(file, kPieceSize, piece) != dos::Error::None || piece.empty())
        return EndRead(reader, readerState, std::string());
      reader.buffer = std::move(piece);
      reader.next = 0;
      // With "ab\r" and "\ncd" as pieces, this drops the LF that would otherwise open the second
      // line.
      if (reader.skipLineFeed && reader.buffer[0] == '\n') reader.next = 1;
      reader.skipLineFeed = false;
      continue;
    }
    std::size_t cr = reader.buffer.find('\r', reader.next);
    if (cr != std::string::npos) {
      std::string line = reader.buffer.substr(reader.next, cr - reader.next);
      if (cr + 1 < reader.buffer.size()) {
        // The LF after the CR is skipped unread.
        reader.next = cr + (reader.buffer[cr + 1] == '\n' ? 2 : 1);
      } else {
        reader.next = cr + 1;
        reader.skipLineFeed = true;  // the LF opens the next piece
      }
      // For "abc\r\ndefg" the first call returns "abc", moves next to 5 and reports 4.
      readerState =
          static_cast<int>(reader.buffer.size() - std::min(reader.next, reader.buffer.size()));
      return line;
    }
    // Text after the last CR is returned with the end state, less one closing Ctrl-Z.
    if (files.AtEnd(file)) {
      std::string line = reader.buffer.substr(reader.next);
      if (!line.empty() && line.back() == '\x1a') line.pop_back();
      return EndRead(reader, readerState, std::move(line));
    }
    // The line goes on in the next piece: keep its start and add the piece to it. (Lines
    // longer than a piece are returned whole.)
    std::string piece;
    if (files.Read(file, kPieceSize, piece) != dos::Error::None || piece.empty()) {
      std::string line = reader.buffer.substr(reader.next);
      if (!line.empty() && line.back() == '\x1a') line.pop_back();
      return EndRead(reader, readerState, std::move(line));
    }
    // Returned lines are cut off first, so the buffer holds just the open line and the new piece,
    // and the search for CR restarts at its beginning.
    reader.buffer.erase(0, reader.next);
    reader.buffer += piece;
    reader.next = 0;
  }
}
