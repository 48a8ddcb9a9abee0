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

  // The next piece; empty at the end of the file.
  std::string Next() {
    std::string piece;
    if (files_.Seek(1, position_) != dos::Error::None ||
        files_.Read(1, kPiece, piece) != dos::Error::None)
      piece.clear();
    position_ += static_cast<std::int64_t>(piece.size());
    return piece;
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
  for (std::string piece = bytes.Next(); !piece.empty(); piece = bytes.Next()) {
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

// The first of page lines first..last that holds the text; 0 when none does.
int FindInLines(Browser& b, int first, int last, const FoldedSearch& search) {
  if (first > last) return 0;
  const std::int64_t start = LineStart(b, first);
  if (start == 0) return 0;
  PageBytes bytes(b, start);
  std::string lines;   // whole lines, then the start of an unfinished one
  int line = first;    // the line that `lines` begins with
  char before = '\n';  // the byte before `lines`
  while (line <= last) {
    const std::string piece = bytes.Next();
    const bool atEnd = piece.empty();
    lines += piece;
    // Only whole lines are searched, so that no match runs on into the next line.
    const std::size_t lastEnd = lines.rfind(kLineEnd);
    if (lastEnd == std::string::npos && !atEnd) continue;
    const std::string_view whole(lines.data(), atEnd ? lines.size() : lastEnd + 1);
    for (std::size_t at = search.Find(whole, 0); at != std::string_view::npos;
         at = search.Find(whole, at + 1)) {
      // A text that starts with LF does not start on the LF of a line's CR LF.
      const char previous = at == 0 ? before : whole[at - 1];
      if (search.StartsWithLineFeed() && previous == kLineEnd) continue;
      const int found = line + CountLineEnds(whole.substr(0, at));
      return found <= last ? found : 0;
    }
    if (atEnd) return 0;
    line += CountLineEnds(whole);
    before = whole.back();
    lines.erase(0, whole.size());
  }
  return 0;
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
