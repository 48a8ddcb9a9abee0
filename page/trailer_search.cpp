// Finding the end marker from the end of a page file: the last line that begins with it
// starts the trailer, whatever the page text above holds.

#include <string.h>

#include <algorithm>
#include <memory>

#include "page/page_file.h"
#include "page/trailer.h"

namespace {

// The file is searched backwards in pieces of this size, read into one buffer.
constexpr std::int64_t kSearchPiece = 64 * 1024;
// A marker that begins a line other than the first follows a line feed.
constexpr char kMarkerAfterBreak[] = "\n<[{--EOF--}]>";
static_assert(sizeof kMarkerAfterBreak == kEndMarkerLength + 2);

// The last position p in [lo, hi) at which a line begins with the end marker: p is 0 or
// follows a line feed. `bytes` holds the file from position `start` on, from p - 1 (or 0)
// to the end of a marker at p for every p in the range that can hold one.
std::optional<std::int64_t> LastMarkerLine(std::string_view bytes, std::int64_t start,
                                           std::int64_t lo, std::int64_t hi) {
  std::optional<std::int64_t> last;
  // The line feed before a candidate p lies at p - 1, in [from, stop) of `bytes`.
  const std::int64_t from = std::max(lo, start + 1) - 1 - start;
  const std::int64_t stop = hi - 1 - start;
  if (from < stop) {
    // A line feed and marker that begin before `stop` end by here.
    const std::size_t end =
        std::min(bytes.size(), static_cast<std::size_t>(stop) + kEndMarkerLength);
    std::size_t at = static_cast<std::size_t>(from);
    while (at < end) {
      const void* hit =
          memmem(bytes.data() + at, end - at, kMarkerAfterBreak, kEndMarkerLength + 1);
      if (hit == nullptr) break;
      const auto found = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes.data());
      last = start + static_cast<std::int64_t>(found) + 1;
      at = found + 1;
    }
  }
  if (!last && lo == 0 && start == 0 && hi > 0 &&
      bytes.substr(0, kEndMarkerLength) == std::string_view(kEndMarker, kEndMarkerLength))
    last = 0;
  return last;
}

}  // namespace

std::optional<std::int64_t> FindEndMarker(dos::FileTable& files, int file) {
  const std::int64_t length = files.Length(file);
  // Room for a piece, the line feed before it and a marker that begins near its end.
  auto buffer = std::make_unique_for_overwrite<char[]>(kSearchPiece + kEndMarkerLength + 1);
  // Candidates from `hi` on have been searched; a candidate needs the byte before it, so
  // the one at a piece's first byte is searched with the piece before.
  std::int64_t hi = length - kEndMarkerLength + 1;
  while (hi > 0) {
    const std::int64_t from = std::max<std::int64_t>(0, hi - 1 - kSearchPiece);
    const std::int64_t lo = from == 0 ? 0 : from + 1;
    const std::int64_t end = std::min(length, hi + kEndMarkerLength);
    std::size_t got = 0;
    if (files.Seek(file, from + 1) != dos::Error::None ||
        files.Read(file, static_cast<std::size_t>(end - from), buffer.get(), got) !=
            dos::Error::None ||
        got != static_cast<std::size_t>(end - from))
      return std::nullopt;
    if (auto marker = LastMarkerLine(std::string_view(buffer.get(), got), from, lo, hi))
      return marker;
    hi = lo;
  }
  return std::nullopt;
}
