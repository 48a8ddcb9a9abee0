#include "convert/segment_plan.h"

#include <algorithm>

#include "core/browser.h"

namespace {

// How far past a multiple of the segment size a cut is looked for.
constexpr std::int64_t kCutSearch = 4096;
// How long a warm-up is at most.
constexpr std::int64_t kWarmUp = 8192;

// The first byte of the line that follows the first line feed in `bytes`, read from
// `position` on, preferring a line that opens with a tag; 0 when there is no line feed.
std::int64_t LineStartIn(const std::string& bytes, std::int64_t position, bool preferTag) {
  const std::size_t tagLine = preferTag ? bytes.find("\n<") : std::string::npos;
  const std::size_t feed = tagLine != std::string::npos ? tagLine : bytes.find('\n');
  if (feed == std::string::npos || feed + 1 >= bytes.size()) return 0;
  return position + static_cast<std::int64_t>(feed) + 1;
}

std::string ReadAt(dos::FileTable& files, int file, std::int64_t position, std::int64_t count) {
  std::string bytes;
  if (files.Seek(file, position) == dos::Error::None)
    files.Read(file, static_cast<std::size_t>(count), bytes);
  return bytes;
}

}  // namespace

std::vector<SegmentCut> PlanSegments(Browser& b, const std::string& sourcePath, std::int64_t from,
                                     std::int64_t segmentSize) {
  std::vector<SegmentCut> cuts;
  auto& files = b.dos.Files();
  const int file = files.FreeFile();
  if (file == 0 || b.dos.Open(file, sourcePath, dos::OpenMode::BinaryRead) != dos::Error::None)
    return cuts;
  const std::int64_t length = files.Length(file);
  for (std::int64_t near = (from / segmentSize + 1) * segmentSize; near < length;
       near += segmentSize) {
    const std::int64_t search = std::min(kCutSearch, segmentSize);
    const std::int64_t start = LineStartIn(ReadAt(files, file, near, search), near, true);
    if (start == 0 || (!cuts.empty() && start <= cuts.back().start)) continue;
    const std::int64_t back = std::min({kWarmUp, segmentSize / 2, start - from});
    const std::int64_t warmUp =
        LineStartIn(ReadAt(files, file, start - back, back), start - back, false);
    cuts.push_back({start, warmUp == 0 ? start : warmUp});
  }
  files.Close(file);
  return cuts;
}
