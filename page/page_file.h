#pragma once
// The page file: page lines with in-line codes (page/line_codes.h), each ending with CR LF,
// then an empty line, the end marker and the trailer of tables. Its readers take the lines
// through a LineReader (page/line_reader.h) and the trailer through ReadTrailer
// (page/trailer.h); the labels and the number form below are shared by writer and readers.

#include <cstdint>
#include <string>
#include <string_view>

#include "page/link_record.h"
#include "page/page_tables.h"
#include "platform/dos/file_table.h"

// The line that separates the page lines from the trailer.
inline constexpr char kEndMarker[] = "<[{--EOF--}]>";
inline constexpr int kEndMarkerLength = 13;

// The trailer's labels, in the order of its lines.
inline constexpr std::string_view kTitleLabel = "Title: ";
inline constexpr std::string_view kMaxLinesLabel = "MaxLines: ";
inline constexpr std::string_view kMaxWidthLabel = "MaxWidth: ";
inline constexpr std::string_view kPackCountLabel = "Pack Counters: ";
inline constexpr std::string_view kHrefCountLabel = "HRef Info: ";
inline constexpr std::string_view kAnchorCountLabel = "Target Info: ";

// Page lines are found in packs of this many: a pack offset names the first byte of each.
inline constexpr int kPackLines = 100;

// A number as trailers print it: a leading blank (or minus sign) and a trailing blank.
std::string FramedNumber(long long value);

// The tables of a page about to be written: one pack, at the file's first byte.
void StartPacks(PageTables& tables);
// Whether page line `line` is the last of its pack, so that the next one starts a pack.
constexpr bool EndsPack(int line) {
  return line % kPackLines == 0;
}
// A new pack whose first line begins at the 1-based file position `firstByte`.
void AddPack(PageTables& tables, std::int64_t firstByte);

// Writes the empty line, the end marker and the trailer to the open file `file`: the title,
// sizes and packs of `tables`, and the links and anchors of `record` (which is left empty);
// then closes the file. Returns how closing went: a write that failed on the way (a full
// disk) shows here.
dos::Error WriteTrailerLines(dos::FileTable& files, int file, const PageTables& tables,
                             LinkRecord& record);
