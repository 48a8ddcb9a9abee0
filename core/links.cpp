// Selecting a link of the page on screen: by the first letter of its text, by the mouse
// position, and by Tab and Shift+Tab.

#include "core/links.h"

#include <algorithm>
#include <string_view>

#include "core/browser.h"
#include "core/cues.h"
#include "core/history.h"
#include "core/renderer.h"
#include "page/line_codes.h"
#include "page/page_file.h"
#include "platform/dos/dos_names.h"
#include "platform/forms/application.h"

namespace {

// The page area is 22 rows high: the bottom row shows page line topLine + 21.
constexpr int kRows = 22;

// Page line `line` as the line buffer holds it; empty outside the page or the buffer.
std::string_view BufferedLine(const Browser& b, int line) {
  const PageState& page = b.page;
  if (line < 1 || line > page.pageLineCount) return {};
  const int index = RowToBufferIndex(b, line - page.topLine);
  if (index < 1 || index > page.lineBuffer.Count()) return {};
  return page.lineBuffer[index];
}

// The first character shown of the link text that begins at `from`: colour codes before it
// are passed over, as the eye passes over them. 0 when the text is empty.
unsigned char FirstShownCharacter(std::string_view line, std::size_t from) {
  while (from < line.size() && line[from] == kCodeStart) {
    const LineCode code = CodeAt(line, from);
    if (code.letter == 'h') return 0;
    from = code.end;
  }
  return from < line.size() ? static_cast<unsigned char>(line[from]) : 0;
}

// The link that starts on page line `number` at or after byte `from` and whose text starts
// with `letter`; 0 when there is none. A link's code repeated at the start of a
// continuation line is not a new link.
int LinkWithLetter(const Browser& b, int number, std::size_t from, char letter) {
  const std::string_view line = BufferedLine(b, number);
  for (auto code = NextCode(line, from); code; code = NextCode(line, code->start + 1)) {
    const int n = code->number;
    if (!code->Is('h') || !IsLinkNumber(b, n) || b.page.hrefLine[n] != number) continue;
    const unsigned char first = FirstShownCharacter(line, code->end);
    if (first != 0 && dos::FoldByte(first) == static_cast<unsigned char>(letter)) return n;
  }
  return 0;
}

void Select(Browser& b, int link) {
  b.history.historyLink[b.history.historyIndex] = link;
}

// The lowest link number starting on or below line `top` and the highest starting on or
// above line `bottom`; 0 when there is none. Links in line order are found by halving, so a
// Tab costs the same on a page of any length.
void LinksAroundScreen(const PageState& page, int top, int bottom, int& first, int& last) {
  if (page.hrefLinesAscending) {
    const auto begin = page.hrefLine.begin(), end = page.hrefLine.end();
    const auto from = std::lower_bound(begin, end, top);
    const auto to = std::upper_bound(begin, end, bottom);
    first = from == end ? 0 : static_cast<int>(from - begin) + 1;
    last = static_cast<int>(to - begin);
    return;
  }
  first = 0;
  last = 0;
  for (int n = 1; n <= page.hrefCount; ++n) {
    const int line = page.hrefLine[n];
    if (first == 0 && line >= top) first = n;
    if (line <= bottom) last = n;
  }
}

}  // namespace

bool IsLinkNumber(const Browser& b, int number) {
  return number >= 1 && number <= b.page.hrefCount;
}

int SelectedLink(const Browser& b) {
  const HistoryState& h = b.history;
  if (!PageOnScreen(b) || h.historyIndex > h.historyLink.Count()) return 0;
  const int link = h.historyLink[h.historyIndex];
  return IsLinkNumber(b, link) ? link : 0;
}

void SelectLinkByLetter(Browser& b, char letter) {
  PageState& page = b.page;
  const int top = page.topLine;
  const int last = std::min(top + kRows - 1, page.pageLineCount);
  int startLine = top;
  std::size_t startAt = 0;
  if (const int s = SelectedLink(b);
      s != 0 && page.hrefLine[s] >= top && page.hrefLine[s] <= last) {
    startLine = page.hrefLine[s];
    const std::size_t code = BufferedLine(b, startLine).find(LinkCodeText(s));
    if (code != std::string_view::npos) startAt = code + 1;
  }
  int found = 0;
  for (int line = startLine; found == 0 && line <= last; ++line)
    found = LinkWithLetter(b, line, line == startLine ? startAt : 0, letter);
  for (int line = top; found == 0 && line <= std::min(startLine, last); ++line)
    found = LinkWithLetter(b, line, 0, letter);
  if (found == 0) {
    PlayCue(b, kErrorCue);
    return;
  }
  Select(b, found);
  RenderPage(b, page.leftColumn, page.topLine);
}

int RowToBufferIndex(const Browser& b, int row) {
  // Counted from the pack the buffer holds, which is the top line's once the page is drawn.
  return b.page.topLine - (b.page.loadedPack - 1) * kPackLines + row;
}

int LinkAtPosition(const Browser& b, int column, int row) {
  if (row < 0 || row >= kRows) return 0;
  const std::string_view line = BufferedLine(b, b.page.topLine + row);
  int link = 0;
  int visible = 0;
  std::size_t at = 0;
  for (auto code = NextCode(line); code; code = NextCode(line, at)) {
    // The text before the code holds the column: the link so far is the one there.
    visible += static_cast<int>(code->start - at);
    if (visible >= column) return link;
    if (code->Is('h')) link = IsLinkNumber(b, code->number) ? code->number : 0;
    at = code->end;
  }
  return link;
}

void SelectLinkByTab(Browser& b, bool forward) {
  PageState& page = b.page;
  const int n = page.hrefCount;
  if (n == 0) {
    b.forms->MsgBox("There are no links in this document", forms::kOkOnly, "");
    return;
  }
  const int top = page.topLine;
  const int bottom = top + kRows - 1;
  int cur = SelectedLink(b);
  bool wrapped = false;
  if (cur == 0) {
    cur = forward ? 1 : n;
  } else {
    cur += forward ? 1 : -1;
    wrapped = cur == 0 || cur > n;
    if (cur == 0) cur = n;
    if (cur > n) cur = 1;
  }
  if (!wrapped) {
    // Keep the selection near the screen.
    int first, last;
    LinksAroundScreen(page, top, bottom, first, last);
    if (forward && (cur < first || cur > last + 1)) cur = first;
    if (!forward && (cur < first - 1 || cur > last)) cur = last;
    // Every link lies below the screen: the nearest one below.
    if (cur == 0) cur = first;
  }
  const int line = page.hrefLine[cur];
  if (line > bottom || line < top) page.topLine = std::max(1, line - 10);
  Select(b, cur);
  int left = 1;
  RenderPage(b, left, page.topLine);
}
