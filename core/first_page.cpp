/*
 * Opens a page from nothing: history entry 1, a numbered temporary file opened as file 1,
 * conversion of the source, then loading and drawing. If opening, converting or loading fails,
 * history and temporary pages are wiped together. ShowPageFile instead takes a finished page file
 * and leaves the history entries alone.
 */
#include "core/first_page.h"

#include "convert/htmparse.h"
#include "core/browser.h"
#include "core/page_store.h"
#include "core/renderer.h"
#include "platform/forms/application.h"
#include "ui/main_window.h"

void MakeFirstHistoryEntry(Browser& b, const std::string& path) {
  HistoryState& h = b.history;
  h.historyCount = h.historyIndex = 1;
  h.historyFile.Redim(1);
  h.historyTitle.Redim(1);
  h.historyTop.Redim(1);
  h.historyLink.Redim(1);
  h.historyFile[1] = path;
  h.historyTop[1] = 1;
}

void NewTempPageFile(Browser& b, const std::string& path) {
  TempPageState& temp = b.tempPages;
  ++temp.tempPageCount;
  temp.tempPageSource.Resize(temp.tempPageCount);
  temp.tempPageFile.Resize(temp.tempPageCount);
  temp.tempPageCurrent = temp.tempPageCount;
  temp.tempPageSource[temp.tempPageCurrent] = path;
  // With tempDir C:\TEMP, initials AB and two files allocated before, the name is C:\TEMP\qv$AB.3.
  temp.tempPageFile[temp.tempPageCurrent] = b.storage.tempDir + "\\qv$" + b.storage.userInitials +
                                            "." + std::to_string(temp.tempPageCount);
  b.page.pageFile = temp.tempPageFile[temp.tempPageCurrent];
}

namespace {

void ForgetFirstPage(Browser& b) {
  // The count returns to 0 with the rest, so the next attempt gets the suffix .1 again.
  b.history = HistoryState();
  b.tempPages = TempPageState();
  b.page.pageFile.clear();
  b.page.navMode = 0;
  b.dos.Files().CloseAll();
  UpdateHistoryMenus(b);
}

}  // namespace

bool OpenFirstPage(Browser& b, const std::string& target) {
  b.dos.Files().CloseAll();
  const std::string path = b.dos.FullPath(target);
  MakeFirstHistoryEntry(b, path);
  PageState& page = b.page;
  // The mode stays -99 until the page is drawn; on the failure exits ForgetFirstPage sets it back
  // to 0.
  page.navMode = -99;
  NewTempPageFile(b, path);
  if (b.dos.Open(1, page.pageFile, dos::OpenMode::Output) != dos::Error::None) {
    b.forms->MsgBox(page.pageFile + " cannot be written.", forms::kOkOnly, "");
    ForgetFirstPage(b);
    return false;
  }
  if (!ConvertSourceFile(b, path) || !LoadPageFile(b)) {
    ForgetFirstPage(b);
    return false;
  }
  page.topLine = 1;
  page.leftColumn = 1;
  int top = page.topLine;
  RenderPage(b, page.leftColumn, top);
  page.navMode = 0;
  UpdateHistoryMenus(b);
  b.frmDUZMain->pctBack.SetFocus();
  return true;
}

bool ShowPageFile(Browser& b, const std::string& dosPageFile) {
  PageState& page = b.page;
  page.navMode = -99;
  std::string previous = page.pageFile;
  // LoadPageFile is given no path, so pageFile is switched beforehand and the old name put back on
  // failure.
  page.pageFile = dosPageFile;
  if (!LoadPageFile(b)) {
    page.pageFile = previous;
    page.navMode = 0;
    return false;
  }
  page.topLine = 1;
  page.leftColumn = 1;
  RenderPage(b, page.leftColumn, page.topLine);
  b.frmDUZMain->vscHTML.SetValue(page.topLine);
  page.navMode = 0;
  return true;
}
