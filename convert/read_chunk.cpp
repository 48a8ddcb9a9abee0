// Reading the source in chunks, with the progress shown after each one.

#include "convert/htmparse.h"
#include "convert/source_reader.h"

bool ReadSourceChunk(ConversionContext& cx, SourceReader& reader, std::size_t size,
                     std::string& text) {
  ConvertState& c = cx.convert;
  if (!reader.ReadChunk(cx.files, size, text)) return false;
  // Only the main source moves the progress; a frame's document read through another reader leaves
  // it alone.
  if (&reader == &c.source) {
    // Held to the length, so the share shown cannot pass the whole.
    std::int64_t position = std::min(reader.Position(), reader.Length());
    cx.effects.UpdateProgress(position, reader.Length(),
                              c.pageBytes + static_cast<std::int64_t>(c.output.size()));
  }
  return true;
}

bool ReadChunk(ConversionContext& cx, std::string& text) {
  // A chunk size of 0 would ask for no bytes, so at least one is requested.
  return ReadSourceChunk(cx, cx.convert.source, std::max<std::size_t>(cx.convert.chunkSize, 1),
                         text);
}
