#include "core/renderer.h"

#include <algorithm>
#include <string_view>

#include "convert/progress.h"
#include "core/browser.h"
#include "core/history.h"
#include "core/links.h"
#include "core/page_store.h"
#include "page/line_codes.h"
#include "page/page_file.h"
#include "ui/main_window.h"

namespace {

constexpr int kSelectedLinkColour = 4;
constexpr int kLinkColour = 14;
constexpr std::size_t kPlainRowLimit = 250;

// The running state of one screen: it carries from row to row.
struct RowPainter {
  Browser& b;
  forms::PictureBox& area;
  int currentColour;
  bool inLink = false;

  void DrawRow(std::string_view line, int left) {
    if (line.find(kCodeStart) == std::string_view::npos) {
      if (line.size() >= static_cast<std::size_t>(left))
        area.Print(line.substr(left - 1, kPlainRowLimit), true);
      else
        area.Print("", true);
      return;
    }
    int visible = 0;
    std::size_t at = 0;
    for (auto code = NextCode(line); code; code = NextCode(line, at)) {
      PrintText(line.substr(at, code->start - at), left, visible, false);
      ApplyCode(*code);
      at = code->end;
    }
    PrintText(line.substr(at), left, visible, true);
  }

  // Text between codes: the part of it from visible column `left` on is printed; with
  // `endRow` the row ends after it.
  void PrintText(std::string_view text, int left, int& visible, bool endRow) {
    const std::size_t hidden = static_cast<std::size_t>(std::max(0, left - 1 - visible));
    visible += static_cast<int>(text.size());
    if (hidden < text.size())
      area.Print(text.substr(hidden), endRow);
    else if (endRow)
      area.Print("", true);
  }

  void ApplyCode(const LineCode& code) {
    if (code.Is('c')) {
      currentColour = CodeColour(b, code.number);
      if (!inLink) area.SetForeColor(currentColour);
    } else if (code.Is('h')) {
      // A number the link table does not know (page text can hold a code of its own) is no
      // link: it ends one, as a click there finds none.
      if (IsLinkNumber(b, code.number)) {
        area.SetForeColor(code.number == SelectedLink(b) ? kSelectedLinkColour : kLinkColour);
        inLink = true;
      } else {
        area.SetForeColor(currentColour);
        inLink = false;
      }
    }
  }
};

}  // namespace

int CodeColour(const Browser& b, int code) {
  const Settings& s = b.settings;
  switch (code) {
    case 1: return s.colorH1;
    case 2: return s.colorH2;
    case 3: return s.colorH3;
    case 4: return s.colorH4;
    case 5: return s.colorH5;
    case 6: return s.colorH6;
    case 7: return s.colorBold;
    case 8: return s.colorItalics;
    default: return s.colorNormal;  // 0, and numbers the converter never writes
  }
}

void RenderPage(Browser& b, int& left, int& top) {
  PageState& page = b.page;
  MainWindow& window = *b.frmDUZMain;
  page.renderBusy = -1;
  // The screen, the scroll bars and the position always tell the same: a line beyond the
  // end (a page that became shorter, a search hit near the end) shows the last line on top,
  // and a redraw from column 1 is at column 1.
  top = std::clamp(top, 1, std::max(1, page.pageLineCount));
  if (left < 1) left = 1;
  page.topLine = top;
  page.leftColumn = left;
  int last = top + 22;
  if (last > page.pageLineCount) last = page.pageLineCount;
  LoadPack(b, page.topLine);
  HideProgress(b);

  forms::PictureBox& area = window.pctBack;
  area.Cls();
  area.SetForeColor(b.settings.colorNormal);
  RowPainter painter{b, area, b.settings.colorNormal};
  const int base = (page.loadedPack - 1) * kPackLines;
  for (int i = top; i <= last; ++i) {
    int index = i - base;
    // The buffer always holds the screen; a line outside it (a damaged page) draws empty.
    if (index >= 1 && index <= page.lineBuffer.Count())
      painter.DrawRow(page.lineBuffer[index], left);
    else
      area.Print("", true);
  }
  UpdateHistoryMenus(b);
  window.vscHTML.SetValue(top);
  window.hscHTML.SetValue(left);
  area.SetFocus();
  page.renderBusy = 0;
}

void UpdateHistoryMenus(Browser& b) {
  const HistoryState& h = b.history;
  MainWindow& window = *b.frmDUZMain;
  // An empty history (no page shown yet) has nowhere to go.
  const bool page = PageOnScreen(b);
  window.mnu1Ahead->enabled = page && h.historyCount != h.historyIndex;
  window.mnu1Back->enabled = page && h.historyIndex != 1;
  window.mnu1HomePage->enabled = page;
}
