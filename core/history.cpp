#include "core/history.h"

#include "core/browser.h"

namespace {

void ResizeHistory(HistoryState& h) {
  h.historyFile.Resize(h.historyCount);
  h.historyTitle.Resize(h.historyCount);
  h.historyTop.Resize(h.historyCount);
  h.historyLink.Resize(h.historyCount);
}

}  // namespace

void PushHistory(Browser& b) {
  HistoryState& h = b.history;
  ++h.historyIndex;
  if (h.historyIndex > h.historyCount) h.historyCount = h.historyIndex;
  ResizeHistory(h);
  h.historyFile[h.historyIndex].clear();
  h.historyTitle[h.historyIndex].clear();
  h.historyTop[h.historyIndex] = 1;
  h.historyLink[h.historyIndex] = 0;
}

void TruncateHistory(Browser& b, int count) {
  HistoryState& h = b.history;
  h.historyCount = count < 0 ? 0 : count;
  ResizeHistory(h);
}
