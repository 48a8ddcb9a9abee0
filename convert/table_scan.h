#pragma once
// The scan of one portion of a table's text: its rows and cells, what each column measures
// (longest word, longest line, requested share), the caption, the border the TABLE tag asks
// for, and where the next portion must begin. Pure: it reads text and returns what it found.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Tables are laid out in portions of this many characters of their text (or what is left of
// it): the same portions however the source was read.
inline constexpr std::size_t kTablePortion = 8192;

// A table has at most this many columns; a row with more cells goes on in a new row, so
// that no text is lost and the page grows with the source, not with its square.
inline constexpr int kMaxTableColumns = 1024;

struct TableCell {
  std::string text;   // raw HTML; a header cell's text is wrapped in <B> ... </B>
  int alignment = 0;  // 0 left, 1 centred, 2 right
};

struct TableRow {
  std::vector<TableCell> cells;
  // The row goes on from the previous portion (a row longer than a portion): no border
  // line stands between the two parts.
  bool continued = false;
};

struct ColumnMeasure {
  int shortest = 0;       // the longest word
  int preferred = 0;      // the longest line
  double percentage = 0;  // requested share of the width, 0 for none
};

struct TableCaption {
  std::string text;
  int position = 1;   // 1 above the table, -1 below
  int alignment = 1;  // 0 left, 1 centred, 2 right
};

// Where a portion that ends inside a row leaves off, so the next one goes on there.
struct ScanCarry {
  bool inRow = false;
  bool inCell = false;
  bool header = false;
  int column = 0;  // 1-based index of the open cell's column, 0 for none
  int rowAlignment = 0;
  int cellAlignment = 0;
  // The portion was cut inside a comment, script or style sheet: the end it waits for.
  std::string_view hiddenEnd;
};

struct PortionScan {
  std::vector<TableRow> rows;          // the rows to write from this portion
  std::vector<ColumnMeasure> columns;  // measures of this portion's cells, column 1 first
  int cellsFound = 0;
  bool tableEnd = false;       // the table ends in this portion
  std::size_t afterTable = 0;  // with tableEnd: where the text after "</TABLE>" begins
  std::size_t cut = 0;         // otherwise: where the next portion begins
  ScanCarry carry;             // and how it begins
  std::optional<TableCaption> caption;
  std::optional<bool> border;  // the last TABLE tag's BORDER: true for a border
  bool nested = false;         // a TABLE tag inside the table
};

struct ScanInput {
  std::string_view text;
  ScanCarry carry;
  // The text starts with the table's own TABLE tag (the first portion).
  bool startsTable = true;
  // No more source follows the text: the table ends with it.
  bool sourceEnds = false;
  // Columns whose widths are fixed already.
  int knownColumns = 0;
  // Called every 500 characters with the share of the text scanned, times 1000.
  std::function<void(int)> progress;
};

PortionScan ScanPortion(const ScanInput& input);

// The name of a tag (its text from "<" to ">") as the element families use it, upper-cased:
// "<", the characters from the second up to the first blank, line break or ">" from the
// third on, and ">"; a "/" right before the ">" is not part of it. It is made in `buffer`;
// a name too long for it (longer than any a table knows) is cut short without its ">".
using TagNameBuffer = std::array<char, 32>;
std::string_view TableTagName(std::string_view rawTag, TagNameBuffer& buffer);
