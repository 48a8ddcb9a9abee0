/*
 * Converts between the fixed-size records of the stockpile index and StockpileRecord, and reads,
 * searches and extends the index with them. Reading hands the records that parse to a visitor,
 * which returns false to stop; FindStockpileCopy is one such search. Appending works on a file its
 * caller has already opened and locked, and gives up that lock itself, so whatever the caller
 * decides from the records must be settled before it.
 */
#include "core/stockpile_index.h"

#include <cstdint>

#include "core/browser.h"
#include "core/navigate.h"
#include "platform/dos/dos_names.h"

namespace {

// The index is read in pieces of whole records.
constexpr std::size_t kRecordsPerRead = 512;
constexpr std::size_t kDateOffset = kStockpileNameSize;
// The 12 bytes between hold six 16-bit numbers, year to second.
constexpr std::size_t kSourceOffset = kDateOffset + 12;
constexpr char kCopyPrefix[] = "qvpf.";
constexpr std::size_t kCopyPrefixSize = 5;

std::string WithoutTrailingBlanks(std::string_view field) {
  std::size_t end = field.size();
  while (end > 0 && (field[end - 1] == ' ' || field[end - 1] == '\0')) --end;
  return std::string(field.substr(0, end));
}

int Number16(std::string_view bytes, std::size_t at) {
  const auto low = static_cast<unsigned char>(bytes[at]);
  const auto high = static_cast<unsigned char>(bytes[at + 1]);
  // The low byte comes first: hex E8 07 gives 2024, and the signed cast turns FF FF into -1.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
}

void Put16(std::string& bytes, int value) {
  const auto word = static_cast<std::uint16_t>(value);
  bytes += static_cast<char>(word & 0xFF);
  bytes += static_cast<char>(word >> 8);
}

// Also cuts a text longer than `size`, so that the fields after it keep their offsets.
std::string Padded(std::string text, std::size_t size) {
  text.resize(size, ' ');
  return text;
}

// The prefix in either case, then at least one digit and nothing else: "QVPF.12" passes, "qvpf."
// and "qvpf.1a" do not.
bool IsCopyName(const std::string& name) {
  if (name.size() <= kCopyPrefixSize ||
      !dos::SameNameIgnoringCase(name.substr(0, kCopyPrefixSize), kCopyPrefix))
    return false;
  for (std::size_t i = kCopyPrefixSize; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

}  // namespace

std::optional<StockpileRecord> ParseStockpileRecord(std::string_view bytes) {
  if (bytes.size() < kStockpileRecordSize) return std::nullopt;
  StockpileRecord record;
  record.fileName = WithoutTrailingBlanks(bytes.substr(0, kStockpileNameSize));
  if (!IsCopyName(record.fileName)) return std::nullopt;
  int* const fields[] = {&record.year, &record.month,  &record.day,
                         &record.hour, &record.minute, &record.second};
  // The order must match StockpileRecordBytes; the second, i = 5, is read at kDateOffset + 10.
  for (std::size_t i = 0; i < 6; ++i) *fields[i] = Number16(bytes, kDateOffset + 2 * i);
  record.sourcePath = WithoutTrailingBlanks(bytes.substr(kSourceOffset, kStockpileSourceSize));
  return record;
}

// std::stoi throws when there is no digit to read, so the name must have passed IsCopyName, as it
// has in a parsed record.
int CopyNumber(const StockpileRecord& record) {
  return std::stoi(record.fileName.substr(kCopyPrefixSize));
}

std::string StockpileRecordBytes(const std::string& fileName, const dos::DosTime& made,
                                 const std::string& sourcePath) {
  std::string bytes = Padded(fileName, kStockpileNameSize);
  for (int value : {made.year, made.month, made.day, made.hour, made.minute, made.second})
    Put16(bytes, value);
  return bytes + Padded(sourcePath, kStockpileSourceSize);
}

void ReadStockpileRecords(dos::FileTable& files, int number, const StockpileVisitor& visit) {
  if (files.Seek(number, 1) != dos::Error::None) return;
  std::string piece;
  bool going = true;
  while (going &&
         files.Read(number, kRecordsPerRead * kStockpileRecordSize, piece) == dos::Error::None &&
         piece.size() >= kStockpileRecordSize) {
    for (std::size_t at = 0; going && at + kStockpileRecordSize <= piece.size();
         at += kStockpileRecordSize) {
      // A record that does not parse is passed over without ending the reading.
      if (auto record = ParseStockpileRecord(std::string_view(piece).substr(at)))
        going = visit(*record);
    }
    if (piece.size() % kStockpileRecordSize != 0) break;  // a partial record ends the index
  }
}

void ReadStockpileIndex(Browser& b, const StockpileVisitor& visit) {
  const std::string& index = b.storage.stockpileIndexPath;
  if (index.empty() || !b.dos.FileExists(index)) return;
  dos::FileTable& files = b.dos.Files();
  const int number = files.FreeFile();
  if (number == 0 || b.dos.Open(number, index, dos::OpenMode::BinaryRead) != dos::Error::None)
    return;
  // A shared lock: no other user's append is half written while the records are read.
  files.Lock(number, false);
  ReadStockpileRecords(files, number, visit);
  files.Unlock(number);
  files.Close(number);
}

dos::Error AppendStockpileRecord(dos::FileTable& files, int number, const std::string& record) {
  const std::int64_t length = files.Length(number);
  const auto whole = static_cast<std::int64_t>(kStockpileRecordSize);
  // Positions count from 1, and a partial record at the end is written over: were records 100
  // bytes long, a length of 250 would give position 201.
  dos::Error error = files.Seek(number, length - length % whole + 1);
  if (error == dos::Error::None) error = files.Write(number, record);
  // Letting the lock go writes the record out, and reports a write that failed.
  const dos::Error released = files.Unlock(number);
  // The lock is let go even after a failed seek or write, whose error then takes precedence.
  return error != dos::Error::None ? error : released;
}

std::string FindStockpileCopy(Browser& b, const std::string& sourcePath) {
  std::string copy;
  ReadStockpileIndex(b, [&](const StockpileRecord& record) {
    // True goes on to the next record; the first match ends the reading, so later records for the
    // same source have no effect.
    if (!SameSource(b, record.sourcePath, sourcePath)) return true;
    copy = b.storage.permDir + "\\" + record.fileName;
    return false;
  });
  return copy;
}
