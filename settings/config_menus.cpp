/*
 * Copies the print commands' visibility and the bookmark captions between the main window's menus
 * and a UserConfigFile, one function for each direction. Both take the number of bookmarks from
 * config.settings, which must therefore be filled in beforehand.
 */
#include "settings/config_menus.h"

#include "core/browser.h"
#include "ui/main_window.h"

void ShowConfiguredMenus(Browser& b, const UserConfigFile& config) {
  if (!b.frmDUZMain) return;
  MainWindow& window = *b.frmDUZMain;
  if (config.printCommandsShown) {
    window.mnuFPrint->visible = true;
    window.mnuFPrintFile->visible = true;
  }
  const int count = config.settings.bookmarkCount;
  if (count == 0) return;
  window.mnuPSep1->visible = true;
  forms::MenuArray& bookmarks = *window.mnuPBM;
  for (int i = 1; i <= count; ++i) {
    // An item that already exists is reused, so a second run does not add it again.
    forms::MenuItem& item = bookmarks.Exists(i) ? bookmarks[i] : bookmarks.Add(i);
    item.visible = true;
    item.SetCaption(config.bookmarkName[i]);
  }
}

void ReadConfiguredMenus(const Browser& b, UserConfigFile& config) {
  if (!b.frmDUZMain) return;
  const MainWindow& window = *b.frmDUZMain;
  config.printCommandsShown = window.mnuFPrint->visible;
  const int count = config.settings.bookmarkCount;
  forms::MenuArray& bookmarks = *window.mnuPBM;
  config.bookmarkName.Redim(count);
  for (int i = 1; i <= count; ++i) {
    if (bookmarks.Exists(i)) config.bookmarkName[i] = bookmarks[i].Caption();
  }
}
