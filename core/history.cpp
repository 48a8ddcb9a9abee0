#include "core/history.h"

#include "core/browser.h"
#include "core/cues.h"
#include "core/navigate.h"
#include "core/page_store.h"
#include "core/renderer.h"
#include "core/stockpile.h"
#include "files/browse.h"

namespace {

constexpr int kLoading = -99;
constexpr int kHistoryMove = -98;
constexpr int kCancel = 2;

void ResizeHistory(HistoryState& h) {
  h.historyFile.Resize(h.historyCount);
  h.historyTitle.Resize(h.historyCount);
  h.historyTop.Resize(h.historyCount);
  h.historyLink.Resize(h.historyCount);
}

void KeepTop(Browser& b) {
  b.history.historyTop[b.history.historyIndex] = b.page.topLine;
}

// Loads the current page file of history entry `target`; false (the page on screen put
// back as it was) when it cannot be loaded. The page file's name is absolute, so the
// entry's directory becomes current only once the page is in.
bool LoadEntryPage(Browser& b, int target, const std::string& pageFile, const std::string& file) {
  PageState& page = b.page;
  HistoryState& h = b.history;
  const std::string previousFile = page.pageFile;
  const int previousIndex = h.historyIndex;
  page.navMode = kLoading;
  // The title and the selected link that the load sets belong to the entry moved to.
  h.historyIndex = target;
  page.pageFile = pageFile;
  if (LoadPageFile(b)) {
    ChangeToEntryDirectory(b, file);
    return true;
  }
  h.historyIndex = previousIndex;
  page.pageFile = previousFile;
  if (!page.pageFile.empty()) b.dos.Open(1, page.pageFile, dos::OpenMode::BinaryRead);
  page.navMode = 0;
  return false;
}

}  // namespace

bool PageOnScreen(const Browser& b) {
  const HistoryState& h = b.history;
  return h.historyIndex >= 1 && h.historyIndex <= h.historyCount;
}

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

void ChangeToEntryDirectory(Browser& b, const std::string& target) {
  if (!IsListingRequest(target)) {
    ChangeToFileDir(b, target);
    return;
  }
  const std::string directory = target.substr(1);
  if (directory.size() >= 2 && directory[1] == ':') b.dos.ChangeDrive(directory[0]);
  b.dos.ChangeDirectory(directory);
}

bool LeavePage(Browser& b, KeepTopLine when) {
  if (!PageOnScreen(b)) return true;
  if (when == KeepTopLine::kBeforeStockpile) KeepTop(b);
  int answer = 0;
  StockpileCurrentPage(b, answer);
  if (answer == kCancel) return false;
  if (when == KeepTopLine::kAfterStockpile) KeepTop(b);
  return true;
}

void MoveInHistory(Browser& b, int& target) {
  HistoryState& h = b.history;
  if (!PageOnScreen(b) || target < 1 || target > h.historyCount) return;
  h.historyTarget = target;
  const std::string next = StripAnchor(b, h.historyFile[target]);
  if (StripAnchor(b, h.historyFile[h.historyIndex]) != next) {
    // The lookup's answer stays here: pageFile names the page on screen until another is
    // in, so that a history move that fails puts back the page that really was shown. So
    // does the temporary page the lookup found.
    const int tempPageCurrent = b.tempPages.tempPageCurrent;
    const std::string found = FindPageFile(b, next);
    b.dos.Files().Close(1);
    bool moved;
    if (found.empty() || found[0] == '+') {
      b.page.navMode = kHistoryMove;
      std::string entry = h.historyFile[target];
      NavigateTo(b, entry);
      moved = h.historyIndex == target;
    } else {
      moved = LoadEntryPage(b, target, found, next);
    }
    if (!moved) b.tempPages.tempPageCurrent = tempPageCurrent;
    if (!moved || found.empty() || found[0] == '+') return;
  }
  h.historyIndex = target;
  PageState& page = b.page;
  page.topLine = h.historyTop[target];
  int left = 1;
  int top = page.topLine;
  RenderPage(b, left, top);
  page.navMode = 0;
}

void GoBack(Browser& b) {
  HistoryState& h = b.history;
  if (!PageOnScreen(b) || h.historyIndex == 1) {
    PlayCue(b, kErrorCue);
    return;
  }
  if (!LeavePage(b)) return;
  h.historyTarget = h.historyIndex - 1;
  MoveInHistory(b, h.historyTarget);
}

void GoAhead(Browser& b) {
  HistoryState& h = b.history;
  if (!PageOnScreen(b) || h.historyIndex == h.historyCount) {
    PlayCue(b, kErrorCue);
    return;
  }
  if (!LeavePage(b)) return;
  h.historyTarget = h.historyIndex + 1;
  MoveInHistory(b, h.historyTarget);
}

void GoHome(Browser& b) {
  if (!PageOnScreen(b)) {
    PlayCue(b, kErrorCue);
    return;
  }
  int first = 1;
  MoveInHistory(b, first);
}
