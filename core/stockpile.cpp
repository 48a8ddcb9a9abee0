// The stockpile step: whether the page on screen is copied (the command, the stockpile mode,
// the question), what stands in the way of a copy, and what the user is told.

#include "core/stockpile.h"

#include "core/browser.h"
#include "core/cues.h"
#include "core/history.h"
#include "core/navigate.h"
#include "core/stockpile_copy.h"
#include "files/browse.h"
#include "platform/forms/application.h"
#include "ui/main_window.h"

namespace {

constexpr int kNever = 0;
constexpr int kAsk = 1;

// The path the page on screen was converted from: its history entry's target without the
// anchor and the parameters.
std::string SourceOfPage(Browser& b) {
  const HistoryState& h = b.history;
  std::string target = h.historyFile[h.historyIndex];
  std::string path, anchor, params;
  SplitTarget(b, target, path, anchor, params);
  return path;
}

constexpr char kFull[] = "The stockpile is full";

std::string Recorded(const std::string& source) {
  return source + " is in the stockpile already.";
}

// Why the page converted from `source` cannot go into the stockpile; empty when nothing
// stands in the way. `access` receives the read access its copy would get.
std::string Obstacle(Browser& b, const std::string& source, dos::ReadAccess& access) {
  // A listing shows a directory as it was: kept for every user, it would never change.
  if (IsListingRequest(source)) return "A directory listing cannot be stockpiled.";
  // A cut path would never be found again, and every visit would make another copy.
  if (source.size() > kStockpileSourceSize)
    return source + " cannot be stockpiled: its path is longer than " +
           std::to_string(kStockpileSourceSize) + " characters.";
  const dos::Error error = b.dos.GetReadAccess(source, access);
  if (error != dos::Error::None)
    return source + " cannot be stockpiled: " + dos::ErrorText(error) + ".";
  if (!access.Shared()) return source + " cannot be stockpiled: other users may not read it.";
  StockpileFacts facts;
  ReadStockpileIndex(b,
                     [&](const StockpileRecord& record) { return facts.Count(b, record, source); });
  if (facts.recorded) return Recorded(source);
  return facts.Full() ? kFull : "";
}

void Refuse(Browser& b, const std::string& text) {
  PlayCue(b, kErrorCue);
  b.forms->MsgBox(text, forms::kOkOnly, "");
}

}  // namespace

bool IsStockpileCopy(const std::string& pageFile) {
  std::string upper = pageFile;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper.find("QVPF.") != std::string::npos;
}

void StockpileCurrentPage(Browser& b, int& answer) {
  PageState& page = b.page;
  if (page.pageFile.empty() || !PageOnScreen(b) || IsStockpileCopy(page.pageFile)) return;
  const bool command = b.frmDUZMain->mnuFPerm->checked;
  const int mode = b.settings.autoStockpile;
  if (!command && mode == kNever) return;
  const std::string source = SourceOfPage(b);
  dos::ReadAccess access;
  // Checked first, so that the question is never put for a page that cannot be copied.
  if (const std::string obstacle = Obstacle(b, source, access); !obstacle.empty()) {
    if (command) Refuse(b, obstacle);
    return;
  }
  if (!command && mode == kAsk) {
    answer =
        b.forms->MsgBox("Add the current file to the Quorvane Stockpile?", forms::kYesNoCancel, "");
    if (answer != forms::kAnswerYes) return;
  }
  std::string copy;
  dos::Error error = dos::Error::None;
  switch (AddPageToStockpile(b, source, access, copy, error)) {
    case Added::kCopied:
      page.pageFile = copy;
      PlayCue(b, kSuccessCue);
      return;
    case Added::kFailed:
      Refuse(b, "The page cannot be stockpiled in " + b.storage.permDir + ": " +
                    dos::ErrorText(error) + ".");
      return;
    case Added::kRecorded:
      if (command) Refuse(b, Recorded(source));
      return;
    case Added::kFull:
      if (command) Refuse(b, kFull);
      return;
  }
}
