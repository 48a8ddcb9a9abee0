#include "settings/stockpile_move.h"

#include "core/browser.h"
#include "core/stockpile_copy.h"
#include "core/stockpile_index.h"
#include "settings/config_text.h"
#include "settings/first_page_dialog.h"

namespace {

constexpr char kIndexName[] = "QVPF.LST";

// Copies one stockpile copy into the new directory under its name, with no more read access
// than it has where it is.
dos::Error CopyOne(Browser& b, const std::string& source, const std::string& directory,
                   const std::string& copy) {
  dos::FileTable& files = b.dos.Files();
  const int number = files.FreeFile();
  if (number == 0) return dos::Error::TooManyFiles;
  dos::Error error = b.dos.Open(number, source, dos::OpenMode::BinaryRead);
  if (error != dos::Error::None) return error;
  std::string scratch;
  error = WriteScratchCopy(b, number, directory, CopyAccess(b, source), false, scratch);
  files.Close(number);
  if (error != dos::Error::None) return error;
  error = b.dos.RenameNew(scratch, copy);
  if (error != dos::Error::FileAlreadyExists) return error;
  // Another user's move put it there first.
  b.dos.RemoveFile(scratch);
  return dos::Error::None;
}

}  // namespace

dos::Error CopyStockpile(Browser& b, const std::string& from, const std::string& to) {
  const std::string oldIndex = Joined(from, kIndexName), newIndex = Joined(to, kIndexName);
  if (b.dos.HostPath(oldIndex) == b.dos.HostPath(newIndex) || !b.dos.FileExists(oldIndex) ||
      b.dos.FileExists(newIndex))
    return dos::Error::None;
  std::string index;
  dos::Error error = ReadSharedBytes(b, oldIndex, index);
  if (error != dos::Error::None) return error;
  // Whole records only: a partial one at the end is no record.
  index.resize(index.size() - index.size() % kStockpileRecordSize);
  for (std::size_t at = 0; at < index.size(); at += kStockpileRecordSize) {
    // A record whose name is not a copy's names no file to copy.
    const auto record = ParseStockpileRecord(std::string_view(index).substr(at));
    if (!record) continue;
    const std::string source = Joined(from, record->fileName);
    const std::string copy = Joined(to, record->fileName);
    if (b.dos.FileExists(copy) || !b.dos.FileExists(source)) continue;
    if ((error = CopyOne(b, source, to, copy)) != dos::Error::None) return error;
  }
  // The index comes last, so that every record it holds finds its copy; it is written under
  // the lock that stockpiling takes, and an index that another user began there meanwhile
  // stays as it is.
  return b.dos.ReplaceFile(
      newIndex,
      [&index](const std::string& current, std::string& replacement) {
        replacement = current.empty() ? index : current;
        return dos::Error::None;
      },
      kStockpileIndexMode);
}
