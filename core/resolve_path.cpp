#include "core/resolve_path.h"

#include "core/browser.h"
#include "core/navigate.h"
#include "files/browse.h"
#include "files/files.h"
#include "platform/forms/application.h"

namespace {

void Message(Browser& b, const std::string& text) {
  b.forms->MsgBox(text, forms::kOkOnly, "");
}

bool EndsWithSeparator(const std::string& path) {
  return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

// A directory-listing request: its directory becomes current and the request names it in
// full, so that the history can come back to it from anywhere.
Resolved ResolveListing(Browser& b, std::string& path) {
  const std::string directory = path.substr(1);
  const bool valid = DirectoryExists(b, directory) == 0 &&
                     (directory.size() < 2 || directory[1] != ':' ||
                      b.dos.ChangeDrive(directory[0]) == dos::Error::None) &&
                     b.dos.ChangeDirectory(directory) == dos::Error::None &&
                     b.dos.DirectoryReadable(b.dos.CurrentDirectory());
  if (!valid) {
    // Listing another directory under this name would be worse than none.
    Message(b, directory + " is not a valid directory");
    return Resolved::kFailed;
  }
  path = kListingRequest + b.dos.CurrentDirectory();
  return Resolved::kListing;
}

// One round of the search for a file: true when `path` now names one.
bool FindTarget(Browser& b, std::string& path, bool& failed) {
  failed = false;
  if (EndsWithSeparator(path)) FindDefaultPage(b, path, path);
  std::string found;
  const FileSearch search = path.empty() ? FileSearch::NotFound : SearchFile(b, path, found);
  if (search == FileSearch::Found) {
    path = found;
    return true;
  }
  if (path.find(' ') != std::string::npos || search == FileSearch::Failed) {
    std::string shortName;
    FindShortName(b, path, shortName);
    if (!shortName.empty()) {
      path = shortName;
      return true;
    }
    Message(b, path + " is not a valid file.");
    failed = true;
    return false;
  }
  std::string page;
  FindDefaultPage(b, path, page);
  if (page.empty()) return false;
  path = page;
  return true;
}

}  // namespace

Resolved ResolvePath(Browser& b, std::string& path) {
  for (;;) {
    if (IsListingRequest(path)) return ResolveListing(b, path);
    bool failed = false;
    if (FindTarget(b, path, failed)) break;
    if (failed) return Resolved::kFailed;
    const std::string answer =
        b.forms->InputBox(path + " does not exist. Supply full path and name:", "", "");
    if (answer.empty()) return Resolved::kFailed;
    // Typed as on the command line: "/home/u/a.html" is a host path.
    path = b.dos.TypedPath(answer);
  }
  path = MakeAbsolutePath(b, path);
  ChangeToFileDir(b, path);
  return Resolved::kFile;
}
