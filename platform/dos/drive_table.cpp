/*
 * Turns a drive setting into a map from upper-case letters to host directories and answers lookups
 * in both directions. FromVariable fills the map, and the lookups only read it. C: goes in first
 * and no entry can replace it, so in a table built that way every absolute host path has at least
 * one drive.
 */
#include "platform/dos/drive_table.h"

#include <cctype>

#include "platform/dos/host_path.h"

namespace dos {
namespace {

char UpperLetter(char letter) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

bool IsDriveLetter(char letter) {
  return std::isalpha(static_cast<unsigned char>(letter)) != 0 &&
         static_cast<unsigned char>(letter) < 0x80;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

}  // namespace

DriveTable DriveTable::FromVariable(std::string_view text) {
  DriveTable table;
  table.roots_.emplace('C', std::string(1, '/'));
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view entry = Trimmed(text.substr(start, end - start));
    // Without a closing semicolon `end` is the size of the text, so `start` passes it and the loop
    // ends.
    start = end + 1;
    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos) continue;
    std::string_view key = Trimmed(entry.substr(0, equals));
    if (key.size() != 1 || !IsDriveLetter(key[0])) continue;
    const char letter = UpperLetter(key[0]);
    std::string root = NormalHostPath(Trimmed(entry.substr(equals + 1)));
    if (letter == 'C' || root.empty()) continue;
    // A later entry for the same letter replaces an earlier one: "D=/a;d=/b" leaves D at "/b".
    table.roots_[letter] = root;
  }
  return table;
}

std::optional<std::string> DriveTable::Root(char letter) const {
  auto found = roots_.find(UpperLetter(letter));
  if (found == roots_.end()) return std::nullopt;
  return found->second;
}

std::optional<char> DriveTable::DriveOf(std::string_view hostPath) const {
  if (hostPath.empty() || hostPath.front() != '/') return std::nullopt;
  std::optional<char> best;
  std::size_t bestLength = 0;
  for (const auto& [letter, root] : roots_) {
    // The character after the prefix must be a slash or the end of the path: root "/srv" holds
    // "/srv/a" but not "/srvx", where index 4 is 'x'.
    const bool holds =
        root == "/" || (hostPath.substr(0, root.size()) == root &&
                        (hostPath.size() == root.size() || hostPath[root.size()] == '/'));
    // Ties go to the first letter, as the map is in letter order.
    if (holds && (!best || root.size() > bestLength)) {
      best = letter;
      bestLength = root.size();
    }
  }
  return best;
}

std::vector<char> DriveTable::Letters() const {
  std::vector<char> letters;
  for (const auto& entry : roots_) letters.push_back(entry.first);
  return letters;
}

}  // namespace dos
