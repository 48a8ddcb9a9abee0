#include "convert/segment_plan.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// How far past a multiple of the segment size a cut is looked for.
constexpr std::int64_t kCutSearch = 16384;
// How long a warm-up is at most, when a block starts in it; else how far back one is looked
// for.
constexpr std::int64_t kWarmUp = 8192;
constexpr std::int64_t kLongWarmUp = 65536;

// Tags that start a block of their own outside any table: a line that opens with one most
// likely starts where the line before it was finished (a paragraph, a heading, a list), in
// the state the page is in between blocks.
constexpr std::string_view kBlockNames[] = {
    "ADDRESS", "BLOCKQUOTE", "CENTER",  "DL", "H1", "H2",  "H3",    "H4", "H5",
    "H6",      "HR",         "LISTING", "OL", "P",  "PRE", "TABLE", "UL", "XMP"};

// How well a line suits a cut: a block opens there (2), some other tag that is no part of a
// table (1), or anything else (0). A phrase tag or a link at a line's start is mostly in the
// middle of a paragraph, where the line being built goes on over the cut.
int CutRank(std::string_view line) {
  if (line.size() < 3 || line[0] != '<' || !std::isalpha(static_cast<unsigned char>(line[1])))
    return 0;
  std::size_t end = 1;
  while (end < line.size() && end < 12 && std::isalnum(static_cast<unsigned char>(line[end])))
    ++end;
  if (end < line.size() && line[end] != '>' && line[end] != ' ' && line[end] != '\r' &&
      line[end] != '\n' && line[end] != '\t')
    return 0;
  std::string name(line.substr(1, end - 1));
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::string_view block : kBlockNames)
    if (name == block) return 2;
  const bool tablePart = name == "TR" || name == "TD" || name == "TH" || name == "CAPTION" ||
                         name == "THEAD" || name == "TBODY" || name == "TFOOT";
  return tablePart ? 0 : 1;
}

struct LineStart {
  std::int64_t position = 0;  // 0: none
  int rank = -1;
};

// The line start after a line feed in `bytes` (read from source position `position` on) that
// suits a cut best: of those with the best rank the first, or with `last` the last one;
// without `ranked` the first.
LineStart BestLineStart(std::string_view bytes, std::int64_t position, bool last = false,
                        bool ranked = true) {
  LineStart best;
  const auto consider = [&](std::size_t feed) {
    if (feed + 1 >= bytes.size()) return;
    const int rank = ranked ? CutRank(bytes.substr(feed + 1)) : 2;
    if (rank > best.rank) best = {position + static_cast<std::int64_t>(feed) + 1, rank};
  };
  if (last) {
    for (std::size_t feed = bytes.rfind('\n'); feed != std::string_view::npos && best.rank < 2;
         feed = feed == 0 ? std::string_view::npos : bytes.rfind('\n', feed - 1))
      consider(feed);
  } else {
    for (std::size_t feed = bytes.find('\n'); feed != std::string_view::npos && best.rank < 2;
         feed = bytes.find('\n', feed + 1))
      consider(feed);
  }
  return best;
}

std::string ReadAt(dos::FileTable& files, int file, std::int64_t position, std::int64_t count) {
  std::string bytes;
  if (files.Seek(file, position) == dos::Error::None)
    files.Read(file, static_cast<std::size_t>(count), bytes);
  return bytes;
}

}  // namespace

std::vector<SegmentCut> PlanSegments(dos::FileTable& files, const std::string& sourcePath,
                                     std::int64_t from, std::int64_t segmentSize,
                                     CutPlaces places) {
  const bool blocks = places == CutPlaces::kBlockStarts;
  std::vector<SegmentCut> cuts;
  const int file = files.FreeFile();
  if (file == 0 || files.Open(file, sourcePath, dos::OpenMode::BinaryRead) != dos::Error::None)
    return cuts;
  const std::int64_t length = files.Length(file);
  const std::int64_t search = std::min(kCutSearch, segmentSize);
  const std::int64_t warmUpLength = std::min(kWarmUp, segmentSize / 2);
  const std::int64_t longWarmUp = std::min(kLongWarmUp, segmentSize / 2);
  for (std::int64_t near = (from / segmentSize + 1) * segmentSize; near < length;
       near += segmentSize) {
    // One read holds both the place for the cut and its warm-up before it.
    const std::int64_t low = blocks ? std::max(from, near - warmUpLength) : near;
    const std::string bytes = ReadAt(files, file, low, near + search - low);
    const std::string_view window = bytes;
    const std::size_t nearAt = static_cast<std::size_t>(near - low);
    if (window.size() <= nearAt) break;
    const std::int64_t start = BestLineStart(window.substr(nearAt), near, false, blocks).position;
    if (start == 0 || (!cuts.empty() && start <= cuts.back().start)) continue;
    if (!blocks) {
      cuts.push_back({start, start});
      continue;
    }
    const std::int64_t back = std::max(low, start - warmUpLength);
    LineStart warmUp = BestLineStart(
        window.substr(static_cast<std::size_t>(back - low), static_cast<std::size_t>(start - back)),
        back);
    // A warm-up that would start inside a table (a long one ends at the cut, say) starts
    // instead at the last block before it, further back.
    const std::int64_t farBack = std::max(from, start - longWarmUp);
    if (warmUp.rank < 2 && farBack < back) {
      const LineStart earlier =
          BestLineStart(ReadAt(files, file, farBack, back - farBack + 16), farBack, true);
      if (earlier.rank == 2) warmUp = earlier;
    }
    cuts.push_back({start, warmUp.position == 0 ? start : warmUp.position});
  }
  files.Close(file);
  return cuts;
}
