#pragma once
// The stockpile index QVPF.LST, shared by every user of an installation: fixed records of
// 110 bytes, one per stockpiled page, in the order they were added, with no header. A record
// holds the copy's file name in permDir ("qvpf." and its number, padded with blanks), the
// date and time it was made (16-bit little-endian numbers) and the source path it was
// converted from (padded with blanks, cut to 90 characters).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct Browser;

inline constexpr std::size_t kStockpileRecordSize = 110;
inline constexpr std::size_t kStockpileNameSize = 8;
inline constexpr std::size_t kStockpileSourceSize = 90;

struct StockpileRecord {
  std::string fileName;  // trailing blanks removed
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::string sourcePath;  // trailing blanks removed
};

// One record of 110 bytes; nullopt when its name is not "qvpf." followed by digits (so that
// a damaged index can never name a file outside the stockpile).
std::optional<StockpileRecord> ParseStockpileRecord(std::string_view bytes);

// Calls `visit` with the records of the index in order until it returns false. A missing or
// empty index has none; a record still being appended (a partial one at the end) and
// records with a bad name are skipped.
void ReadStockpileIndex(Browser& b, const std::function<bool(const StockpileRecord&)>& visit);

// The stockpile copy recorded first for a source path (compared ignoring case):
// permDir + "\" + its name; empty when the stockpile has none.
std::string FindStockpileCopy(Browser& b, const std::string& sourcePath);
