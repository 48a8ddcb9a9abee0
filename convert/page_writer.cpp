#include "convert/page_writer.h"

#include "convert/conversion.h"
#include "convert/convert_state.h"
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

void WriteTrailer(Browser& b) {
  WriteTrailerLines(b.dos.Files(), 1, b.page, b.convert.linkRecord);
}

void WriteTrailer(ConversionContext& cx) {
  WriteTrailerLines(cx.files, 1, cx.page, cx.convert.linkRecord);
}
