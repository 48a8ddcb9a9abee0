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

// A segment's effects: it has no windows, so a title, a message or a frame's title (which
// only the page's own conversion may show) spoils it; progress is not shown.
class SegmentEffects final : public ConversionEffects {
 public:
  bool Spoilt() const { return spoilt_; }
  void Restart() { spoilt_ = false; }

  void Title(const std::string&) override { spoilt_ = true; }
  void Message(const std::string&) override { spoilt_ = true; }
  std::string FrameTitle(const std::string&) override {
    spoilt_ = true;
    return {};
  }
  void ShowProgress(const std::string&) override {}
  void UpdateProgress(std::int64_t, std::int64_t, std::int64_t) override {}
  void ShowTableProgress(bool) override {}
  void SetTableProgress(int) override {}
  void SetTableOutputBytes(std::int64_t, bool) override {}

 private:
  bool spoilt_ = false;
};

// Converts segment `cut` to `next` in `cx`, from the warm-up on; false when the conversion
// does not stop cleanly at both ends or was spoilt.
bool ConvertFromWarmUp(ConversionContext& cx, SegmentEffects& effects, const SegmentCut& cut,
                       std::int64_t next, bool utf8, Segment& segment) {
  ConvertState& c = cx.convert;
  StartPageTables(cx, 0);
  effects.Restart();
  c.source.StartAt(cx.files, 2, cut.warmUp, utf8);
  // The source seems to end a little after the segment, so that a table going on there is
  // not laid out to its end. A table that ends before the segment's end reads ahead at
  // most a portion past it and still sees the same text as the page's conversion would.
  c.source.EndBefore(next + kTableReadAhead);
  BodyConversion body(cx, "");
  if (!body.RunTo(cut.start)) return false;
  segment.start = body.State();
  // What the warm-up made is dropped; the segment's lines and links are counted afresh.
  StartPageTables(cx, 0);
  segment.lines.clear();
  if (!body.RunTo(next)) return false;
  WritePageLines(cx, c.output);
  segment.end = body.State();
  segment.lineCount = c.outputLineCount;
  segment.maxWidth = cx.page.pageMaxWidth;
  c.linkRecord.links.MoveTo(segment.record.links, 0);
  c.linkRecord.anchors.MoveTo(segment.record.anchors, 0);
  IndexLines(segment);
  return !effects.Spoilt() && WithoutLinkCodes(segment.start) && WithoutLinkCodes(segment.end) &&
         segment.lineEnds.size() == static_cast<std::size_t>(segment.lineCount);
}

}  // namespace

SegmentPool::SegmentPool(const ConversionContext& cx, std::vector<SegmentCut> cuts)
    : setup_{cx.files.HostPath(2), cx.convert.source.Utf8(), cx.convert.charsetFlag,
             cx.convert.chunkSize},
      cuts_(std::move(cuts)),
      window_(cx.convert.segmentThreads + 1) {
  // Without the threads the system would give, the page converts more by itself.
  try {
    for (int t = 0; t < cx.convert.segmentThreads; ++t) threads_.emplace_back([this] { Run(); });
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
  ConvertState c;
  c.chunkSize = setup_.chunkSize;
  c.charsetFlag = setup_.charsetFlag;
  c.linkRecord.spills = false;
  PageTables page;
  dos::FileTable files;
  SegmentEffects effects;
  ConversionContext cx{c, page, files, effects};
  const bool open = files.Open(2, setup_.sourcePath, dos::OpenMode::BinaryRead) == dos::Error::None;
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
      segment->usable =
          open &&
          ConvertFromWarmUp(cx, effects, cuts_[i], cuts_[i + 1].start, setup_.utf8, *segment) &&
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
