// Reading the source in chunks, with the progress shown after each one.

#include "convert/htmparse.h"
#include "convert/progress.h"
#include "convert/source_reader.h"
#include "core/browser.h"

bool ReadSourceChunk(Browser& b, SourceReader& reader, std::size_t size, std::string& text) {
  if (!reader.ReadChunk(b, size, text)) return false;
  if (&reader == &b.convert.source) {
    std::int64_t position = std::min(reader.Position(), reader.Length());
    UpdateProgress(b, position, reader.Length(),
                   b.convert.pageBytes + static_cast<std::int64_t>(b.convert.output.size()));
  }
  return true;
}

bool ReadChunk(Browser& b, std::string& text) {
  return ReadSourceChunk(b, b.convert.source, std::max<std::size_t>(b.convert.chunkSize, 1), text);
}
