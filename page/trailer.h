#pragma once
// Reading a page file's trailer: finding the end marker from the end of the file and
// taking the tables apart, checked against each other so that a damaged file is refused
// instead of read outside its tables.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "page/page_tables.h"
#include "platform/dos/file_table.h"

// 0-based position of the last line that begins with the end marker, searched backwards
// from the end in pieces; nullopt when there is none.
std::optional<std::int64_t> FindEndMarker(dos::FileTable& files, int file);

// Reads the trailer that follows the end marker at `markerPosition` of an open file.
// nullopt when a line is missing, a value is not a number or the tables disagree.
std::optional<PageTables> ReadTrailer(dos::FileTable& files, int file, std::int64_t markerPosition);

// A trailer value: blanks, a decimal number, blanks; rounded to an integer, halves to even.
std::optional<long long> ParseTrailerNumber(std::string_view text);
