/*
 * Routes the main window's events to the commands that carry them out, and keeps the menu ticks
 * and scroll position in step with the browser's state. The connections are made once, after the
 * window exists, and the load handler then sets the starting values. Page keys and the wheel go
 * straight to their handlers, while a moved scroll bar is copied into the page state, from which
 * the page is drawn again. Settings and page state live in the Browser, so handlers reach them
 * through it.
 */
#include "core/browser.h"
#include "core/history.h"
#include "core/renderer.h"
#include "platform/forms/application.h"
#include "settings/application_dialogs.h"
#include "settings/qvstart.h"
#include "ui/main_window.h"
#include "ui/qv.h"

// The window must already be stored in b, since it is dereferenced at once. The handlers keep a
// reference to b, so the Browser must outlive them.
void ConnectMainWindow(Browser& b) {
  MainWindow& w = *b.frmDUZMain;
  w.onLoad = [&b] { MainWindowLoad(b); };
  w.vscHTML.onChange = [&b] { ScrollBarChanged(b, true); };
  w.hscHTML.onChange = [&b] { ScrollBarChanged(b, false); };
  // A click on a bar that moves nothing raises no change, which would leave the focus on the
  // bar and the page's keys (Tab, Enter, the letters, Esc) going nowhere: the page keeps it.
  for (forms::ScrollBar* bar : {&w.vscHTML, &w.hscHTML})
    bar->onGotFocus = [&b] { b.frmDUZMain->pctBack.SetFocus(); };
  w.pctBack.onKeyPress = [&b](int& keyAscii) { PageKeyPress(b, keyAscii); };
  w.pctBack.onKeyUp = [&b](int keyCode, int shift) { PageKeyUp(b, keyCode, shift); };
  w.pctBack.onMouseWheel = [&b](int steps) { PageWheel(b, steps); };
  w.pctBack.onMouseUp = [&b](int button, int shift, int x, int y) {
    PageMouseUp(b, button, shift, x, y);
  };
  w.mnuFOpen->onClick = [&b] { OpenFileCommand(b); };
  w.mnuFBrowse->onClick = [&b] { BrowseIntranetCommand(b); };
  w.mnuFPerm->onClick = [&b] { StockpileCommand(b); };
  w.mnuFShell->onClick = [&b] { ShellCommand(b); };
  w.mnuFExit->onClick = [&b] { ExitCommand(b); };
  w.mnuExit->onClick = [&b] { ExitCommand(b); };
  w.mnu1Back->onClick = [&b] { GoBack(b); };
  w.mnu1Ahead->onClick = [&b] { GoAhead(b); };
  w.mnu1HomePage->onClick = [&b] { GoHome(b); };
  w.mnuSFind->onClick = [&b] { FindCommand(b); };
  w.mnuSFindNext->onClick = [&b] { FindNextCommand(b); };
  w.mnuHHelp->onClick = [&b] { HelpFileCommand(b); };
  w.mnuHAbout->onClick = [&b] { ShowAbout(b); };
  w.mnuFSFStart->onClick = [&b] { SetupStartFile(b); };
  w.mnuFSFHelp->onClick = [&b] { SetupHelpFile(b); };
  w.mnuFApp->onClick = [&b] {
    // AddApplication reports back through this argument; the menu command has no use for the
    // result.
    int added = 0;
    AddApplication(b, added, "");
  };
  w.mnuFSSNone->onClick = [&b] { SetStockpileMode(b, 0); };
  w.mnuFSSSelect->onClick = [&b] { SetStockpileMode(b, 1); };
  w.mnuFSSAll->onClick = [&b] { SetStockpileMode(b, 2); };
  ConnectSettingsCommands(b);
}

void ShowAbout(Browser& b) {
  b.forms->MsgBox("Quorvane 1.4 Browser\r\n\r\nA text-mode browser for the intranet's HTML and text "
                  "files.\r\nVersion " QV_VERSION ".",
                  forms::kOkOnly, "About Quorvane");
}

namespace {

// All three ticks are set from the one mode, so at most one is on: mode 1 gives off, on, off. A
// value outside 0 to 2 ticks none.
void CheckStockpileMode(Browser& b) {
  MainWindow& w = *b.frmDUZMain;
  int mode = b.settings.autoStockpile;
  w.mnuFSSNone->checked = mode == 0;
  w.mnuFSSSelect->checked = mode == 1;
  w.mnuFSSAll->checked = mode == 2;
}

}  // namespace

void SetStockpileMode(Browser& b, int mode) {
  b.settings.autoStockpile = mode;
  CheckStockpileMode(b);
}

void MainWindowLoad(Browser& b) {
  MainWindow& w = *b.frmDUZMain;
  w.hscHTML.SetValue(1);
  w.vscHTML.SetValue(1);
  CheckStockpileMode(b);
  // The colour is set before Cls so that the clearing uses it.
  w.pctBack.SetBackColor(b.settings.colorBackground);
  w.pctBack.Cls();
  // No page yet: nowhere to go Back, Ahead or Home to.
  UpdateHistoryMenus(b);
}

// A change is taken as the user's only while no drawing or navigation is under way; otherwise it
// would start another drawing in the middle of that work. Only the bar that moved is read, and the
// other direction keeps its place.
void ScrollBarChanged(Browser& b, bool vertical) {
  MainWindow& w = *b.frmDUZMain;
  PageState& page = b.page;
  if (page.renderBusy == 0 && page.navMode == 0) {
    if (vertical)
      page.topLine = w.vscHTML.Value();
    else
      page.leftColumn = w.hscHTML.Value();
    RenderPage(b, page.leftColumn, page.topLine);
  }
  // The focus goes back to the page even when the change was ignored, so the keys keep working.
  w.pctBack.SetFocus();
}
