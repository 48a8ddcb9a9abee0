#include "settings/stockpile_move.h"

#include <vector>

#include "core/browser.h"
#include "settings/config_text.h"
#include "settings/first_page_dialog.h"

namespace {

constexpr char kIndexName[] = "QVPF.LST";
// An index record: the copy's name in its first 8 bytes, then the date and the source.
constexpr std::size_t kRecordSize = 110;
constexpr std::size_t kNameSize = 8;
// Stockpile files are shared by every user of the installation.
constexpr unsigned kStockpileFileMode = 0666;

dos::Error WriteWhole(Browser& b, const std::string& path, const std::string& bytes) {
  return b.dos.ReplaceFile(
      path,
      [&bytes](const std::string&, std::string& replacement) {
        replacement = bytes;
        return dos::Error::None;
      },
      kStockpileFileMode);
}

std::vector<std::string> CopyNames(const std::string& index) {
  std::vector<std::string> names;
  for (std::size_t at = 0; at + kRecordSize <= index.size(); at += kRecordSize) {
    std::string name = index.substr(at, kNameSize);
    name.erase(name.find_last_not_of(' ') + 1);
    if (!name.empty()) names.push_back(name);
  }
  return names;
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
  for (const std::string& name : CopyNames(index)) {
    const std::string source = Joined(from, name), copy = Joined(to, name);
    if (b.dos.FileExists(copy) || !b.dos.FileExists(source)) continue;
    std::string bytes;
    if ((error = ReadSharedBytes(b, source, bytes)) != dos::Error::None ||
        (error = WriteWhole(b, copy, bytes)) != dos::Error::None)
      return error;
  }
  // The index comes last, so that every record it holds finds its copy.
  return WriteWhole(b, newIndex, index);
}
