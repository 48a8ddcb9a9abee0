#include <algorithm>

#include "core/browser.h"
#include "core/navigate.h"
#include "core/page_store.h"
#include "core/renderer.h"
#include "files/browse.h"
#include "platform/forms/application.h"
#include "settings/qvstart.h"
#include "ui/main_window.h"

namespace {

// The restored state cannot be shown: the user is told, and the program starts afresh
// with the first page of a normal start.
void StartAfresh(Browser& b) {
  b.forms->MsgBox("The previous session could not be restored", forms::kOkOnly, "");
  b.history = HistoryState();
  b.tempPages = TempPageState();
  b.page.pageFile.clear();
  b.page.navMode = 0;
  std::string firstPage;
  ChooseFirstPage(b, firstPage);
  NavigateTo(b, firstPage);
}

// A page file that has gone (removed by a cleaner) is built again from its entry, as a
// history move rebuilds one; false when that failed too.
bool RebuildPage(Browser& b) {
  HistoryState& h = b.history;
  std::string target = h.historyFile[h.historyIndex];
  h.historyTarget = h.historyIndex;
  // No page is on screen to put back if the rebuild fails.
  b.page.pageFile.clear();
  b.page.navMode = -98;
  NavigateTo(b, target);
  return !b.page.pageFile.empty();
}

// The entry's top line as the page now has it (loading the page has already let go of a
// selected link the page no longer has).
void KeepEntryInPage(Browser& b) {
  HistoryState& h = b.history;
  int& top = h.historyTop[h.historyIndex];
  top = std::clamp(top, 1, std::max(1, b.page.pageLineCount));
}

}  // namespace

void ResumeBrowsing(Browser& b) {
  PageState& page = b.page;
  // No page had been shown before the launch: the page area stays empty, as it was.
  if (b.history.historyCount == 0) {
    UpdateHistoryMenus(b);
    b.frmDUZMain->pctBack.SetFocus();
    return;
  }
  if (!b.dos.FileExists(page.pageFile)) {
    if (RebuildPage(b))
      KeepEntryInPage(b);
    else
      StartAfresh(b);
    return;
  }
  page.navMode = -99;
  if (!LoadPageFile(b)) {
    StartAfresh(b);
    return;
  }
  KeepEntryInPage(b);
  page.topLine = b.history.historyTop[b.history.historyIndex];
  page.leftColumn = 1;
  RenderPage(b, page.leftColumn, page.topLine);
  b.frmDUZMain->vscHTML.SetValue(page.topLine);
  page.navMode = 0;
  UpdateHistoryMenus(b);
  b.frmDUZMain->pctBack.SetFocus();
}
