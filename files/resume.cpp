#include <algorithm>

#include "core/browser.h"
#include "core/page_store.h"
#include "core/renderer.h"
#include "core/first_page.h"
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
  OpenFirstPage(b, firstPage);
}

// The entry's top line and selected link as the page now has them.
void KeepEntryInPage(Browser& b) {
  HistoryState& h = b.history;
  const PageState& page = b.page;
  int& top = h.historyTop[h.historyIndex];
  top = std::clamp(top, 1, std::max(1, page.pageLineCount));
  int& link = h.historyLink[h.historyIndex];
  if (link < 0 || link > page.hrefCount) link = 0;
}

}  // namespace

void ResumeBrowsing(Browser& b) {
  PageState& page = b.page;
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
