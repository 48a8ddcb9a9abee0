// Bookmarks: items of the Pages menu, kept in the user's configuration file.

#include <new>

#include "core/browser.h"
#include "platform/forms/application.h"
#include "settings/menu_text.h"
#include "settings/page_on_screen.h"
#include "settings/qvstart.h"
#include "settings/qvxtra.h"
#include "ui/main_window.h"

namespace {

constexpr std::size_t kBookmarkCaptionLimit = 40;

}  // namespace

void AddBookmark(Browser& b) {
  if (!RequirePage(b)) return;
  MainWindow& w = *b.frmDUZMain;
  Settings& s = b.settings;
  try {
    forms::MenuArray& items = *w.mnuPBM;
    const int n = s.bookmarkCount + 1;
    forms::MenuItem& item = n == 1 ? items[1] : items.Add(n);
    item.SetCaption(
        LiteralAmpersands(Shortened(BlankControls(b.page.pageTitle), kBookmarkCaptionLimit)));
    item.visible = true;
    w.mnuPSep1->visible = true;
    s.bookmarkUrl.Resize(n);
    s.bookmarkUrl[n] = CurrentTarget(b);
    s.bookmarkCount = n;
  } catch (const std::bad_alloc&) {
    b.forms->MsgBox("Insufficient memory to add a bookmark. Closing Quorvane.", forms::kOkOnly, "");
    EndProgram(b);
  }
  // A save that fails has said so; the bookmark stays in the menu for this run.
  SaveUserConfig(b);
}
