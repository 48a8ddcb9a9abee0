// The main window's commands that keep, list, print and move what the user has: bookmarks,
// the table of contents, printing, the colours and the storage directories.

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

void ConnectSettingsCommands(Browser& b) {
  MainWindow& w = *b.frmDUZMain;
  w.mnuFContents->onClick = [&b] { MakeTableOfContents(b); };
  w.mnuFPrint->onClick = [&b] { PrintToPrinter(b); };
  w.mnuFPrintFile->onClick = [&b] { PrintToFile(b); };
  w.mnuFSColors->onClick = [&b] { ColorsCommand(b); };
  w.mnuFSDTemp->onClick = [&b] { ChangeStorageDirectory(b, kTemporaryFiles); };
  w.mnuFSDPerm->onClick = [&b] { ChangeStorageDirectory(b, kStockpileFiles); };
  w.mnuFSDCFG->onClick = [&b] { ChangeStorageDirectory(b, kConfigurationFiles); };
  w.mnuPBookMark->onClick = [&b] { AddBookmark(b); };
}
