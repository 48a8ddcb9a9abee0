#pragma once
// An installation that several users share, for the stockpile's tests: drive D: is a fresh
// temporary tree that every user may read, with TEMP and PERM below it; each user is a
// browser of its own over that drive with its own initials, sound on so that cues can be
// counted.

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/browser.h"
#include "core/navigate.h"
#include "core/stockpile.h"
#include "core/stockpile_index.h"
#include "tests/support/navigation_fixture.h"
#include "tests/support/test_browser.h"
#include "tests/support/test_support.h"

struct Installation {
  Installation() {
    // The sources are there for every user to read, as an intranet's are.
    std::filesystem::permissions(root.Path(), std::filesystem::perms(0755));
    std::filesystem::create_directory(root.Path() / "TEMP");
    std::filesystem::create_directory(root.Path() / "PERM");
    chmod(Perm().c_str(), 01777);
  }
  std::filesystem::path Perm(const std::string& name = "") const {
    return name.empty() ? root.Path() / "PERM" : root.Path() / "PERM" / name;
  }
  // A small HTML page: its title and one paragraph.
  void Page(const std::string& relative, const std::string& title) const {
    root.Write(relative, Navigator::Html(title, {title + " paragraph"}));
  }
  std::string Index() const { return testing_support::ReadFileBytes(Perm("QVPF.LST")); }
  // The whole records of the index, as every reader takes them.
  std::vector<StockpileRecord> Records() const {
    std::vector<StockpileRecord> records;
    const std::string bytes = Index();
    for (std::size_t at = 0; at + kStockpileRecordSize <= bytes.size(); at += kStockpileRecordSize)
      if (auto record = ParseStockpileRecord(std::string_view(bytes).substr(at)))
        records.push_back(*record);
    return records;
  }
  // The names in PERM, sorted.
  std::vector<std::string> PermFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Perm()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing_support::TempDir root;
};

struct User {
  User(const Installation& site, const std::string& initials, int mode = 0)
      : t(SharedDrive{site.root.Path()}) {
    StorageState& storage = t->storage;
    storage.tempDir = "D:\\TEMP";
    storage.permDir = "D:\\PERM";
    storage.stockpileIndexPath = "D:\\PERM\\QVPF.LST";
    storage.userInitials = initials;
    t->settings.autoStockpile = mode;
    t->settings.soundOn = 1;
  }
  void Go(std::string target) { NavigateTo(*t, target); }
  // The stockpile step of a command that leaves the page; the answer it gives.
  int Leave() {
    int answer = 0;
    StockpileCurrentPage(*t, answer);
    return answer;
  }
  const std::string& PageFile() { return t->page.pageFile; }

  TestBrowser t;
};

// A stockpile index record of a copy for a source, made at noon on 1 May 2024.
inline std::string IndexRecord(const std::string& name, const std::string& source) {
  return StockpileRecordBytes(name, dos::DosTime{2024, 5, 1, 12, 0, 0}, source);
}
