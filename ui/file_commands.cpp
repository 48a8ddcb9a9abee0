// The File menu's commands that show another page: Open File and Browse Intranet.

#include "core/browser.h"
#include "core/navigate.h"
#include "files/browse.h"
#include "settings/first_page_dialog.h"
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

void BrowseIntranetCommand(Browser& b) {
  std::string request = kListingRequest + b.dos.CurrentDirectory();
  NavigateTo(b, request);
}
