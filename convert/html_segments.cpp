// Segments of an HTML body: converted on a thread from a warm-up before the cut, and taken
// over where the page stands at the cut in the very state the segment started from.

#include <algorithm>
#include <string>

#include "convert/body_conversion.h"
#include "convert/htmparse.h"
#include "convert/segments_ahead.h"
#include "convert/table_scan.h"
#include "page/line_codes.h"

namespace {

// How far past its end a segment reads at most: a table that ends before the segment's end
// reads ahead so far.
constexpr std::int64_t kTableReadAhead = 2 * kTablePortion + 2 * kChunkSize;

// A link's code on the line being built, or a link that goes on over lines, carries a link
// number, which differs between the page and a segment: no segment starts or ends there.
bool WithoutLinkCodes(const ParserState& s) {
  if (!s.linkOpening.empty()) return false;
  for (auto code = NextCode(s.line); code; code = NextCode(s.line, code->end))
    if (code->Is('h')) return false;
  return true;
}

// Converts a segment of the body from its warm-up on; false when the conversion does not
// stop cleanly at both ends.
bool ConvertHtmlSegment(ConversionContext& cx, const SegmentCut& cut, std::int64_t next,
                        Segment& segment) {
  // The source seems to end a little after the segment, so that a table going on there is
  // not laid out to its end. A table that ends before the segment's end reads ahead at
  // most a portion past it and still sees the same text as the page's conversion would.
  cx.convert.source.EndBefore(next + kTableReadAhead);
  BodyConversion body(cx, "");
  if (!body.RunTo(cut.start)) return false;
  segment.start = body.State();
  // What the warm-up made is dropped; the segment's lines and links are counted afresh.
  StartPageTables(cx, 0);
  segment.lines.clear();
  if (!body.RunTo(next)) return false;
  segment.end = body.State();
  return WithoutLinkCodes(segment.start) && WithoutLinkCodes(segment.end);
}

// A state as far as it decides what follows: the slots above the style depth and above the
// list level are written again before anything reads them, and whether the line may hold
// codes only spares a search of a line that holds none.
ParserState LiveState(ParserState s) {
  s.lineCodes = s.line.find(kCodeStart) != std::string::npos;
  for (int k = std::max(s.styleDepth, 0) + 1; k <= s.styleStack.Count(); ++k) s.styleStack[k] = 0;
  for (int k = std::max(s.listLevel, 0) + 1; k <= s.listType.Count(); ++k) {
    s.listType[k] = 0;
    s.listCounter[k] = 0;
  }
  return s;
}

// The page's own conversion of the body.
class HtmlBody final : public SegmentedConversion {
 public:
  HtmlBody(ConversionContext& cx, BodyConversion& body) : cx_(cx), body_(body) {}

  bool RunTo(std::int64_t position) override { return body_.RunTo(position); }
  // An anchor met on the line being built moves with that line, and a segment knows only
  // its own anchors: none may stand there.
  bool Fits(const Segment& segment) const override {
    const TrailerEntries& anchors = cx_.convert.linkRecord.anchors;
    return LiveState(segment.start) == LiveState(body_.State()) &&
           anchors.Line(anchors.Count()) != cx_.convert.outputLineCount + 1;
  }
  void TakeOver(std::int64_t position, const Segment& segment) override {
    body_.TakeOver(position, segment.end);
  }

 private:
  ConversionContext& cx_;
  BodyConversion& body_;
};

}  // namespace

void ConvertWithSegmentsAhead(ConversionContext& cx, BodyConversion& body) {
  HtmlBody page(cx, body);
  ConvertWithSegmentsAhead(cx, page, CutPlaces::kBlockStarts, ConvertHtmlSegment);
}
