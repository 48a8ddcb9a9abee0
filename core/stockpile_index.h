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

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_time.h"
#include "platform/dos/file_table.h"

struct Browser;

inline constexpr std::size_t kStockpileRecordSize = 110;
inline constexpr std::size_t kStockpileNameSize = 8;
inline constexpr std::size_t kStockpileSourceSize = 90;
// Every user of the installation appends to the index.
inline constexpr unsigned kStockpileIndexMode = 0666;
// Copy numbers have at most three digits: the name field and a DOS extension hold no more.
inline constexpr int kStockpileMaxCopies = 999;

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

// The number in a record's copy name ("qvpf.12" is 12).
int CopyNumber(const StockpileRecord& record);

// The 110 bytes of a record: the copy's name, the date and time it was made and the source
// path (at most 90 characters), each padded with blanks.
std::string StockpileRecordBytes(const std::string& fileName, const dos::DosTime& made,
                                 const std::string& sourcePath);

using StockpileVisitor = std::function<bool(const StockpileRecord&)>;

// Calls `visit` with the records of the index in order until it returns false. A missing or
// empty index has none; a record still being appended (a partial one at the end) and
// records with a bad name are skipped.
void ReadStockpileIndex(Browser& b, const StockpileVisitor& visit);

// The same for an index open as file `number`, read from its first byte.
void ReadStockpileRecords(dos::FileTable& files, int number, const StockpileVisitor& visit);

// Appends a record to the index open as file `number` under its exclusive lock, after its
// last whole record (a partial one that a failed append left is written over), and lets the
// lock go once the record is written; the error says whether it was.
dos::Error AppendStockpileRecord(dos::FileTable& files, int number, const std::string& record);

// The stockpile copy recorded first for a source path (compared ignoring case):
// permDir + "\" + its name; empty when the stockpile has none.
std::string FindStockpileCopy(Browser& b, const std::string& sourcePath);
