// NavigateTo: resolve the target, find or build its page file, record it in the history,
// load and draw it; or, when anything fails, put back what was on screen.

#include "core/navigate.h"

#include <algorithm>
#include <map>
#include <optional>

#include "convert/htmparse.h"
#include "convert/page_writer.h"
#include "convert/progress.h"
#include "core/browser.h"
#include "core/history.h"
#include "core/page_store.h"
#include "core/page_title.h"
#include "core/renderer.h"
#include "core/resolve_path.h"
#include "core/stockpile.h"
#include "core/stockpile_copy.h"
#include "files/browse.h"
#include "platform/dos/dos_names.h"
#include "ui/main_window.h"

namespace {

constexpr int kLoading = -99;
constexpr int kHistoryMove = -98;

struct SavedEntry {
  int index = 0;
  std::string file;
  std::string title;
  int top = 1;
  int link = 0;
};

// One call of NavigateTo: what it may change is saved first, so that its failure exit can
// put it back exactly.
class Navigation {
 public:
  explicit Navigation(Browser& b) : b_(b), historyMode_(b.page.navMode == kHistoryMove) {
    for (char letter : b.dos.Drives().Letters())
      directories_[letter] = b.dos.CurrentDirectoryOf(letter);
    drive_ = b.dos.CurrentDrive();
    pageFile_ = b.page.pageFile;
    title_ = b.page.pageTitle;
    tempPageCount_ = b.tempPages.tempPageCount;
    tempPageCurrent_ = b.tempPages.tempPageCurrent;
    historyIndex_ = b.history.historyIndex;
    topLine_ = b.page.topLine;
    leftColumn_ = b.page.leftColumn;
  }

  void Run(std::string& target) {
    std::string path, anchor, params;
    SplitTarget(b_, target, path, anchor, params);
    b_.dos.Files().CloseAll();
    const Resolved resolved = ResolvePath(b_, path);
    if (resolved == Resolved::kFailed) return Fail();
    if (resolved == Resolved::kFile && !OpensHere(path, params)) return Fail();
    const std::string pageFile = FindPageFile(b_, path);
    if (!EnterHistory(anchor.empty() ? path : path + "#" + anchor)) return Fail();
    if (!LoadOrBuild(pageFile, path, resolved == Resolved::kListing)) return Fail();
    Position(anchor);
    PageState& page = b_.page;
    int top = page.topLine;
    RenderPage(b_, page.leftColumn, top);
    HistoryState& h = b_.history;
    if (!historyMode_ && h.historyIndex < h.historyCount) TruncateHistory(b_, h.historyIndex);
    page.navMode = 0;
    UpdateHistoryMenus(b_);
    b_.frmDUZMain->pctBack.SetFocus();
    // The page left, for a way back to it.
    if (previousTables_) b_.keptTrailers.Keep(std::move(*previousTables_));
  }

 private:
  // A file that belongs to another program goes to it: false when the navigation ends here
  // (the user cancelled, or the launch failed or was refused), true when the file is shown
  // here (also after a launch that cannot happen in this run).
  bool OpensHere(const std::string& path, const std::string& params) {
    LaunchRequest launch;
    launch.parameters = params;
    switch (ChooseApplication(b_, path, launch)) {
      case -99:
        return false;
      case -1:
        return LaunchApplication(b_, launch);
      default:
        return true;
    }
  }

  // The new entry (or, in a history move, the entry moved to) gets the target.
  bool EnterHistory(const std::string& entry) {
    HistoryState& h = b_.history;
    if (historyMode_) {
      const int index = h.historyTarget;
      if (index < 1 || index > h.historyCount) return false;
      // An entry before the current one outlives a failure, so it must come back as it was.
      if (index <= historyIndex_)
        saved_ = SavedEntry{index, h.historyFile[index], h.historyTitle[index], h.historyTop[index],
                            h.historyLink[index]};
      h.historyIndex = index;
    } else {
      PushHistory(b_);
    }
    h.historyFile[h.historyIndex] = entry;
    return true;
  }

  // Loads a current page file, or builds one and loads it. The tables of the page on
  // screen are kept aside until the new page has taken their place.
  bool LoadOrBuild(const std::string& found, const std::string& path, bool listing) {
    PageState& page = b_.page;
    previousTables_.emplace(std::move(static_cast<PageTables&>(page)));
    static_cast<PageTables&>(page) = PageTables();
    page.navMode = kLoading;
    if (!found.empty() && found[0] != '+') {
      page.pageFile = found;
      return LoadPageFile(b_);
    }
    if (found.empty())
      NewTempPageFile(b_, path);
    else
      page.pageFile = found.substr(1);
    const bool built = listing ? WritePageFile(b_, page.pageFile,
                                               [&] {
                                                 std::string request = path;
                                                 WriteListingPage(b_, request);
                                               })
                               : ConvertSourceFile(b_, path, page.pageFile, SharedAccess(path));
    if (!built) return false;
    if (LoadPageFile(b_)) return true;
    // A page file just written that cannot be read must not pass for current next time.
    b_.dos.RemoveFile(page.pageFile);
    return false;
  }

  // A stockpile copy built again keeps only the read access its source gives; the user's own
  // page files are made as ever.
  std::optional<dos::ReadAccess> SharedAccess(const std::string& path) {
    if (!IsStockpileCopy(b_.page.pageFile)) return std::nullopt;
    return CopyAccess(b_, path);
  }

  void Position(const std::string& anchor) {
    PageState& page = b_.page;
    HistoryState& h = b_.history;
    page.leftColumn = 1;
    if (historyMode_) {
      page.topLine = h.historyTop[h.historyIndex];
    } else {
      h.historyLink[h.historyIndex] = 0;
      page.topLine = 1;
    }
    if (!anchor.empty()) {
      for (int i = 1; i <= page.anchorCount; ++i) {
        if (dos::SameNameIgnoringCase(page.anchorName[i], anchor)) {
          page.topLine = page.anchorLine[i];
          break;
        }
      }
    }
    // A stored line or an anchor beyond the end of a page that became shorter.
    page.topLine = std::clamp(page.topLine, 1, std::max(1, page.pageLineCount));
  }

  void Fail() {
    // No scroll bar change may draw while the page is put back.
    b_.page.navMode = kLoading;
    TempPageState& temp = b_.tempPages;
    if (temp.tempPageCount > tempPageCount_) {
      temp.tempPageCount = tempPageCount_;
      temp.tempPageSource.Resize(tempPageCount_);
      temp.tempPageFile.Resize(tempPageCount_);
    }
    temp.tempPageCurrent = tempPageCurrent_;
    for (const auto& [letter, directory] : directories_) b_.dos.ChangeDirectory(directory);
    b_.dos.ChangeDrive(drive_);

    HistoryState& h = b_.history;
    h.historyIndex = historyIndex_;
    TruncateHistory(b_, historyIndex_);
    if (saved_) {
      h.historyFile[saved_->index] = saved_->file;
      h.historyTitle[saved_->index] = saved_->title;
      h.historyTop[saved_->index] = saved_->top;
      h.historyLink[saved_->index] = saved_->link;
    }

    PageState& page = b_.page;
    page.pageFile = pageFile_;
    b_.dos.Files().CloseAll();
    if (previousTables_) static_cast<PageTables&>(page) = std::move(*previousTables_);
    SetPageTitle(b_, title_);
    MainWindow& window = *b_.frmDUZMain;
    window.vscHTML.SetMax(page.pageLineCount);
    window.hscHTML.SetMax(page.pageMaxWidth);
    page.navMode = 0;
    if (page.pageFile.empty()) {
      // No page was shown before (the first page failed): the page area stays empty.
      HideProgress(b_);
      UpdateHistoryMenus(b_);
      return;
    }
    b_.dos.Open(1, page.pageFile, dos::OpenMode::BinaryRead);
    page.loadedPack = 0;  // the line buffer is read again from the page put back
    page.topLine = topLine_;
    page.leftColumn = leftColumn_;
    int top = page.topLine;
    RenderPage(b_, page.leftColumn, top);
    if (h.historyIndex >= 1) h.historyTop[h.historyIndex] = top;
  }

  Browser& b_;
  const bool historyMode_;  // for the whole call, whatever navMode becomes on the way
  std::map<char, std::string> directories_;
  char drive_;
  std::string pageFile_;
  std::string title_;
  int tempPageCount_;
  int tempPageCurrent_;
  int historyIndex_;
  int topLine_;
  int leftColumn_;
  std::optional<SavedEntry> saved_;
  std::optional<PageTables> previousTables_;
};

}  // namespace

void NavigateTo(Browser& b, std::string& target) {
  Navigation(b).Run(target);
}
