// The table layout's portion loop: read a portion, scan it, fix the column widths, write
// its finished rows, and go on from the first unfinished row until the table ends.

#include "convert/table_layout.h"

#include <optional>

#include "convert/convert_util.h"
#include "convert/htmparse.h"
#include "convert/parser_state.h"
#include "convert/table_scan.h"
#include "convert/table_widths.h"
#include "convert/table_writer.h"
#include "core/browser.h"

namespace {

constexpr std::string_view kTableEnd = "</TABLE";

// Appends chunks of the source while the text is short and shows no table end from
// `searched` on; `searched` moves along so that no text is searched twice.
void ReadPortion(Browser& b, std::string& text, std::size_t& searched) {
  while (!b.convert.source.UsedUp() && text.size() <= kTablePortion) {
    if (FindNoCase(text, kTableEnd, searched) != std::string::npos) return;
    searched = text.size() >= kTableEnd.size() ? text.size() - kTableEnd.size() + 1 : 0;
    if (!ReadChunk(b, text)) return;
  }
}

}  // namespace

std::string LayoutTable(Browser& b, std::string text) {
  ConvertState& c = b.convert;
  c.tableActive = 0;
  ShowTableProgress(b, true);
  TableWriter writer(b, kPageWidth);
  ScanCarry carry;
  bool first = true;
  bool nestedShown = false;
  std::optional<TableCaption> above;
  std::optional<TableCaption> below;
  std::string after;
  auto progress = [&b](int permille) { SetTableProgress(b, permille); };
  for (;;) {
    std::size_t searched = 0;
    ReadPortion(b, text, searched);
    PortionScan scan;
    bool sourceEnds = false;
    for (;;) {
      sourceEnds = c.source.UsedUp();
      scan = ScanPortion(ScanInput{text, carry, first, sourceEnds,
                                   static_cast<int>(writer.Widths().size()), progress});
      if (scan.tableEnd || sourceEnds || text.size() > kTablePortion) break;
      // The text seemed to end the table (inside a comment, say) or ends inside a tag:
      // read on.
      searched = text.size() >= kTableEnd.size() ? text.size() - kTableEnd.size() + 1 : 0;
      ReadChunk(b, text);
      ReadPortion(b, text, searched);
    }
    c.tableActive = -1;
    if (scan.border) writer.SetBorders(ChooseBorders(*scan.border, c.charsetFlag));
    if (scan.nested && !nestedShown) {
      nestedShown = true;
      ConversionMessage(b, kNestedTableMessage);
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
    for (const TableRow& row : scan.rows) writer.WriteRow(row, scan.cellsFound);
    if (ends) {
      if (!writer.RowsWritten()) writer.WriteRow(TableRow{}, 0);
      writer.WriteBottom();
      if (below && !below->text.empty()) writer.WriteCaption(*below);
      if (scan.tableEnd) after = text.substr(scan.afterTable);
      break;
    }
    text.erase(0, scan.cut);
    carry = scan.carry;
    first = false;
  }
  writer.Flush();
  ShowTableProgress(b, false);
  c.tableActive = 0;
  return after;
}
