#pragma once
// Writes a table to the page file: border lines, rows whose cells the line builder formats
// at their columns' widths, and captions. Lines are counted as page lines (packs, widest
// line) and go to file 1 in pieces, so a table of any length needs little memory.

#include <cstdint>
#include <string>
#include <vector>

#include "convert/parser_state.h"
#include "convert/table_borders.h"
#include "convert/table_scan.h"

struct ConversionContext;

class TableWriter {
 public:
  // `width` is the page width. Output already pending for file 1 is written first.
  TableWriter(ConversionContext& cx, int width);

  bool HasWidths() const { return !widths_.empty(); }
  const std::vector<int>& Widths() const { return widths_; }
  void SetWidths(std::vector<int> widths);
  // Columns that a later portion has beyond the ones the widths were fixed for.
  void AddColumns(const std::vector<ColumnMeasure>& measures);
  void SetBorders(BorderSet set) { borders_ = std::move(set); }

  // Each portion formats its cells with fresh states, one per column.
  void StartPortion();
  // `cellsFound` is the number of cells of the portion (for the progress bar). The cells'
  // texts are used up.
  void WriteRow(TableRow& row, int cellsFound);
  bool RowsWritten() const { return rowsWritten_; }
  void WriteBottom();
  void WriteCaption(const TableCaption& caption);
  // Writes what is pending to file 1.
  void Flush();

 private:
  // Adds a page line of `width` visible columns.
  void AddLine(const std::string& line, int width);
  void ResetState(ParserState& s, int width, int alignment, int chunkKind);
  void FormatCell(std::size_t column, TableCell& cell);
  void NoteCellLines(int lines);

  ConversionContext& cx_;
  int width_;
  BorderSet borders_;
  std::vector<int> widths_;
  int tableWidth_ = 0;
  bool topBorder_ = true;
  bool rowsWritten_ = false;
  std::vector<ParserState> states_;
  const ParserState blank_;
  ParserState spare_;
  std::vector<std::string> formatted_;
  std::vector<std::size_t> readFrom_;
  std::string pending_;
  std::string line_;
  int cellsFormatted_ = 0;
  int cellLines_ = 0;
  std::int64_t shownBytes_ = 0;
};
