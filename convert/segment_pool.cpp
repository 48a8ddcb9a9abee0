#include "convert/segment_pool.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "convert/body_conversion.h"
#include "convert/htmparse.h"
#include "convert/page_writer.h"
#include "convert/table_scan.h"
#include "page/line_codes.h"

namespace {

// Page lines of segments done, waiting to be taken over, at most (as long as the page is
// not waiting for one), and of one segment: a segment whose lines would take more (a page
// of rules, say) is left to the page, which writes its lines as they come.
constexpr std::size_t kHeldBytes = 1 << 20;
constexpr std::size_t kSegmentLines = 256 * 1024;
constexpr std::int64_t kTableReadAhead = 2 * kTablePortion + 2 * kChunkSize;

// A link's code on the line being built, or a link that goes on over lines, carries a link
// number, which differs between the page and a segment: no segment starts or ends there.
bool WithoutLinkCodes(const ParserState& s) {
  if (!s.linkOpening.empty()) return false;
  for (auto code = NextCode(s.line); code; code = NextCode(s.line, code->end))
    if (code->Is('h')) return false;
  return true;
}

// Notes where the segment's link codes begin and where its lines end.
void IndexLines(Segment& segment) {
  const std::string_view lines = segment.lines;
  segment.linkCodes.clear();
  segment.lineEnds.clear();
  for (auto code = NextCode(lines); code; code = NextCode(lines, code->end)) {
    if (code->Is('h') && code->number != 0)
      segment.linkCodes.push_back(static_cast<std::uint32_t>(code->start));
  }
  for (std::size_t at = lines.find('\n'); at != std::string_view::npos;
       at = lines.find('\n', at + 1))
    segment.lineEnds.push_back(static_cast<std::uint32_t>(at + 1));
}

// Converts segment `cut` to `next` in `w`, from the warm-up on; false when the conversion
// does not stop cleanly at both ends.
bool ConvertFromWarmUp(Browser& w, const SegmentCut& cut, std::int64_t next, bool utf8,
                       Segment& segment) {
  ConvertState& c = w.convert;
  StartPageTables(w, 0);
  c.spoilt = false;
  c.source.StartAt(w, 2, cut.warmUp, utf8);
  // The source seems to end a little after the segment, so that a table going on there is
  // not laid out to its end. A table that ends before the segment's end reads ahead at
  // most a portion past it and still sees the same text as the page's conversion would.
  c.source.EndBefore(next + kTableReadAhead);
  BodyConversion body(w, "");
  if (!body.RunTo(cut.start)) return false;
  segment.start = body.State();
  // What the warm-up made is dropped; the segment's lines and links are counted afresh.
  StartPageTables(w, 0);
  segment.lines.clear();
  if (!body.RunTo(next)) return false;
  WritePageLines(w, c.output);
  segment.end = body.State();
  segment.lineCount = c.outputLineCount;
  segment.maxWidth = w.page.pageMaxWidth;
  c.linkRecord.links.MoveTo(segment.record.links, 0);
  c.linkRecord.anchors.MoveTo(segment.record.anchors, 0);
  IndexLines(segment);
  return !c.spoilt && WithoutLinkCodes(segment.start) && WithoutLinkCodes(segment.end) &&
         segment.lineEnds.size() == static_cast<std::size_t>(segment.lineCount);
}

}  // namespace

SegmentPool::SegmentPool(Browser& b, const std::string& sourcePath, std::vector<SegmentCut> cuts)
    : setup_{b.environment,         b.dos.FullPath(sourcePath), b.convert.source.Utf8(),
             b.convert.charsetFlag, b.convert.chunkSize,        b.convert.layoutTable},
      cuts_(std::move(cuts)),
      window_(b.convert.segmentThreads + 1) {
  // Without the threads the system would give, the page converts more by itself.
  try {
    for (int t = 0; t < b.convert.segmentThreads; ++t) threads_.emplace_back([this] { Run(); });
  } catch (const std::system_error&) {
  }
}

SegmentPool::~SegmentPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::unique_ptr<Segment> SegmentPool::Reached(int i) {
  std::unique_lock lock(mutex_);
  reached_ = i;
  // Segments the page has passed are of no use any more.
  nextToClaim_ = std::max(nextToClaim_, i);
  for (auto passed = done_.begin(); passed != done_.end() && passed->first < i;) {
    heldBytes_ -= passed->second->lines.size();
    passed = done_.erase(passed);
  }
  changed_.notify_all();
  // A thread that is free (or still starting) takes this segment at once; when all are
  // busy with others, the page converts it itself.
  if (nextToClaim_ == i && busy_ == static_cast<int>(threads_.size())) {
    nextToClaim_ = i + 1;
    return nullptr;
  }
  changed_.wait(lock, [&] { return done_.contains(i); });
  std::unique_ptr<Segment> segment = std::move(done_[i]);
  done_.erase(i);
  heldBytes_ -= segment->lines.size();
  changed_.notify_all();
  return segment;
}

void SegmentPool::GiveBack(std::string lines) {
  std::lock_guard lock(mutex_);
  lines.clear();
  spareLines_.push_back(std::move(lines));
}

int SegmentPool::Claim() {
  std::unique_lock lock(mutex_);
  const int count = static_cast<int>(cuts_.size()) - 1;
  // Threads stay a few segments ahead of the page, with a bounded amount of page lines
  // waiting; the segment the page waits for is always taken.
  changed_.wait(lock, [&] {
    return stopping_ || nextToClaim_ >= count || nextToClaim_ == reached_ ||
           (nextToClaim_ <= reached_ + window_ && heldBytes_ < kHeldBytes);
  });
  if (stopping_ || nextToClaim_ >= count) return -1;
  ++busy_;
  return nextToClaim_++;
}

void SegmentPool::Run() {
  Browser w(setup_.environment);
  ConvertState& c = w.convert;
  c.showProgress = false;
  c.aheadOfPage = true;
  c.chunkSize = setup_.chunkSize;
  c.charsetFlag = setup_.charsetFlag;
  c.layoutTable = setup_.layoutTable;
  c.linkRecord.spills = false;
  const bool open = w.dos.Open(2, setup_.sourcePath, dos::OpenMode::BinaryRead) == dos::Error::None;
  for (int i = Claim(); i >= 0; i = Claim()) {
    auto segment = std::make_unique<Segment>();
    {
      std::lock_guard lock(mutex_);
      if (!spareLines_.empty()) {
        segment->lines = std::move(spareLines_.back());
        spareLines_.pop_back();
      }
    }
    bool tooLong = false;
    c.pageLines = [&segment, &tooLong](std::string& lines) {
      if (segment->lines.size() + lines.size() > kSegmentLines)
        tooLong = true;
      else
        segment->lines += lines;
    };
    try {
      segment->usable = open &&
                        ConvertFromWarmUp(w, cuts_[i], cuts_[i + 1].start, setup_.utf8, *segment) &&
                        !tooLong;
    } catch (const std::exception&) {
      // The page's own conversion meets the same trouble, or none: it converts this itself.
      segment->usable = false;
    }
    c.pageLines = nullptr;
    std::lock_guard lock(mutex_);
    --busy_;
    if (i >= reached_) {
      heldBytes_ += segment->lines.size();
      done_[i] = std::move(segment);
    }
    changed_.notify_all();
  }
}
