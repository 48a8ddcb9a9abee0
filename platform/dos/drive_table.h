#pragma once
// Drive letters and the host directories they stand for. C: is always the host root "/";
// more drives come from a setting such as "D=/srv/intranet;E=/media/cdrom".

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

class DriveTable {
 public:
  // C: = "/" plus the drives of `text` (the value of QUORVANE_DRIVES; empty for none).
  // Malformed entries are skipped.
  static DriveTable FromVariable(std::string_view text);

  // Host root of a drive (letter in either case), nullopt when the drive is not mapped.
  std::optional<std::string> Root(char letter) const;
  // The drive whose root is the longest prefix of an absolute host path.
  std::optional<char> DriveOf(std::string_view hostPath) const;
  // Mapped drive letters in upper case, in order.
  std::vector<char> Letters() const;

 private:
  std::map<char, std::string> roots_;
};

}  // namespace dos
