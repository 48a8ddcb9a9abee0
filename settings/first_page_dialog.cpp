/*
 * Joins the dialog's separate name and directory into one path; `page` keeps its old value unless
 * a name was chosen.
 */
#include "settings/first_page_dialog.h"

#include "core/browser.h"
#include "ui/open_dialog.h"

bool AskForFirstPage(Browser& b, std::string& page) {
  std::string name;
  std::string directory;
  int cancelled = 0;
  ShowFileOpenDialog(b, name, directory, "*.htm", "Open File", 0, 7, cancelled);
  if (cancelled != 0 || name.empty()) return false;
  page = Joined(directory, name);
  return true;
}
