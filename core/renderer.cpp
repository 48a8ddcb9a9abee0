#include "core/renderer.h"

#include <string_view>

#include "convert/progress.h"
#include "core/browser.h"
#include "core/page_store.h"
#include "ui/main_window.h"

namespace {

constexpr char kCodeStart = '\xae';  // «
constexpr char kCodeEnd = '\xaf';    // »
constexpr int kSelectedLinkColour = 4;
constexpr int kLinkColour = 14;
constexpr std::size_t kPlainRowLimit = 250;

int SelectedLink(const Browser& b) {
  const HistoryState& h = b.history;
  if (h.historyIndex < 1 || h.historyIndex > h.historyLink.Count()) return 0;
  return h.historyLink[h.historyIndex];
}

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
    std::size_t segment = std::string_view::npos;  // start of the pending text
    std::size_t i = 0;
    while (i < line.size()) {
      if (line[i] != kCodeStart) {
        ++visible;
        if (visible >= left && segment == std::string_view::npos) segment = i;
        ++i;
        continue;
      }
      if (segment != std::string_view::npos) {
        area.Print(line.substr(segment, i - segment), false);
        segment = std::string_view::npos;
      }
      char letter = i + 1 < line.size() ? line[i + 1] : '\0';
      std::size_t end = line.find(kCodeEnd, i + 1);
      if ((letter != 'c' && letter != 'h' && letter != 't') || end == std::string_view::npos) {
        // Not a code: the mark takes a column but is not printed.
        ++visible;
        ++i;
        continue;
      }
      ApplyCode(letter, ParseNumber(line.substr(i + 2, end - i - 2)));
      i = end + 1;
    }
    if (segment != std::string_view::npos)
      area.Print(line.substr(segment), true);
    else
      area.Print("", true);
  }

  static int ParseNumber(std::string_view digits) {
    int value = 0;
    for (char c : digits) {
      if (c < '0' || c > '9' || value > 100000000) break;
      value = value * 10 + (c - '0');
    }
    return value;
  }

  void ApplyCode(char letter, int number) {
    if (letter == 'c') {
      currentColour = CodeColour(b, number);
      if (!inLink) area.SetForeColor(currentColour);
    } else if (letter == 'h') {
      if (number != 0) {
        area.SetForeColor(number == SelectedLink(b) ? kSelectedLinkColour : kLinkColour);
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
  if (top > page.pageLineCount) {
    page.renderBusy = 0;
    return;
  }
  if (top == 0) top = 1;
  if (left < 1) left = 1;
  int last = top + 22;
  if (last > page.pageLineCount) last = page.pageLineCount;
  if (page.topLine < 1) page.topLine = 1;
  LoadPack(b, page.topLine);
  HideProgress(b);

  forms::PictureBox& area = window.pctBack;
  area.Cls();
  area.SetForeColor(b.settings.colorNormal);
  RowPainter painter{b, area, b.settings.colorNormal};
  const int base = (page.loadedPack - 1) * 100;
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
  window.mnu1Ahead->enabled = h.historyCount != h.historyIndex;
  window.mnu1Back->enabled = h.historyIndex != 1;
}
