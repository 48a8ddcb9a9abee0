// The table layout's portion loop: read a portion, scan it, fix the column widths, write
// its finished rows, and go on from the first unfinished row until the table ends.

#include "convert/table_layout.h"

#include <algorithm>
#include <optional>

#include "convert/htmparse.h"
#include "convert/parser_state.h"
#include "convert/table_scan.h"
#include "convert/table_widths.h"
#include "convert/table_writer.h"

namespace {

// Text before the portion is dropped only now and then, so a long text is not moved for
// every portion.
constexpr std::size_t kDropSize = 1 << 16;

}  // namespace

std::string LayoutTable(ConversionContext& cx, std::string text) {
  ConvertState& c = cx.convert;
  c.tableActive = 0;
  cx.effects.ShowTableProgress(true);
  TableWriter writer(cx, kPageWidth);
  ScanCarry carry;
  bool first = true;
  bool nestedShown = false;
  std::optional<TableCaption> above;
  std::optional<TableCaption> below;
  std::string after;
  auto progress = [&cx](int permille) { cx.effects.SetTableProgress(permille); };
  std::size_t begin = 0;  // where the portion starts in the text
  for (;;) {
    bool exhausted = c.source.UsedUp();
    while (!exhausted && text.size() - begin < kTablePortion)
      exhausted = !ReadChunk(cx, text) || c.source.UsedUp();
    const std::size_t length = std::min(text.size() - begin, kTablePortion);
    const bool sourceEnds = exhausted && length == text.size() - begin;
    PortionScan scan =
        ScanPortion(ScanInput{std::string_view(text).substr(begin, length), carry, first,
                              sourceEnds, static_cast<int>(writer.Widths().size()), progress});
    c.tableActive = -1;
    if (scan.border) writer.SetBorders(ChooseBorders(*scan.border, c.charsetFlag));
    if (scan.nested && !nestedShown) {
      nestedShown = true;
      cx.effects.Message(kNestedTableMessage);
    }
    const bool ends = scan.tableEnd || sourceEnds;
    if (scan.caption) (scan.caption->position == 1 ? above : below) = std::move(scan.caption);
    // The widths come from the first portion that has rows to write.
    if (!writer.HasWidths() && (!scan.rows.empty() || ends)) {
      std::vector<ColumnMeasure> columns = scan.columns;
      if (columns.empty()) columns.resize(1);
      const int count = static_cast<int>(columns.size());
      writer.SetWidths(FitColumns(std::move(columns), CellRoom(kPageWidth, count), kPageWidth - 4));
    } else if (writer.HasWidths()) {
      writer.AddColumns(scan.columns);
    }
    if (writer.HasWidths() && above && !above->text.empty()) {
      writer.WriteCaption(*above);
      above.reset();
    }
    writer.StartPortion();
    for (TableRow& row : scan.rows) writer.WriteRow(row, scan.cellsFound);
    if (ends) {
      if (!writer.RowsWritten()) {
        TableRow empty;
        writer.WriteRow(empty, 0);
      }
      writer.WriteBottom();
      if (below && !below->text.empty()) writer.WriteCaption(*below);
      if (scan.tableEnd) after = text.substr(begin + scan.afterTable);
      break;
    }
    begin += scan.cut;
    if (begin >= kDropSize) {
      text.erase(0, begin);
      begin = 0;
    }
    carry = scan.carry;
    first = false;
  }
  writer.Flush();
  cx.effects.ShowTableProgress(false);
  c.tableActive = 0;
  return after;
}
