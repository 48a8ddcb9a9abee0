// The search reads the page file itself from the pack holding its first line, in large
// pieces, rather than pack by pack through the line buffer: it costs one pass over the
// bytes it searches, and the buffer keeps the screen until the page is drawn at the line
// found.

#include "core/search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/browser.h"
#include "core/cues.h"
#include "core/history.h"
#include "core/renderer.h"
#include "page/page_file.h"
#include "platform/dos/dos_names.h"
#include "platform/forms/application.h"

namespace {

constexpr std::size_t kPiece = 1 << 20;
constexpr char kLineEnd = '\r';  // a page line ends with CR (LF), as the line reader reads

// Finds a text in upper-cased bytes without copying them upper-cased: a Horspool search whose
// table and comparisons go through the case fold.
class FoldedSearch {
 public:
  explicit FoldedSearch(const std::string& text) : needle_(dos::FoldCase(text)) {
    for (int c = 0; c < 256; ++c) fold_[c] = dos::FoldByte(static_cast<unsigned char>(c));
    const std::size_t m = needle_.size();
    std::array<std::size_t, 256> byFolded;
    byFolded.fill(m);
    for (std::size_t j = 0; j + 1 < m; ++j)
      byFolded[static_cast<unsigned char>(needle_[j])] = m - 1 - j;
    for (int c = 0; c < 256; ++c) shift_[c] = byFolded[fold_[c]];
  }

  std::size_t Length() const { return needle_.size(); }
  bool StartsWithLineFeed() const { return !needle_.empty() && needle_[0] == '\n'; }

  // Where the text first occurs in `bytes` at or after `from`; npos when it does not.
  std::size_t Find(std::string_view bytes, std::size_t from) const {
    const std::size_t m = needle_.size();
    // A line ends at its CR: a text that holds one is in no line.
    if (m == 0 || needle_.find(kLineEnd) != std::string::npos) return std::string_view::npos;
    const auto* h = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* n = reinterpret_cast<const unsigned char*>(needle_.data());
    const unsigned char last = n[m - 1];
    for (std::size_t i = from; i + m <= bytes.size(); i += shift_[h[i + m - 1]]) {
      if (fold_[h[i + m - 1]] != last) continue;
      std::size_t j = 0;
      while (j + 1 < m && fold_[h[i + j]] == n[j]) ++j;
      if (j + 1 == m) return i;
    }
    return std::string_view::npos;
  }

 private:
  std::string needle_;
  std::array<unsigned char, 256> fold_;
  std::array<std::size_t, 256> shift_;
};

// Reads file 1 onwards from a position, a piece at a time.
class PageBytes {
 public:
  PageBytes(Browser& b, std::int64_t position) : files_(b.dos.Files()), position_(position) {}

  // The next piece into `piece` (whose room is used again); empty at the end of the file.
  void Next(std::string& piece) {
    if (files_.Seek(1, position_) != dos::Error::None ||
        files_.Read(1, kPiece, piece) != dos::Error::None)
      piece.clear();
    position_ += static_cast<std::int64_t>(piece.size());
  }

 private:
  dos::FileTable& files_;
  std::int64_t position_;
};

// The file position where page line `line` begins: its pack's offset, then the ends of the
// lines before it in the pack passed over. 0 when the file ends first.
std::int64_t LineStart(Browser& b, int line) {
  const PageState& page = b.page;
  const int pack = std::min((line - 1) / kPackLines + 1, page.packCount);
  std::int64_t position = page.packOffset[pack];
  int skip = line - ((pack - 1) * kPackLines + 1);
  PageBytes bytes(b, position);
  bool lineFeedMayFollow = false;  // a piece ended on a CR, whose LF opens the next one
  std::string piece;
  for (bytes.Next(piece); !piece.empty(); bytes.Next(piece)) {
    std::size_t at = lineFeedMayFollow && piece[0] == '\n' ? 1 : 0;
    lineFeedMayFollow = false;
    while (skip > 0 && at < piece.size()) {
      const std::size_t end = piece.find(kLineEnd, at);
      if (end == std::string::npos) {
        at = piece.size();
        break;
      }
      --skip;
      at = end + 1;
      if (at == piece.size())
        lineFeedMayFollow = true;
      else if (piece[at] == '\n')
        ++at;
    }
    if (skip == 0 && at < piece.size()) return position + static_cast<std::int64_t>(at);
    position += static_cast<std::int64_t>(piece.size());
  }
  return 0;
}

int CountLineEnds(std::string_view bytes) {
  return static_cast<int>(std::count(bytes.begin(), bytes.end(), kLineEnd));
}

// Whole lines of the page, searched one run at a time: a match never runs on into the next
// line, and the lines before it are counted only when it is found.
class LineRuns {
 public:
  LineRuns(const FoldedSearch& search, int first) : search_(search), line_(first) {}

  int Line() const { return line_; }

  // Searches a run of whole lines (the last may end at the file's end); the line the text
  // is found on, else 0 (the count moves past the run).
  int Search(std::string_view run) {
    for (std::size_t at = search_.Find(run, 0); at != std::string_view::npos;
         at = search_.Find(run, at + 1)) {
      // A text that starts with LF does not start on the LF of a line's CR LF.
      const char previous = at == 0 ? before_ : run[at - 1];
      if (search_.StartsWithLineFeed() && previous == kLineEnd) continue;
      return line_ + CountLineEnds(run.substr(0, at));
    }
    line_ += CountLineEnds(run);
    if (!run.empty()) before_ = run.back();
    return 0;
  }

 private:
  const FoldedSearch& search_;
  int line_;            // the line the next run begins with
  char before_ = '\n';  // the byte before it
};

// The first of page lines first..last that holds the text; 0 when none does.
int FindInLines(Browser& b, int first, int last, const FoldedSearch& search) {
  if (first > last) return 0;
  const std::int64_t start = LineStart(b, first);
  if (start == 0) return 0;
  PageBytes bytes(b, start);
  LineRuns runs(search, first);
  std::string piece;
  std::string carried;  // the start of the line the last piece ended in
  int found = 0;
  while (found == 0 && runs.Line() <= last) {
    bytes.Next(piece);
    if (piece.empty()) {
      found = runs.Search(carried);
      break;
    }
    const std::size_t firstEnd = piece.find(kLineEnd);
    if (firstEnd == std::string::npos) {  // a line longer than a piece
      carried += piece;
      continue;
    }
    std::size_t from = 0;
    if (!carried.empty()) {
      // The carried line, finished by this piece, is searched on its own, so that the
      // piece itself is searched where it lies.
      carried.append(piece, 0, firstEnd + 1);
      found = runs.Search(carried);
      from = firstEnd + 1;
    }
    const std::size_t lastEnd = piece.rfind(kLineEnd);
    if (found == 0 && from <= lastEnd)
      found = runs.Search(std::string_view(piece).substr(from, lastEnd + 1 - from));
    carried.assign(piece, lastEnd + 1);
  }
  return found <= last ? found : 0;
}

}  // namespace

void SearchText(Browser& b, int start) {
  PageState& page = b.page;
  const std::string& text = b.search.searchText;
  if (!PageOnScreen(b) || text.empty()) return;
  const FoldedSearch search(text);
  start = std::clamp(start, 0, page.pageLineCount);
  int found = FindInLines(b, start + 1, page.pageLineCount, search);
  if (found == 0) found = FindInLines(b, 1, start, search);
  if (found == 0) {
    PlayCue(b, kErrorCue);
    b.forms->MsgBox("The text was not found", forms::kOkOnly, "");
    return;
  }
  page.topLine = found;
  int left = 1;
  int top = page.topLine;
  RenderPage(b, left, top);
}
