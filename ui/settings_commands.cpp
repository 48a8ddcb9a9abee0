// The main window's commands that keep, list, print and move what the user has: bookmarks,
// the history list, the table of contents, printing, the colours and the storage directories.

#include "core/browser.h"
#include "core/renderer.h"
#include "settings/qvcolor.h"
#include "settings/qvxtra.h"
#include "ui/main_window.h"
#include "ui/qv.h"

void ColorsCommand(Browser& b) {
  ShowColorsDialog(b);
  MainWindow& w = *b.frmDUZMain;
  w.pctBack.SetBackColor(b.settings.colorBackground);
  w.pctBack.Cls();
  RenderPage(b, b.page.leftColumn, b.page.topLine);
}

namespace {

// A bookmark or contents item: the page it names replaces the page on screen.
void ChooseItem(Browser& b, const OneBased<std::string>& targets, int count, int i) {
  if (i >= 1 && i <= count && i <= targets.Count() && !targets[i].empty())
    ShowTarget(b, targets[i]);
}

}  // namespace

void ConnectSettingsCommands(Browser& b) {
  MainWindow& w = *b.frmDUZMain;
  w.mnuFContents->onClick = [&b] { MakeTableOfContents(b); };
  w.mnuFPrint->onClick = [&b] { PrintToPrinter(b); };
  w.mnuFPrintFile->onClick = [&b] { PrintToFile(b); };
  w.mnuFSColors->onClick = [&b] { ColorsCommand(b); };
  w.mnuFSDTemp->onClick = [&b] { ChangeStorageDirectory(b, kTemporaryFiles); };
  w.mnuFSDPerm->onClick = [&b] { ChangeStorageDirectory(b, kStockpileFiles); };
  w.mnuFSDCFG->onClick = [&b] { ChangeStorageDirectory(b, kConfigurationFiles); };
  w.mnuPHistory->onClick = [&b] { ShowHistoryList(b); };
  w.mnuPBookMark->onClick = [&b] { AddBookmark(b); };
  w.mnuPBM->onClick = [&b](int i) {
    ChooseItem(b, b.settings.bookmarkUrl, b.settings.bookmarkCount, i);
  };
  w.mnuCTOC->onClick = [&b](int i) { ChooseItem(b, b.contents.tocTarget, b.contents.tocCount, i); };
}
