#pragma once
// A browser for the navigation tests: drive D: is a fresh temporary tree, with TEMP and
// PERM below it as the storage directories of the user ABC; pages are written as small
// HTML files; a snapshot of everything a navigation may change shows, as text, what a
// failure put back and what it did not.

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/browser.h"
#include "core/navigate.h"
#include "tests/support/test_browser.h"
#include "ui/main_window.h"

struct Navigator {
  Navigator() {
    std::filesystem::create_directory(t.dir.Path() / "TEMP");
    std::filesystem::create_directory(t.dir.Path() / "PERM");
    StorageState& storage = t->storage;
    storage.tempDir = t.Dos("TEMP");
    storage.permDir = t.Dos("PERM");
    storage.stockpileIndexPath = storage.permDir + "\\QVPF.LST";
    storage.userInitials = "ABC";
  }

  void Go(std::string target) { NavigateTo(*t, target); }

  // An HTML page with a title and one paragraph per body line.
  static std::string Html(const std::string& title, const std::vector<std::string>& body) {
    std::string html = "<HTML><HEAD><TITLE>" + title + "</TITLE></HEAD><BODY>\n";
    for (const std::string& line : body) html += "<P>" + line + "\n";
    return html + "</BODY></HTML>\n";
  }
  void Page(const std::string& relative, const std::string& title, int paragraphs = 1) {
    std::vector<std::string> body;
    for (int i = 1; i <= paragraphs; ++i) body.push_back(title + " paragraph " + std::to_string(i));
    t.dir.Write(relative, Html(title, body));
  }

  // The names in TEMP, sorted.
  std::vector<std::string> TempFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(t.dir.Path() / "TEMP"))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Everything a failed navigation must put back, one item a line.
  std::string Snapshot() {
    std::ostringstream out;
    const PageState& page = t->page;
    out << "pageFile " << page.pageFile << "\ntop " << page.topLine << " left " << page.leftColumn
        << " navMode " << page.navMode << " lines " << page.pageLineCount << " links "
        << page.hrefCount << "\ntitle " << page.pageTitle << " caption " << t->frmDUZMain->caption
        << "\n";
    const HistoryState& h = t->history;
    out << "history " << h.historyIndex << " of " << h.historyCount << "\n";
    for (int i = 1; i <= h.historyCount; ++i)
      out << "  " << h.historyFile[i] << " | " << h.historyTitle[i] << " | " << h.historyTop[i]
          << " | " << h.historyLink[i] << "\n";
    const TempPageState& temp = t->tempPages;
    out << "temp " << temp.tempPageCount << " current " << temp.tempPageCurrent << "\n";
    for (int i = 1; i <= temp.tempPageCount; ++i)
      out << "  " << temp.tempPageFile[i] << " <- " << temp.tempPageSource[i] << "\n";
    out << "directory " << t->dos.CurrentDirectory() << " C " << t->dos.CurrentDirectoryOf('C')
        << "\nfile 1 open " << t->dos.Files().IsOpen(1) << " files open "
        << t->dos.Files().OpenCount() << "\n";
    for (const std::string& name : TempFiles()) out << "TEMP " << name << "\n";
    for (int row = 1; row <= 22; ++row) out << "|" << t.Row(row) << "\n";
    return out.str();
  }

  TestBrowser t;
};
