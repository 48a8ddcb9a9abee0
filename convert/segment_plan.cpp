#include "convert/segment_plan.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// How far past a multiple of the segment size a cut is looked for.
constexpr std::int64_t kCutSearch = 16384;
// How long a warm-up is at most.
constexpr std::int64_t kWarmUp = 8192;

// A line that opens with a tag that is no part of a table: a block most likely starts
// there, outside any table.
bool OpensBlock(std::string_view line) {
  if (line.size() < 3 || line[0] != '<' || !std::isalpha(static_cast<unsigned char>(line[1])))
    return false;
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(line[1])));
  const char second = static_cast<char>(std::toupper(static_cast<unsigned char>(line[2])));
  return first != 'T' || (second != 'R' && second != 'D' && second != 'H');
}

// The first byte of a line after a line feed in `bytes`, read from `position` on: with
// `preferBlock` the first line that opens a block, else the first that opens with a tag,
// else the first line; 0 when there is no line feed.
std::int64_t LineStartIn(std::string_view bytes, std::int64_t position, bool preferBlock) {
  std::size_t chosen = std::string_view::npos;
  if (preferBlock) {
    for (std::size_t feed = bytes.find("\n<"); feed != std::string_view::npos;
         feed = bytes.find("\n<", feed + 1)) {
      if (chosen == std::string_view::npos) chosen = feed;
      if (OpensBlock(bytes.substr(feed + 1))) {
        chosen = feed;
        break;
      }
    }
  }
  if (chosen == std::string_view::npos) chosen = bytes.find('\n');
  if (chosen == std::string_view::npos || chosen + 1 >= bytes.size()) return 0;
  return position + static_cast<std::int64_t>(chosen) + 1;
}

std::string ReadAt(dos::FileTable& files, int file, std::int64_t position, std::int64_t count) {
  std::string bytes;
  if (files.Seek(file, position) == dos::Error::None)
    files.Read(file, static_cast<std::size_t>(count), bytes);
  return bytes;
}

}  // namespace

std::vector<SegmentCut> PlanSegments(dos::FileTable& files, const std::string& sourcePath,
                                     std::int64_t from, std::int64_t segmentSize) {
  std::vector<SegmentCut> cuts;
  const int file = files.FreeFile();
  if (file == 0 || files.Open(file, sourcePath, dos::OpenMode::BinaryRead) != dos::Error::None)
    return cuts;
  const std::int64_t length = files.Length(file);
  const std::int64_t search = std::min(kCutSearch, segmentSize);
  const std::int64_t warmUpLength = std::min(kWarmUp, segmentSize / 2);
  for (std::int64_t near = (from / segmentSize + 1) * segmentSize; near < length;
       near += segmentSize) {
    // One read holds both the place for the cut and its warm-up before it.
    const std::int64_t low = std::max(from, near - warmUpLength);
    const std::string bytes = ReadAt(files, file, low, near + search - low);
    const std::string_view window = bytes;
    const std::size_t nearAt = static_cast<std::size_t>(near - low);
    if (window.size() <= nearAt) break;
    const std::int64_t start = LineStartIn(window.substr(nearAt), near, true);
    if (start == 0 || (!cuts.empty() && start <= cuts.back().start)) continue;
    const std::int64_t back = std::max(low, start - warmUpLength);
    const std::int64_t warmUp = LineStartIn(
        window.substr(static_cast<std::size_t>(back - low), static_cast<std::size_t>(start - back)),
        back, false);
    cuts.push_back({start, warmUp == 0 ? start : warmUp});
  }
  files.Close(file);
  return cuts;
}
