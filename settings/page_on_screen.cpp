#include "settings/page_on_screen.h"

#include "core/browser.h"
#include "core/cues.h"
#include "core/history.h"
#include "page/line_reader.h"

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
  for (int line = 1; line <= b.page.pageLineCount; ++line) {
    std::string text = reader.ReadPageLine(1, readerState);
    // At the end the reader returns what followed the last line break, which is no line
    // when it is empty.
    if (readerState == kReaderEnd && text.empty()) break;
    visit(text);
    if (readerState == kReaderEnd) break;
  }
  files.Seek(1, position);
}
