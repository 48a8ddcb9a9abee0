#include "core/stockpile_copy.h"

#include <algorithm>

#include "core/browser.h"
#include "core/navigate.h"
#include "page/trailer.h"

namespace {

constexpr char kCopyName[] = "qvpf.";

// Puts the scratch copy in place under the first free number after the highest one of the
// index (a name that exists without a record, left by a failure, is passed over).
Added PutCopyInPlace(Browser& b, const StockpileFacts& facts, const std::string& scratch,
                     std::string& copy, dos::Error& error) {
  for (int number = facts.highest + 1; number <= kStockpileMaxCopies; ++number) {
    copy = b.storage.permDir + "\\" + kCopyName + std::to_string(number);
    error = b.dos.RenameNew(scratch, copy);
    if (error == dos::Error::None) return Added::kCopied;
    if (error != dos::Error::FileAlreadyExists) return Added::kFailed;
  }
  return Added::kFull;
}

// Under the index's lock: the number, the copy put in place, its record.
Added Register(Browser& b, int index, const std::string& source, const std::string& scratch,
               std::string& copy, dos::Error& error) {
  dos::FileTable& files = b.dos.Files();
  StockpileFacts facts;
  ReadStockpileRecords(
      files, index, [&](const StockpileRecord& record) { return facts.Count(b, record, source); });
  if (facts.recorded) return Added::kRecorded;
  const Added added = PutCopyInPlace(b, facts, scratch, copy, error);
  if (added != Added::kCopied) return added;
  const std::string name = copy.substr(copy.rfind('\\') + 1);
  error = AppendStockpileRecord(files, index, StockpileRecordBytes(name, dos::Now(), source));
  if (error == dos::Error::None) return Added::kCopied;
  // A copy without its record would only take a number for ever.
  b.dos.RemoveFile(copy);
  return Added::kFailed;
}

}  // namespace

bool StockpileFacts::Count(Browser& b, const StockpileRecord& record, const std::string& source) {
  highest = std::max(highest, CopyNumber(record));
  if (SameSource(b, record.sourcePath, source)) recorded = true;
  return true;
}

dos::ReadAccess CopyAccess(Browser& b, const std::string& sourcePath) {
  dos::ReadAccess access;
  if (b.dos.GetReadAccess(sourcePath, access) != dos::Error::None) access = dos::ReadAccess{};
  return access;
}

dos::Error WriteScratchCopy(Browser& b, int from, const std::string& directory,
                            const dos::ReadAccess& access, bool pageFile, std::string& scratch) {
  dos::FileTable& files = b.dos.Files();
  const int number = files.FreeFile();
  if (number == 0) return dos::Error::TooManyFiles;
  dos::Error error = b.dos.CreateScratch(number, directory, scratch);
  if (error != dos::Error::None) return error;
  error = files.GrantReadAccess(number, access);
  if (error == dos::Error::None) error = files.CopyWhole(from, number);
  // What was written reads back whole: the length of the original, and a page file's end.
  if (error == dos::Error::None && files.Length(number) != files.Length(from))
    error = dos::Error::DeviceIoError;
  if (error == dos::Error::None && pageFile && !FindEndMarker(files, number))
    error = dos::Error::DeviceIoError;
  const dos::Error closed = files.Close(number);
  if (error == dos::Error::None) error = closed;
  if (error != dos::Error::None) b.dos.RemoveFile(scratch);
  return error;
}

Added AddPageToStockpile(Browser& b, const std::string& source, const dos::ReadAccess& access,
                         std::string& copy, dos::Error& error) {
  // The copy is written before the lock is taken, so other users wait only for the record.
  std::string scratch;
  error = WriteScratchCopy(b, 1, b.storage.permDir, access, true, scratch);
  if (error != dos::Error::None) return Added::kFailed;
  dos::FileTable& files = b.dos.Files();
  const int index = files.FreeFile();
  error = index == 0 ? dos::Error::TooManyFiles
                     : b.dos.OpenLocked(index, b.storage.stockpileIndexPath, kStockpileIndexMode);
  Added added = Added::kFailed;
  if (error == dos::Error::None) {
    added = Register(b, index, source, scratch, copy, error);
    files.Close(index);
  }
  if (added != Added::kCopied) b.dos.RemoveFile(scratch);
  return added;
}
