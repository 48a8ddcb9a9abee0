// The plain-text driver: lines of at most 78 characters, broken at the source's line ends
// or else after the last blank that fits, written exactly as they are in the source.

#include "convert/convert_util.h"
#include "convert/htmparse.h"
#include "convert/page_conversion.h"
#include "convert/page_writer.h"
#include "convert/scanner.h"

namespace {

constexpr std::size_t kLineWidth = kPageWidth;
// What the converter must see before it decides about a line: its window of 79 characters
// and the LF that may follow a CR at the end of the window.
constexpr std::size_t kLookahead = kLineWidth + 2;

}  // namespace

void ConvertText(Browser& b, const std::string& sourcePath) {
  PageConversion page(b);
  ConversionContext& cx = page.Context();
  ConvertState& c = cx.convert;
  StartPageTables(cx, kPageWidth);
  ParserState counting;
  cx.effects.ShowProgress(sourcePath);
  cx.effects.Title(sourcePath);
  c.source.Start(cx.files, 2);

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
      ReadChunk(cx, chunk);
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
    AddFinishedLine(cx, counting, c.output, std::string_view(text).substr(head, take),
                    static_cast<int>(take));
    head += drop;
    if (c.output.size() >= kPageLinesBatch) WritePageLines(cx, c.output);
  }
  WritePageLines(cx, c.output);
  cx.page.pageLineCount = c.outputLineCount + 1;
  cx.effects.UpdateProgress(c.source.Length(), c.source.Length(), c.pageBytes);
  cx.files.Close(2);
  WriteTrailer(cx);
}
