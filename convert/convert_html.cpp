// The HTML driver: the head and title first, then the body chunk by chunk through the line
// builder, tables handed to the table layout, and the trailer at the end.

#include "convert/htmparse.h"
#include "convert/page_file.h"
#include "convert/progress.h"
#include "core/browser.h"

namespace {

void WritePending(Browser& b) {
  WritePageLines(b, b.convert.output);
}

}  // namespace

void StartPageTables(Browser& b, int maxWidth) {
  PageState& page = b.page;
  page.packCount = 1;
  page.packOffset.Redim(1);
  page.packOffset[1] = 1;
  b.convert.linkRecord.Clear(b.dos.Files());
  page.pageMaxWidth = maxWidth;
  b.convert.outputLineCount = 0;
  b.convert.output.clear();
  b.convert.pageBytes = 0;
}

void ConvertHtml(Browser& b, const std::string& sourcePath) {
  ConvertState& c = b.convert;
  StartPageTables(b, kPageWidth - 1);
  ParserState state;
  ShowProgress(b, sourcePath);
  c.source.Start(b, 2);

  std::string title;
  std::string body = ReadHead(b, 2, title);
  std::size_t bodyTaken = 0;
  std::string text;
  const std::size_t chunkSize = std::max<std::size_t>(c.chunkSize, 1);
  // The text after a table (the table layout reads ahead) is converted before more is read;
  // otherwise tables close together would let the unconverted text grow with each one.
  bool afterTable = false;
  for (;;) {
    // The body text after the head goes in chunks too, so that every boundary can be tried.
    if (afterTable) {
      afterTable = false;
    } else if (bodyTaken < body.size()) {
      text.append(body, bodyTaken, chunkSize);
      bodyTaken = std::min(body.size(), bodyTaken + chunkSize);
    } else {
      ReadChunk(b, text);
    }
    const bool last = bodyTaken >= body.size() && c.source.UsedUp();
    state.chunkKind = last ? 1 : 0;
    if (ParseChunk(b, text, c.output, state) == ChunkEnd::kTable) {
      state.chunkKind = 1;
      std::string before;
      ParseChunk(b, before, c.output, state);
      WritePending(b);
      text.append(body, bodyTaken);
      bodyTaken = body.size();
      text = c.layoutTable(b, std::move(text));
      state.chunkKind = 0;
      state.lastLineLength = -1;
      afterTable = true;
      continue;
    }
    if (c.output.size() >= kPageLinesBatch) WritePending(b);
    if (last) break;
  }
  c.output += "\r\n";
  WritePending(b);
  b.page.pageLineCount = c.outputLineCount + 1;
  b.dos.Files().Close(2);
  WriteTrailer(b);
}
