// Writing the rows of a table. Every cell of a row is formatted from the row's line count,
// so a link in a cell's k-th line is recorded for the page line where that line will stand.

#include "convert/table_writer.h"

#include <algorithm>

#include "convert/convert_util.h"
#include "convert/htmparse.h"
#include "convert/page_writer.h"
#include "convert/table_layout.h"
#include "convert/table_widths.h"
#include "page/line_codes.h"
#include "page/page_file.h"

namespace {

constexpr std::size_t kFlushSize = 16384;
// The progress window is drawn again after this many more output bytes.
constexpr std::int64_t kRedrawBytes = 4096;

}  // namespace

TableWriter::TableWriter(ConversionContext& cx, int width)
    : cx_(cx), width_(width), borders_(ChooseBorders(false, 0)) {
  WritePageLines(cx_, cx_.convert.output);
}

void TableWriter::SetWidths(std::vector<int> widths) {
  widths_ = std::move(widths);
  tableWidth_ = TableWidth(widths_);
}

void TableWriter::AddColumns(const std::vector<ColumnMeasure>& measures) {
  ::AddColumns(widths_, measures, width_);
  tableWidth_ = TableWidth(widths_);
}

void TableWriter::StartPortion() {
  states_.assign(widths_.size(), ParserState{});
  formatted_.resize(widths_.size());
  readFrom_.resize(widths_.size());
  cellsFormatted_ = 0;
}

void TableWriter::Flush() {
  WritePageLines(cx_, pending_);
}

void TableWriter::AddLine(const std::string& line, int width) {
  pending_ += line;
  pending_ += kCrLf;
  ConvertState& c = cx_.convert;
  PageTables& page = cx_.page;
  if (EndsPack(++c.outputLineCount)) {
    AddPack(page, NextPageLinePosition(cx_) + static_cast<std::int64_t>(pending_.size()));
    // Every cell of the row is formatted before its lines are written, so no link or anchor
    // on the lines written so far can move any more.
    c.linkRecord.Spill(cx_.files, c.outputLineCount);
  }
  // Every column of a table wider than the page can be scrolled to.
  page.pageMaxWidth = std::max(page.pageMaxWidth, width);
  if (pending_.size() >= kFlushSize) Flush();
}

void TableWriter::ResetState(ParserState& s, int width, int alignment, int chunkKind) {
  // The layout fields start afresh; the styles, definition lists and list styles carry over
  // from the previous cell of the column. The carried arrays are swapped out and back, so
  // that no cell allocates.
  std::swap(s.styleStack, spare_.styleStack);
  std::swap(s.listType, spare_.listType);
  std::swap(s.listCounter, spare_.listCounter);
  const int styleDepth = s.styleDepth;
  const int defListLevel = s.defListLevel;
  const int defListBase = s.defListBase;
  const int looseDefinition = s.looseDefinition;
  s = blank_;
  std::swap(s.styleStack, spare_.styleStack);
  std::swap(s.listType, spare_.listType);
  std::swap(s.listCounter, spare_.listCounter);
  s.styleDepth = styleDepth;
  s.defListLevel = defListLevel;
  s.defListBase = defListBase;
  s.looseDefinition = looseDefinition;
  s.width = width;
  s.alignment = alignment;
  s.chunkKind = chunkKind;
}

void TableWriter::FormatCell(std::size_t column, TableCell& cell) {
  ParserState& s = states_[column];
  ResetState(s, widths_[column], cell.alignment, 2);
  ParseChunk(cx_, cell.text, formatted_[column], s);
}

void TableWriter::NoteCellLines(int lines) {
  int before = cellLines_ / 20;
  cellLines_ += lines;
  if (cellLines_ / 20 == before) return;
  std::int64_t bytes = cx_.convert.pageBytes + static_cast<std::int64_t>(pending_.size());
  bool redraw = bytes - shownBytes_ >= kRedrawBytes;
  if (redraw) shownBytes_ = bytes;
  cx_.effects.SetTableOutputBytes(bytes, redraw);
}

void TableWriter::WriteRow(TableRow& row, int cellsFound) {
  // A row's part that brings nothing new (a long comment going by) gives no line.
  if (row.continued && std::all_of(row.cells.begin(), row.cells.end(),
                                   [](const TableCell& cell) { return cell.text.empty(); }))
    return;
  if (!row.continued || topBorder_) {
    AddLine(BorderLine(borders_, topBorder_ ? BorderKind::kTop : BorderKind::kMiddle, widths_),
            tableWidth_);
    topBorder_ = false;
  }
  rowsWritten_ = true;
  ConvertState& c = cx_.convert;
  const int rowLine = c.outputLineCount;
  const std::size_t columns = widths_.size();
  for (std::size_t col = 0; col < columns; ++col) {
    c.outputLineCount = rowLine;
    formatted_[col].clear();
    readFrom_[col] = 0;
    if (col >= row.cells.size()) continue;
    FormatCell(col, row.cells[col]);
    ++cellsFormatted_;
    if (cellsFound > 0)
      cx_.effects.SetTableProgress(std::min(1000, cellsFormatted_ * 1000 / cellsFound));
  }
  c.outputLineCount = rowLine;
  // A row has at least one line; it ends when every column's lines are used up.
  for (bool more = true; more;) {
    more = false;
    RowLine row_line(borders_, line_);
    int cellLines = 0;
    // A cell line wider than its column (a list marker in a narrow one) widens the row line.
    int width = tableWidth_;
    for (std::size_t col = 0; col < columns; ++col) {
      std::string_view text = formatted_[col];
      std::size_t from = readFrom_[col];
      if (from >= text.size()) {
        row_line.Cell({}, 0, widths_[col]);
        continue;
      }
      std::size_t end = text.find(kCrLf, from);
      if (end == std::string_view::npos) end = text.size();
      std::string_view cell = text.substr(from, end - from);
      const int visible = VisibleWidth(cell);
      row_line.Cell(cell, visible, widths_[col]);
      width += std::max(0, visible - widths_[col]);
      readFrom_[col] = std::min(text.size(), end + kCrLf.size());
      ++cellLines;
      if (readFrom_[col] < text.size()) more = true;
    }
    row_line.End();
    AddLine(line_, width);
    NoteCellLines(cellLines);
  }
}

void TableWriter::WriteBottom() {
  AddLine(BorderLine(borders_, BorderKind::kBottom, widths_), tableWidth_);
}

void TableWriter::WriteCaption(const TableCaption& caption) {
  if (states_.empty()) states_.assign(1, ParserState{});
  ParserState& s = states_[0];
  ResetState(s, tableWidth_, caption.alignment, 1);
  std::string text = caption.text;
  // The caption's lines count as page lines of their own, written after what is pending.
  while (!text.empty() && ParseChunk(cx_, text, pending_, s) == ChunkEnd::kTable) {
    // A TABLE tag inside a caption is dropped like a tag of no family.
    std::size_t gt = text.find('>');
    text.erase(0, gt == std::string::npos ? text.size() : gt + 1);
    if (text.empty()) {
      std::string none;
      ParseChunk(cx_, none, pending_, s);
    }
  }
  Flush();
}
