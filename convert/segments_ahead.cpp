#include "convert/segments_ahead.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "convert/body_conversion.h"
#include "convert/convert_state.h"
#include "convert/convert_util.h"
#include "convert/page_writer.h"
#include "convert/segment_pool.h"
#include "page/line_codes.h"
#include "page/page_file.h"

namespace {

// A page that misses this many segments in a row (its tables go on over the cuts, say) is
// converted on by itself: the threads would only take time from it.
constexpr int kMissesToStop = 3;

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
bool Fits(const ConversionContext& cx, const Segment& segment, const ParserState& state) {
  const TrailerEntries& anchors = cx.convert.linkRecord.anchors;
  return segment.usable && LiveState(segment.start) == LiveState(state) &&
         anchors.Line(anchors.Count()) != cx.convert.outputLineCount + 1;
}

void TakeSegment(ConversionContext& cx, BodyConversion& body, Segment& segment, std::int64_t next,
                 std::string& renumbered) {
  ConvertState& c = cx.convert;
  const int linkOffset = c.linkRecord.hrefCount();
  segment.record.links.MoveTo(c.linkRecord.links, c.outputLineCount);
  segment.record.anchors.MoveTo(c.linkRecord.anchors, c.outputLineCount);
  WriteSegmentLines(cx, segment, linkOffset, renumbered);
  cx.page.pageMaxWidth = std::max(cx.page.pageMaxWidth, segment.maxWidth);
  body.TakeOver(next, segment.end);
  ++c.segmentsTaken;
  cx.effects.UpdateProgress(next, c.source.Length(),
                            c.pageBytes + static_cast<std::int64_t>(c.output.size()));
}

}  // namespace

void ConvertWithSegmentsAhead(ConversionContext& cx, BodyConversion& body) {
  ConvertState& c = cx.convert;
  c.segmentsTaken = 0;
  if (c.segmentThreads <= 0 || c.segmentSize <= 0 || c.source.Length() < 2 * c.segmentSize) return;
  std::vector<SegmentCut> cuts =
      PlanSegments(cx.files, cx.files.HostPath(2), c.source.Position(), c.segmentSize);
  if (cuts.size() < 2) return;
  const int segments = static_cast<int>(cuts.size()) - 1;
  std::vector<std::int64_t> starts;
  for (const SegmentCut& cut : cuts) starts.push_back(cut.start);
  SegmentPool pool(cx, std::move(cuts));
  std::string renumbered;
  int missed = 0;  // segments not taken over, one after the other
  for (int i = 0; i < segments && missed < kMissesToStop; ++i) {
    const bool there = body.RunTo(starts[i]);
    std::unique_ptr<Segment> segment = pool.Reached(i);
    if (there && segment && Fits(cx, *segment, body.State())) {
      TakeSegment(cx, body, *segment, starts[i + 1], renumbered);
      missed = 0;
    } else {
      ++missed;
    }
    if (segment) pool.GiveBack(std::move(segment->lines));
  }
}
