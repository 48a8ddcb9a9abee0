#include "convert/segments_ahead.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "convert/body_conversion.h"
#include "convert/page_file.h"
#include "convert/progress.h"
#include "convert/segment_pool.h"

namespace {

// Writes the segment's page lines to `out` with their link codes numbered on by
// `linkOffset` (the link closing code, number 0, stays).
void Renumber(std::string_view lines, int linkOffset, std::string& out) {
  // A number grows by at most as many digits as the offset has.
  const std::size_t growth = std::to_string(linkOffset).size();
  std::size_t codes = 0;
  for (std::size_t at = lines.find("\xAEh"); at != std::string_view::npos;
       at = lines.find("\xAEh", at + 2))
    ++codes;
  out.resize(lines.size() + codes * growth);
  char* to = out.data();
  char* const end = out.data() + out.size();
  std::size_t at = 0;
  for (std::size_t code = lines.find("\xAEh"); code != std::string_view::npos;
       code = lines.find("\xAEh", at)) {
    const std::size_t digits = code + 2;
    std::size_t after = digits;
    int link = 0;
    while (after < lines.size() && lines[after] >= '0' && lines[after] <= '9' && link < 100000000)
      link = link * 10 + (lines[after++] - '0');
    const std::size_t kept = (link == 0 ? after : digits) - at;
    std::memcpy(to, lines.data() + at, kept);
    to += kept;
    if (link != 0) to = std::to_chars(to, end, link + linkOffset).ptr;
    at = after;
  }
  std::memcpy(to, lines.data() + at, lines.size() - at);
  to += lines.size() - at;
  out.resize(static_cast<std::size_t>(to - out.data()));
}

// Where the `count`-th line feed from `from` on ends (`count` >= 1), or the text's size.
std::size_t AfterLineFeeds(std::string_view text, std::size_t from, int count) {
  std::size_t at = from;
#if defined(__SSE2__)
  const __m128i feed = _mm_set1_epi8('\n');
  for (; at + 16 <= text.size(); at += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, feed))); mask != 0;
         mask &= mask - 1)
      if (--count == 0) return at + static_cast<std::size_t>(std::countr_zero(mask)) + 1;
  }
#endif
  for (; at < text.size(); ++at)
    if (text[at] == '\n' && --count == 0) return at + 1;
  return text.size();
}

// Writes the segment's page lines after the page's own and counts them as the page's:
// a pack starts after every hundredth line.
void WriteSegmentLines(Browser& b, std::string& lines, int lineCount, int linkOffset,
                       std::string& renumbered) {
  ConvertState& c = b.convert;
  PageState& page = b.page;
  WritePageLines(b, c.output);
  std::string& out = linkOffset == 0 ? lines : renumbered;
  if (linkOffset != 0) Renumber(lines, linkOffset, renumbered);
  const std::int64_t base = NextPageLinePosition(b);
  const int last = c.outputLineCount + lineCount;
  std::size_t at = 0;
  for (int line = c.outputLineCount; line / 100 < last / 100;) {
    const int packLine = (line / 100 + 1) * 100;
    at = AfterLineFeeds(out, at, packLine - line);
    line = packLine;
    ++page.packCount;
    page.packOffset.Resize(page.packCount);
    page.packOffset[page.packCount] = base + static_cast<std::int64_t>(at);
  }
  c.outputLineCount = last;
  c.linkRecord.Spill(b.dos.Files(), c.outputLineCount);
  WritePageLines(b, out);
}

// A state as far as it decides what follows: the slots above the style depth and above the
// list level are written again before anything reads them.
ParserState LiveState(ParserState s) {
  for (int k = std::max(s.styleDepth, 0) + 1; k <= s.styleStack.Count(); ++k) s.styleStack[k] = 0;
  for (int k = std::max(s.listLevel, 0) + 1; k <= s.listType.Count(); ++k) {
    s.listType[k] = 0;
    s.listCounter[k] = 0;
  }
  return s;
}

// Whether the page's conversion, standing at a segment's cut in `state`, would convert the
// segment as it was converted ahead. An anchor met on the line being built moves with that
// line, and a segment knows only its own anchors: none may stand there.
bool Fits(const Browser& b, const Segment& segment, const ParserState& state) {
  const TrailerEntries& anchors = b.convert.linkRecord.anchors;
  return segment.usable && LiveState(segment.start) == LiveState(state) &&
         anchors.Line(anchors.Count()) != b.convert.outputLineCount + 1;
}

void TakeSegment(Browser& b, BodyConversion& body, Segment& segment, std::int64_t next,
                 std::string& renumbered) {
  ConvertState& c = b.convert;
  const int linkOffset = c.linkRecord.hrefCount();
  segment.record.links.MoveTo(c.linkRecord.links, c.outputLineCount);
  segment.record.anchors.MoveTo(c.linkRecord.anchors, c.outputLineCount);
  WriteSegmentLines(b, segment.lines, segment.lineCount, linkOffset, renumbered);
  b.page.pageMaxWidth = std::max(b.page.pageMaxWidth, segment.maxWidth);
  body.TakeOver(next, segment.end);
  ++c.segmentsTaken;
  UpdateProgress(b, next, c.source.Length(),
                 c.pageBytes + static_cast<std::int64_t>(c.output.size()));
}

}  // namespace

void ConvertWithSegmentsAhead(Browser& b, const std::string& sourcePath, BodyConversion& body) {
  ConvertState& c = b.convert;
  c.segmentsTaken = 0;
  if (c.segmentThreads <= 0 || c.segmentSize <= 0 || c.source.Length() < 2 * c.segmentSize) return;
  std::vector<SegmentCut> cuts = PlanSegments(b, sourcePath, c.source.Position(), c.segmentSize);
  if (cuts.size() < 2) return;
  const int segments = static_cast<int>(cuts.size()) - 1;
  std::vector<std::int64_t> starts;
  for (const SegmentCut& cut : cuts) starts.push_back(cut.start);
  SegmentPool pool(b, sourcePath, std::move(cuts));
  std::string renumbered;
  for (int i = 0; i < segments; ++i) {
    const bool there = body.RunTo(starts[i]);
    std::unique_ptr<Segment> segment = pool.Reached(i);
    if (there && segment && Fits(b, *segment, body.State()))
      TakeSegment(b, body, *segment, starts[i + 1], renumbered);
    if (segment) pool.GiveBack(std::move(segment->lines));
  }
}
