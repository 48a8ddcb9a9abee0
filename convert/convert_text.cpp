// The plain-text driver: lines of at most 78 characters, broken at the source's line ends
// or else after the last blank that fits, written exactly as they are in the source. What
// follows a line end never depends on what came before it, so a long text is cut into
// segments at line starts and converted on several threads.

#include <cstring>

#include "convert/convert_util.h"
#include "convert/htmparse.h"
#include "convert/page_conversion.h"
#include "convert/page_writer.h"
#include "convert/scanner.h"
#include "convert/segments_ahead.h"

namespace {

constexpr std::size_t kLineWidth = kPageWidth;
// Text before the unwritten text is dropped only now and then, so that it is not moved for
// every chunk.
constexpr std::size_t kDropSize = 1 << 16;

// The first CR or LF of `window`, or npos.
std::size_t FirstLineEnd(std::string_view window) {
  const void* feed = std::memchr(window.data(), '\n', window.size());
  const std::size_t lineFeed =
      feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - window.data())
           : window.size();
  const void* cr = std::memchr(window.data(), '\r', lineFeed);
  if (cr) return static_cast<std::size_t>(static_cast<const char*>(cr) - window.data());
  return feed ? lineFeed : std::string_view::npos;
}

// Writes the lines at the start of `text` that can be decided (with `final`, all of them:
// no text follows) as lines of the page (`page` counts them so) and returns how many
// characters they took. A line ends at the first line end among 79 characters (a CR with
// the LF right after it), or else after the last blank among the first 78, or else after 78
// characters.
std::size_t WriteTextLines(ConversionContext& cx, const ParserState& page, std::string_view text,
                           bool final, std::string& output) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t left = text.size() - at;
    const std::string_view window = text.substr(at, std::min(left, kLineWidth + 1));
    std::size_t take;
    std::size_t drop;
    const std::size_t lineEnd = FirstLineEnd(window);
    if (lineEnd != std::string_view::npos) {
      take = lineEnd;
      drop = lineEnd + 1;
      if (window[lineEnd] == '\r') {
        // Whether a LF follows is not known yet.
        if (at + drop == text.size() && !final) break;
        if (at + drop < text.size() && text[at + drop] == '\n') ++drop;
      }
    } else if (left <= kLineWidth) {
      // More text may make this line longer.
      if (!final) break;
      take = drop = left;
    } else {
      const std::size_t blank = window.substr(0, kLineWidth).rfind(' ');
      take = drop = blank != std::string_view::npos ? blank + 1 : kLineWidth;
    }
    const std::string_view line = text.substr(at, take);
    AddFinishedLine(cx, page, output, line, static_cast<int>(take));
    at += drop;
  }
  return at;
}

// The page's own conversion of a text: chunk after chunk, the lines written as soon as they
// can be decided.
class TextConversion final : public SegmentedConversion {
 public:
  explicit TextConversion(ConversionContext& cx) : cx_(cx) {}

  bool RunTo(std::int64_t position) override {
    SourceReader& source = cx_.convert.source;
    source.ClipAt(position);
    // Once a read ends at the stop, the text up to there ends with a line end: all of its
    // lines can be decided.
    std::size_t stop = source.Position() == position ? text_.size() : std::string::npos;
    while (stop == std::string::npos) {
      if (source.UsedUp() || source.Position() > position) return false;
      Write();
      Read();
      if (source.Position() == position) stop = text_.size();
    }
    head_ += WriteTextLines(cx_, page_, std::string_view(text_).substr(head_, stop - head_), false,
                            cx_.convert.output);
    Flush();
    return head_ == stop && stop == text_.size();
  }
  bool Fits(const Segment&) const override { return true; }
  void TakeOver(std::int64_t position, const Segment&) override {
    text_.clear();
    head_ = 0;
    cx_.convert.source.JumpTo(cx_.files, position);
  }

  // Converts the rest of the text.
  void Finish() {
    SourceReader& source = cx_.convert.source;
    source.ClipAt(0);
    while (!source.UsedUp()) {
      Write();
      Read();
    }
    Write();
  }

 private:
  // Writes the lines that can be decided.
  void Write() {
    const bool final = cx_.convert.source.UsedUp();
    head_ += WriteTextLines(cx_, page_, std::string_view(text_).substr(head_), final,
                            cx_.convert.output);
    Flush();
  }
  void Flush() {
    if (cx_.convert.output.size() >= kPageLinesBatch) WritePageLines(cx_, cx_.convert.output);
  }
  void Read() {
    if (head_ >= kDropSize || head_ == text_.size()) {
      text_.erase(0, head_);
      head_ = 0;
    }
    chunk_.clear();
    ReadChunk(cx_, chunk_);
    // The page codes' brackets in the text would be taken for codes.
    AppendPageText(text_, chunk_);
  }

  ConversionContext& cx_;
  const ParserState page_;  // lines of the page itself, not of a table cell
  std::string text_;
  std::size_t head_ = 0;  // where the unwritten text begins
  std::string chunk_;
};

// Converts a segment of a text on a thread: it starts at its cut, which follows a line end,
// as the page's conversion does there, and ends right before the next cut.
bool ConvertTextSegment(ConversionContext& cx, const SegmentCut&, std::int64_t next, Segment&) {
  cx.convert.source.EndBefore(next);
  TextConversion text(cx);
  text.Finish();
  return true;
}

}  // namespace

void ConvertText(Browser& b, const std::string& sourcePath) {
  PageConversion page(b);
  ConversionContext& cx = page.Context();
  ConvertState& c = cx.convert;
  StartPageTables(cx, kPageWidth);
  cx.effects.ShowProgress(sourcePath);
  cx.effects.Title(sourcePath);
  c.source.Start(cx.files, 2);

  TextConversion text(cx);
  ConvertWithSegmentsAhead(cx, text, CutPlaces::kLineStarts, ConvertTextSegment);
  text.Finish();
  WritePageLines(cx, c.output);
  cx.page.pageLineCount = c.outputLineCount + 1;
  cx.effects.UpdateProgress(c.source.Length(), c.source.Length(), c.pageBytes);
  cx.files.Close(2);
  WriteTrailer(cx);
}
