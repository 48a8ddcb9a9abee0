#include <algorithm>

#include "core/browser.h"
#include "core/cues.h"
#include "core/history.h"
#include "core/links.h"
#include "core/renderer.h"
#include "core/stockpile.h"
#include "platform/dos/dos_names.h"
#include "platform/forms/application.h"
#include "platform/forms/keys.h"
#include "settings/page_on_screen.h"
#include "settings/qvstart.h"
#include "ui/main_window.h"
#include "ui/qv.h"

namespace {

// The page area is 22 rows high: the bottom row shows page line topLine + 21.
constexpr int kRows = 22;
constexpr int kPage = kRows - 1;

void Redraw(Browser& b) { RenderPage(b, b.page.leftColumn, b.page.topLine); }

void RedrawFromColumnOne(Browser& b) {
  int column = 1;
  RenderPage(b, column, b.page.topLine);
  b.page.leftColumn = 1;
}

// Moves the top line or the left column when `allowed`, else plays the error cue.
void MoveOrCue(Browser& b, bool allowed, int& position, int target, bool fromColumnOne = false) {
  if (!allowed) {
    PlayCue(b, kErrorCue);
    return;
  }
  position = target;
  fromColumnOne ? RedrawFromColumnOne(b) : Redraw(b);
}

void FollowSelectedLink(Browser& b) {
  if (const int link = SelectedLink(b); link != 0)
    FollowLink(b, link);
  else
    b.forms->MsgBox("First select a link by tabbing/shift+tabbing to it", forms::kOkOnly, "");
}

}  // namespace

void PageKeyPress(Browser& b, int& keyAscii) {
  const int key = keyAscii;
  if (key == forms::kAsciiEscape) ExitCommand(b);
  if (key >= 32 && key <= 126) {
    keyAscii = 0;  // it selects a link and goes no further
    if (RequirePage(b))
      SelectLinkByLetter(b, static_cast<char>(dos::FoldByte(static_cast<unsigned char>(key))));
  } else if (key == forms::kAsciiEnter && RequirePage(b)) {
    FollowSelectedLink(b);
  }
}

void PageKeyUp(Browser& b, int keyCode, int shift) {
  PageState& p = b.page;
  const bool anyShift = shift != 0;
  const bool ctrl = (shift & forms::kCtrlMask) != 0;
  const int lastTop = p.pageLineCount - kPage;
  switch (keyCode) {
    case forms::kKeyTab:
      if (RequirePage(b)) SelectLinkByTab(b, (shift & forms::kShiftMask) == 0);
      break;
    case forms::kKeyLeft:
      if (!anyShift) MoveOrCue(b, p.leftColumn > 1, p.leftColumn, p.leftColumn - 1);
      break;
    case forms::kKeyRight:
      if (!anyShift)
        MoveOrCue(b, p.leftColumn + 20 < p.pageMaxWidth, p.leftColumn, p.leftColumn + 1);
      break;
    case forms::kKeyUp:
      if (!anyShift) MoveOrCue(b, p.topLine > 1, p.topLine, p.topLine - 1);
      break;
    case forms::kKeyDown:
      if (!anyShift) MoveOrCue(b, p.topLine < lastTop, p.topLine, p.topLine + 1);
      break;
    case forms::kKeyPageUp:
      if (!anyShift) MoveOrCue(b, p.topLine > 1, p.topLine, std::max(1, p.topLine - kPage));
      break;
    case forms::kKeyPageDown:
      if (!anyShift)
        MoveOrCue(b, p.topLine < lastTop, p.topLine, std::min(lastTop, p.topLine + kPage));
      break;
    case forms::kKeyHome:
      if (ctrl)
        MoveOrCue(b, p.topLine != 1, p.topLine, 1, true);
      else
        MoveOrCue(b, p.leftColumn != 1, p.leftColumn, 1);
      break;
    case forms::kKeyEnd:
      if (ctrl) {
        int target = std::max(1, lastTop);
        MoveOrCue(b, p.topLine != target, p.topLine, target, true);
      } else {
        // A page narrower than the window (only a damaged file has one) ends at column 1.
        int target = std::max(1, p.pageMaxWidth - 20);
        MoveOrCue(b, p.leftColumn != target, p.leftColumn, target);
      }
      break;
    default:
      break;
  }
}

void PageWheel(Browser& b, int steps) {
  PageState& p = b.page;
  // A page shown below its last full screen (a search hit near the end) stays where it is
  // when the wheel turns down, and moves up from there when it turns up.
  const int lastTop = std::max(p.topLine, p.pageLineCount - kPage);
  int target = std::clamp(p.topLine + 3 * steps, 1, std::max(1, lastTop));
  if (target == p.topLine) return;
  p.topLine = target;
  Redraw(b);
}

void ExitCommand(Browser& b) {
  if (PageOnScreen(b)) {
    int answer = 0;
    StockpileCurrentPage(b, answer);
  }
  RemoveLaunchFiles(b);
  b.frmDUZMain->Unload();
  EndProgram(b);
}
