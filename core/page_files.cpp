// Which page file shows a target: a stockpile copy or a temporary page file of this run
// that is still current, one to be rebuilt, or a new temporary page file.

#include "core/browser.h"
#include "core/navigate.h"
#include "core/stockpile.h"
#include "files/browse.h"
#include "files/files.h"
#include "platform/dos/dos_names.h"

bool SameSource(Browser& b, const std::string& one, const std::string& other) {
  if (one == other) return true;
  if (!dos::SameNameIgnoringCase(one, other)) return false;
  // A listing request names its directory after the request's first byte.
  const std::size_t from = IsListingRequest(one) ? 1 : 0;
  const auto host = b.dos.HostPath(one.substr(from));
  return host && host == b.dos.HostPath(other.substr(from));
}

std::string FindPageFile(Browser& b, const std::string& path) {
  const bool listing = IsListingRequest(path);
  // A listing is never looked up in the stockpile: it is made afresh in every run.
  if (!listing) {
    std::string copy = LookUpStockpileCopy(b, path);
    if (!copy.empty()) return copy;
  }
  std::string candidate;
  TempPageState& temp = b.tempPages;
  for (int i = 1; i <= temp.tempPageCount; ++i) {
    if (!SameSource(b, temp.tempPageSource[i], path)) continue;
    temp.tempPageCurrent = i;
    candidate = temp.tempPageFile[i];
    break;
  }
  if (candidate.empty()) return std::string();
  // A page file that is missing (a temporary page file removed behind the program's back)
  // is built again under its own name, so one target keeps one page file: for a source that
  // is what IsNotOlder says of a file without a time stamp. A listing shows the directory as
  // it was when the listing was made.
  if (listing) return b.dos.FileExists(candidate) ? candidate : "+" + candidate;
  return IsNotOlder(b, path, candidate) == -1 ? candidate : "+" + candidate;
}

void NewTempPageFile(Browser& b, const std::string& path) {
  TempPageState& temp = b.tempPages;
  ++temp.tempPageCount;
  temp.tempPageSource.Resize(temp.tempPageCount);
  temp.tempPageFile.Resize(temp.tempPageCount);
  temp.tempPageCurrent = temp.tempPageCount;
  temp.tempPageSource[temp.tempPageCurrent] = path;
  temp.tempPageFile[temp.tempPageCurrent] = b.storage.tempDir + "\\qv$" + b.storage.userInitials +
                                            "." + std::to_string(temp.tempPageCount);
  b.page.pageFile = temp.tempPageFile[temp.tempPageCurrent];
}
