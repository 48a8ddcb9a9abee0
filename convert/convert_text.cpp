// The plain-text driver: lines of at most 78 characters, broken at the source's line ends
// or else after the last blank that fits, written exactly as they are in the source.

#include "convert/convert_util.h"
#include "convert/htmparse.h"
#include "convert/page_writer.h"
#include "convert/progress.h"
#include "convert/scanner.h"
#include "core/browser.h"
#include "core/page_title.h"

namespace {

constexpr std::size_t kLineWidth = kPageWidth;
// What the converter must see before it decides about a line: its window of 79 characters
// and the LF that may follow a CR at the end of the window.
constexpr std::size_t kLookahead = kLineWidth + 2;

}  // namespace

void ConvertText(Browser& b, const std::string& sourcePath) {
  ConvertState& c = b.convert;
  StartPageTables(b, kPageWidth);
  ParserState counting;
  ShowProgress(b, sourcePath);
  SetPageTitle(b, sourcePath);
  HistoryState& history = b.history;
  if (history.historyIndex >= 1 && history.historyIndex <= history.historyTitle.Count())
    history.historyTitle[history.historyIndex] = sourcePath;
  c.source.Start(b, 2);

  std::string text;
  std::size_t head = 0;  // where the unwritten text begins
  std::string chunk;
  for (;;) {
    while (text.size() - head < kLookahead && !c.source.UsedUp()) {
      if (head > 0) {
        text.erase(0, head);
        head = 0;
      }
      chunk.clear();
      ReadChunk(b, chunk);
      // The page codes' brackets in the text would be taken for codes.
      AppendPageText(text, chunk);
    }
    const std::size_t left = text.size() - head;
    if (left == 0 && c.source.UsedUp()) break;
    std::string_view window = std::string_view(text).substr(head, std::min(left, kLineWidth + 1));
    std::size_t take;
    std::size_t drop;
    std::size_t lineEnd = window.find_first_of("\r\n");
    if (lineEnd != std::string_view::npos) {
      take = lineEnd;
      drop = lineEnd + 1;
      if (text[head + lineEnd] == '\r' && head + drop < text.size() && text[head + drop] == '\n')
        ++drop;
    } else if (c.source.UsedUp() && left <= kLineWidth) {
      take = drop = left;
    } else {
      std::size_t blank = window.substr(0, kLineWidth).rfind(' ');
      take = drop = blank != std::string_view::npos ? blank + 1 : kLineWidth;
    }
    AddFinishedLine(b, counting, c.output, std::string_view(text).substr(head, take),
                    static_cast<int>(take));
    head += drop;
    if (c.output.size() >= kPageLinesBatch) WritePageLines(b, c.output);
  }
  WritePageLines(b, c.output);
  b.page.pageLineCount = c.outputLineCount + 1;
  UpdateProgress(b, c.source.Length(), c.source.Length(), c.pageBytes);
  b.dos.Files().Close(2);
  WriteTrailer(b);
}
