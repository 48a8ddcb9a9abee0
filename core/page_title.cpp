/*
 * Writes one title to the page state, the window caption and the current history entry.
 */
#include "core/page_title.h"

#include "core/browser.h"
#include "ui/main_window.h"

void SetPageTitle(Browser& b, const std::string& title) {
  b.page.pageTitle = title;
  if (b.frmDUZMain) b.frmDUZMain->caption = title;
  HistoryState& history = b.history;
  // Index 0 has no entry to title.
  if (history.historyIndex >= 1 && history.historyIndex <= history.historyTitle.Count())
    history.historyTitle[history.historyIndex] = title;
}
