#include "convert/segments_ahead.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "convert/convert_state.h"
#include "convert/convert_util.h"
#include "convert/page_writer.h"
#include "convert/segment_pool.h"
#include "page/line_codes.h"
#include "page/page_file.h"

namespace {

// After a segment that did not fit, the page converts the next ones itself before it tries
// again, twice as many after each further miss (at most this many), and tries every one
// again after a fit: a miss costs little more than its own segment, a part of the page where
// segments seldom fit (tables that go on over the cuts) takes little work from the threads,
// and the segments after it are taken over again soon.
constexpr int kLongestBackOff = 8;

class BackOff {
 public:
  // Whether the page tries the segment that starts at cut `i`.
  bool Tries(int i) const { return i >= next_; }
  // The next segment the page tries.
  int Next() const { return next_; }
  void Fit(int i) {
    distance_ = 0;
    next_ = i + 1;
  }
  void Missed(int i) {
    distance_ = std::clamp(2 * distance_, 1, kLongestBackOff);
    next_ = i + 1 + distance_;
  }

 private:
  int distance_ = 0;
  int next_ = 0;
};

// Copies a segment's page lines to the page's, their link numbers numbered on by an
// offset, piece by piece, so that where a line begins in the copy is known as it goes.
class Renumbering {
 public:
  Renumbering(const Segment& segment, int linkOffset, std::string& out)
      : segment_(segment), linkOffset_(linkOffset), out_(out) {
    out_.clear();
    // A number grows by at most as many digits as the offset has.
    const std::size_t growth = std::to_string(linkOffset).size();
    out_.reserve(segment.lines.size() + segment.linkCodes.size() * growth);
  }

  // Copies the lines up to `end` (a line's end) and returns the size of the copy.
  std::size_t CopyUpTo(std::size_t end) {
    const std::string_view lines = segment_.lines;
    for (; next_ < segment_.linkCodes.size() && segment_.linkCodes[next_] < end; ++next_) {
      const LineCode code = CodeAt(lines, segment_.linkCodes[next_]);
      out_.append(lines.substr(copied_, code.digits - copied_));
      char number[16];
      out_.append(number,
                  std::to_chars(number, number + sizeof number, code.number + linkOffset_).ptr);
      copied_ = code.digitsEnd;
    }
    out_.append(lines.substr(copied_, end - copied_));
    copied_ = end;
    return out_.size();
  }

 private:
  const Segment& segment_;
  const int linkOffset_;
  std::string& out_;
  std::size_t next_ = 0;    // the next link number to renumber
  std::size_t copied_ = 0;  // how much of the lines is copied
};

// Writes the segment's page lines after the page's own and counts them as the page's:
// a pack starts after every hundredth line.
void WriteSegmentLines(ConversionContext& cx, Segment& segment, int linkOffset,
                       std::string& renumbered) {
  ConvertState& c = cx.convert;
  WritePageLines(cx, c.output);
  const std::int64_t base = NextPageLinePosition(cx);
  std::optional<Renumbering> renumbering;
  if (linkOffset != 0) renumbering.emplace(segment, linkOffset, renumbered);
  const int first = c.outputLineCount;
  for (int line = (first / kPackLines + 1) * kPackLines; line <= first + segment.lineCount;
       line += kPackLines) {
    const std::size_t end = segment.lineEnds[static_cast<std::size_t>(line - first - 1)];
    AddPack(cx.page,
            base + static_cast<std::int64_t>(renumbering ? renumbering->CopyUpTo(end) : end));
  }
  if (renumbering) renumbering->CopyUpTo(segment.lines.size());
  c.outputLineCount = first + segment.lineCount;
  c.linkRecord.Spill(cx.files, c.outputLineCount);
  WritePageLines(cx, renumbering ? renumbered : segment.lines);
}

void TakeSegment(ConversionContext& cx, SegmentedConversion& page, Segment& segment,
                 std::int64_t next, std::string& renumbered) {
  ConvertState& c = cx.convert;
  const int linkOffset = c.linkRecord.hrefCount();
  segment.record.links.MoveTo(c.linkRecord.links, c.outputLineCount);
  segment.record.anchors.MoveTo(c.linkRecord.anchors, c.outputLineCount);
  WriteSegmentLines(cx, segment, linkOffset, renumbered);
  cx.page.pageMaxWidth = std::max(cx.page.pageMaxWidth, segment.maxWidth);
  page.TakeOver(next, segment);
  ++c.segmentsTaken;
  cx.effects.UpdateProgress(next, c.source.Length(),
                            c.pageBytes + static_cast<std::int64_t>(c.output.size()));
}

}  // namespace

void ConvertWithSegmentsAhead(ConversionContext& cx, SegmentedConversion& page, CutPlaces places,
                              SegmentConverter convert) {
  ConvertState& c = cx.convert;
  c.segmentsTaken = 0;
  if (c.segmentThreads <= 0 || c.segmentSize <= 0 || c.source.Length() < 2 * c.segmentSize) return;
  std::vector<SegmentCut> cuts =
      PlanSegments(cx.files, cx.files.HostPath(2), c.source.Position(), c.segmentSize, places);
  if (cuts.size() < 2) return;
  const int segments = static_cast<int>(cuts.size()) - 1;
  std::vector<std::int64_t> starts;
  for (const SegmentCut& cut : cuts) starts.push_back(cut.start);
  SegmentPool pool(cx, std::move(cuts), convert);
  std::string renumbered;
  BackOff backOff;
  for (int i = 0; i < segments; ++i) {
    // Where a table goes on over the cut, the page is past it: no segment can start there.
    const bool there = page.RunTo(starts[i]);
    if (!there || !backOff.Tries(i)) {
      if (!there && backOff.Tries(i)) backOff.Missed(i);
      pool.PassTo(backOff.Next());
      continue;
    }
    std::unique_ptr<Segment> segment = pool.Reached(i);
    // No thread was free to convert it: that says nothing about the segments to come.
    if (!segment) continue;
    if (segment->usable && page.Fits(*segment)) {
      TakeSegment(cx, page, *segment, starts[i + 1], renumbered);
      backOff.Fit(i);
    } else {
      backOff.Missed(i);
      pool.PassTo(backOff.Next());
    }
    pool.GiveBack(std::move(segment->lines));
  }
}
