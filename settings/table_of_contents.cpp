// The table of contents: the links of the page on screen as the items of the Contents menu.

#include <new>

#include "core/browser.h"
#include "core/navigate.h"
#include "files/browse.h"
#include "platform/forms/application.h"
#include "settings/contents_scan.h"
#include "settings/menu_text.h"
#include "settings/page_on_screen.h"
#include "settings/qvxtra.h"
#include "ui/main_window.h"

namespace {

// More links than this make the command ask first.
constexpr int kLinksWithoutQuestion = 20;

// Where an item leads: a place in the same page joins the page's own file; a listing page's
// targets (listing requests and directories) are complete as they are; any other target is
// made absolute against the page's directory, which navigation made the current one (a
// root-relative "/x.htm" on the page's drive).
std::string ContentsTarget(Browser& b, const std::string& target) {
  const std::string& page = CurrentTarget(b);
  if (!target.empty() && target[0] == '#') return StripAnchor(b, page) + target;
  if (IsListingRequest(page) || IsListingRequest(target)) return target;
  return MakeAbsolutePath(b, target);
}

void RemoveTable(Browser& b) {
  b.frmDUZMain->mnuCTOC->RemoveAllButFirst();
  b.contents = TableOfContents();
}

}  // namespace

void MakeTableOfContents(Browser& b) {
  if (!RequirePage(b)) return;
  const int links = b.page.hrefCount;
  if (links == 0) {
    b.forms->MsgBox("There are no links in this document.", forms::kOkOnly, "");
    return;
  }
  if (links > kLinksWithoutQuestion &&
      b.forms->MsgBox("There are " + std::to_string(links) + " links in this file. Continue?",
                      forms::kYesNoCancel, "") != forms::kAnswerYes)
    return;
  if (b.contents.tocCount > 0 && b.forms->MsgBox("Replace the current table of contents?",
                                                 forms::kYesNo, "") != forms::kAnswerYes)
    return;
  if (!BuildTableOfContents(b))
    b.forms->MsgBox("There are no links in this document.", forms::kOkOnly, "");
}

bool BuildTableOfContents(Browser& b) {
  ContentsScan scan(b.page.hrefCount);
  ForEachPageLine(b, [&scan](const std::string& line) { scan.AddLine(line); });
  const std::map<int, std::string> captions = scan.Captions();
  if (captions.empty()) return false;

  MainWindow& w = *b.frmDUZMain;
  RemoveTable(b);
  w.mnuContents->enabled = true;
  w.mnuContents->SetCaption("&Contents");
  forms::MenuArray& items = *w.mnuCTOC;
  // Element 1 exists from the start; it shows only when link 1 has an item.
  items[1].visible = captions.begin()->first == 1;
  TableOfContents& toc = b.contents;
  int link = 0;
  try {
    toc.tocTarget.Resize(captions.rbegin()->first);
    for (const auto& [number, caption] : captions) {
      link = number;
      forms::MenuItem& item = link == 1 ? items[1] : items.Add(link);
      item.SetCaption(LiteralAmpersands(caption));
      item.visible = true;
      toc.tocTarget[link] = ContentsTarget(b, std::string(b.page.hrefTarget[link]));
      toc.tocCount = link;
    }
  } catch (const std::bad_alloc&) {
    // The items made so far stay usable.
    b.forms->MsgBox("A maximum of  " + std::to_string(link) + " menu items could be loaded.",
                    forms::kOkOnly, "");
  }
  return true;
}
