#include "core/page_store.h"

#include "core/browser.h"
#include "core/page_title.h"
#include "page/line_views.h"
#include "page/page_file.h"
#include "page/trailer.h"
#include "platform/forms/application.h"
#include "ui/main_window.h"

namespace {

void ApplyTrailer(Browser& b, PageTables&& trailer) {
  PageState& page = b.page;
  b.keptTrailers.Keep(std::move(static_cast<PageTables&>(page)));
  static_cast<PageTables&>(page) = std::move(trailer);
  SetPageTitle(b, page.pageTitle);
  // An entry keeps its selected link across a reload, but a page rebuilt with fewer links
  // no longer has it.
  HistoryState& history = b.history;
  if (history.historyIndex >= 1 && history.historyIndex <= history.historyLink.Count()) {
    int& link = history.historyLink[history.historyIndex];
    if (link < 0 || link > page.hrefCount) link = 0;
  }
  b.frmDUZMain->vscHTML.SetMax(page.pageLineCount);
  b.frmDUZMain->hscHTML.SetMax(page.pageMaxWidth);
}

// The trailer of the page file open as `number`; nullopt when its end marker or trailer is
// missing or damaged.
std::optional<PageTables> ReadPageTrailer(dos::FileTable& files, int number) {
  if (auto marker = FindEndMarker(files, number)) return ReadTrailer(files, number, *marker);
  return std::nullopt;
}

// The bytes from pack p's first line to the end of its `lines` lines, as the pack table
// tells them: where the pack after them begins. A reader then reads no further; without
// such a pack (the page's last lines), or with a table that disagrees, a whole piece.
std::size_t PackBytes(const PageState& page, int p, int lines) {
  const int after = p + (lines - 1) / kPackLines + 1;
  if (lines < 1 || after > page.packCount) return LineViews::kPieceSize;
  const std::int64_t bytes = page.packOffset[after] - page.packOffset[p];
  return bytes > 0 && bytes <= static_cast<std::int64_t>(LineViews::kPieceSize)
             ? static_cast<std::size_t>(bytes)
             : LineViews::kPieceSize;
}

}  // namespace

bool IsSoundPageFile(Browser& b, const std::string& path) {
  auto& files = b.dos.Files();
  const int number = files.FreeFile();
  if (number == 0 || b.dos.Open(number, path, dos::OpenMode::BinaryRead) != dos::Error::None)
    return false;
  const bool sound = ReadPageTrailer(files, number).has_value();
  files.Close(number);
  return sound;
}

bool LoadPageFile(Browser& b) {
  auto& files = b.dos.Files();
  const std::string& path = b.page.pageFile;
  int probe = files.FreeFile();
  dos::Error error =
      probe == 0 ? dos::Error::TooManyFiles : b.dos.Open(probe, path, dos::OpenMode::BinaryRead);
  if (error != dos::Error::None) {
    b.forms->MsgBox(path + " cannot be opened: " + dos::ErrorText(error), forms::kOkOnly, "");
    return false;
  }
  // A page left lately whose page file is still the same version has its tables kept.
  dos::FileIdentity identity;
  files.Identity(probe, identity);
  std::optional<PageTables> trailer = b.keptTrailers.Take(identity);
  if (!trailer) {
    trailer = ReadPageTrailer(files, probe);
    if (trailer) trailer->source = identity;
  }
  if (!trailer) {
    files.Close(probe);
    b.forms->MsgBox(path + " is not a valid page file.", forms::kOkOnly, "");
    return false;
  }
  // When file 1 was free (a navigation closes every file first), it is the file just read.
  if (probe != 1) {
    files.Close(probe);
    files.Close(1);
    if ((error = b.dos.Open(1, path, dos::OpenMode::BinaryRead)) != dos::Error::None) {
      b.forms->MsgBox(path + " cannot be opened: " + dos::ErrorText(error), forms::kOkOnly, "");
      return false;
    }
  }
  ApplyTrailer(b, std::move(*trailer));
  return true;
}

void LoadPack(Browser& b, int line) {
  PageState& page = b.page;
  int p = (line - 1) / kPackLines + 1;
  if (p < 1) p = 1;
  if (p > page.packCount) p = page.packCount;
  if (p < 1) return;  // an empty page has nothing to load
  if (p == page.loadedPack && page.navMode == 0) return;
  page.loadedPack = p;
  int n = page.pageLineCount - (p - 1) * kPackLines;
  if (n > page.lineBuffer.Count()) n = page.lineBuffer.Count();
  LineViews lines(b.dos.Files(), 1, page.packOffset[p] - 1, PackBytes(page, p, n));
  std::string_view text;
  for (int i = 1; i <= n; ++i) {
    if (!lines.Next(text)) text = {};
    page.lineBuffer[i].assign(text);  // the buffer's strings keep their room from pack to pack
  }
}
