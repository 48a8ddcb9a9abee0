// The mouse over the page area: the right button goes Back, any other follows the link it
// is released on.

#include "core/browser.h"
#include "core/history.h"
#include "core/links.h"
#include "core/renderer.h"
#include "platform/forms/keys.h"
#include "settings/page_on_screen.h"
#include "ui/qv.h"

void PageMouseUp(Browser& b, int button, int, int x, int y) {
  if (button == forms::kRightButton) {
    GoBack(b);
    return;
  }
  if (!RequirePage(b)) return;
  PageState& page = b.page;
  const int link = LinkAtPosition(b, page.leftColumn + x, y);
  // A click beside a link clears the selection, and the screen shows it.
  b.history.historyLink[b.history.historyIndex] = link;
  RenderPage(b, page.leftColumn, page.topLine);
  if (link != 0) FollowLink(b, link);
}
