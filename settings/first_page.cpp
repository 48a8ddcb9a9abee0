#include "core/browser.h"
#include "core/navigate.h"
#include "platform/forms/application.h"
#include "settings/file_search.h"
#include "settings/first_page_dialog.h"
#include "settings/qvstart.h"

namespace {

void ShowMessage(Browser& b, const std::string& text) {
  b.forms->MsgBox(text, forms::kOkOnly, "");
}

// Whether a target that names no file is still a page navigation shows: a file followed by
// "#" and an anchor, or a directory that holds a default page (shown by that page, as a
// link to the directory shows it). The search lists files only, so it calls them missing.
bool NamesAPage(Browser& b, const std::string& target) {
  const std::string path = StripAnchor(b, target);
  if (path.empty()) return false;
  if (path != target && SearchForFile(b, path) == FileSearch::Found) return true;
  std::string defaultPage;
  FindDefaultPage(b, path, defaultPage);
  return !defaultPage.empty();
}

bool TryStartArgument(Browser& b, const std::string& startArg) {
  if (startArg.empty()) return false;
  const FileSearch search = SearchForFile(b, startArg);
  if (search == FileSearch::Found) return true;
  if (search == FileSearch::NotFound && NamesAPage(b, startArg)) return true;
  ShowMessage(
      b, startArg + (search == FileSearch::NotFound ? " does not exist" : " is not a valid file"));
  return false;
}

bool TryStartFile(Browser& b, std::string& startArg) {
  const std::string& startFile = b.settings.startFile;
  if (startFile.empty()) return false;
  const FileSearch search = SearchForFile(b, startFile);
  if (search == FileSearch::Found) {
    startArg = startFile;
    return true;
  }
  ShowMessage(b, startFile + (search == FileSearch::NotFound ? " file does not exist."
                                                             : " is not a valid file."));
  return false;
}

bool TryDefaultPages(Browser& b, std::string& startArg) {
  // Tested by their DOS names, opened by the spelling given here; names compare ignoring case.
  const std::pair<const char*, const char*> pages[] = {
      {"Home.HTM", "home.htm"}, {"Index.HTM", "Index.htm"}, {"Index~1.HTM", "Index~1.htm"}};
  const std::string directory = b.dos.CurrentDirectory();
  for (const auto& [tested, opened] : pages) {
    if (SearchForFile(b, Joined(directory, tested)) == FileSearch::Found) {
      startArg = Joined(directory, opened);
      return true;
    }
  }
  return false;
}

}  // namespace

void ChooseFirstPage(Browser& b, std::string& startArg) {
  if (TryStartArgument(b, startArg)) return;
  if (TryStartFile(b, startArg)) return;
  if (TryDefaultPages(b, startArg)) return;
  if (!AskForFirstPage(b, startArg)) EndProgram(b);
}
