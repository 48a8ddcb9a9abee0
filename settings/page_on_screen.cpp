#include "settings/page_on_screen.h"

#include "core/browser.h"
#include "core/cues.h"
#include "core/history.h"
#include "page/line_reader.h"
#include "page/page_file.h"

bool RequirePage(Browser& b) {
  if (PageOnScreen(b) && b.dos.Files().IsOpen(1)) return true;
  PlayCue(b, kErrorCue);
  return false;
}

const std::string& CurrentTarget(const Browser& b) {
  return b.history.historyFile[b.history.historyIndex];
}

void ForEachPageLine(Browser& b, const std::function<void(const std::string& line)>& visit) {
  dos::FileTable& files = b.dos.Files();
  const std::int64_t position = files.Position(1);
  files.Seek(1, 1);
  LineReader reader(files);
  int readerState = kReaderRestart;
  // The counted lines may themselves look like the end marker; the lines after them, up to
  // the marker, are page text too (a converted HTML page ends in an empty line of its own
  // before the trailer's).
  for (int line = 1; readerState != kReaderEnd; ++line) {
    std::string text = reader.ReadPageLine(1, readerState);
    // At the end the reader returns what followed the last line break, which is no line
    // when it is empty.
    if (readerState == kReaderEnd && text.empty()) break;
    if (line > b.page.pageLineCount && text.find(kEndMarker) != std::string::npos) break;
    visit(text);
  }
  files.Seek(1, position);
}
