// The commands that show another page by its name: Open File, Browse Intranet, Help File,
// and the bookmark and contents items (through ShowTarget); and Stockpile Permanently, which
// keeps the one on screen.

#include "core/browser.h"
#include "core/history.h"
#include "core/navigate.h"
#include "core/stockpile.h"
#include "files/browse.h"
#include "files/files.h"
#include "platform/forms/application.h"
#include "settings/first_page_dialog.h"
#include "ui/main_window.h"
#include "ui/open_dialog.h"
#include "ui/qv.h"

// LeavePage can refuse, as when the user cancels the stockpile question, and then the current page
// stays. The target is passed by value, so navigation works on its own copy even when a caller
// hands over a string from the settings.
void ShowTarget(Browser& b, std::string target) {
  if (LeavePage(b)) NavigateTo(b, target);
}

void OpenFileCommand(Browser& b) {
  std::string name = "*.htm";
  std::string directory;
  int cancelled = 0;
  ShowFileOpenDialog(b, name, directory, "*.htm", "Open File", 0, 7, cancelled);
  // Any answer but 0 leaves the page alone. The directory and the name come back apart, such as
  // D:\docs and B.HTM, and are joined into one target here.
  if (cancelled == 0) ShowTarget(b, Joined(directory, name));
}

void StockpileCommand(Browser& b) {
  forms::MenuItem& item = *b.frmDUZMain->mnuFPerm;
  // The tick is set before the call because the copy can open a message box, and the menu must
  // show the running command meanwhile.
  item.checked = true;
  int answer = 0;
  StockpileCurrentPage(b, answer);
  item.checked = false;
}

void BrowseIntranetCommand(Browser& b) {
  std::string request = kListingRequest + b.dos.CurrentDirectory();
  NavigateTo(b, request);
}

// Only a file that was found leaves the current page; the other two outcomes show a message and
// keep it.
void HelpFileCommand(Browser& b) {
  const std::string& help = b.settings.helpFile;
  std::string found;
  switch (SearchFile(b, help, found)) {
    case FileSearch::Found:
      ShowTarget(b, help);
      break;
    case FileSearch::Failed:
      b.forms->MsgBox(help + " does not designate a valid file. Please correct this.",
                      forms::kOkOnly, "");
      break;
    case FileSearch::NotFound:
      b.forms->MsgBox("The file " + help +
                          " does not exist or was incorrectly designated. Please check on this.",
                      forms::kOkOnly, "");
      break;
  }
}
