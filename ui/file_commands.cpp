// The File menu's commands for the page: Open File and Browse Intranet show another one,
// Stockpile Permanently keeps the one on screen.

#include "core/browser.h"
#include "core/navigate.h"
#include "core/stockpile.h"
#include "files/browse.h"
#include "settings/first_page_dialog.h"
#include "ui/main_window.h"
#include "ui/open_dialog.h"
#include "ui/qv.h"

void OpenFileCommand(Browser& b) {
  std::string name = "*.htm";
  std::string directory;
  int cancelled = 0;
  ShowFileOpenDialog(b, name, directory, "*.htm", "Open File", 0, 7, cancelled);
  if (cancelled != 0) return;
  HistoryState& history = b.history;
  if (history.historyIndex >= 1) history.historyTop[history.historyIndex] = b.page.topLine;
  std::string target = Joined(directory, name);
  NavigateTo(b, target);
}

void StockpileCommand(Browser& b) {
  forms::MenuItem& item = *b.frmDUZMain->mnuFPerm;
  item.checked = true;
  int answer = 0;
  StockpileCurrentPage(b, answer);
  item.checked = false;
}

void BrowseIntranetCommand(Browser& b) {
  std::string request = kListingRequest + b.dos.CurrentDirectory();
  NavigateTo(b, request);
}
