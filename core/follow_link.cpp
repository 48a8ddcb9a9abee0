// Following a link: to another page through navigation, or to an anchor of the page on
// screen, which becomes a history entry of its own.

#include <new>

#include "core/browser.h"
#include "core/cues.h"
#include "core/history.h"
#include "core/links.h"
#include "core/navigate.h"
#include "core/renderer.h"
#include "platform/dos/dos_names.h"
#include "platform/forms/application.h"
#include "settings/qvstart.h"

namespace {

// The entry for anchor `name` of the page on screen: "#" and the name replace the anchor of
// the current target, if it has one.
std::string AnchorTarget(Browser& b, const std::string& current, const std::string& name) {
  return StripAnchor(b, current) + "#" + name;
}

// A new entry after the current one, the entries Ahead discarded.
void PushAnchorEntry(Browser& b) {
  try {
    PushHistory(b);
    TruncateHistory(b, b.history.historyIndex);
  } catch (const std::bad_alloc&) {
    b.forms->MsgBox("Insufficient memory to track all files. Closing Quorvane.", forms::kOkOnly,
                    "");
    EndProgram(b);
  }
}

}  // namespace

void FollowLink(Browser& b, int number) {
  if (!IsLinkNumber(b, number)) return;
  if (!LeavePage(b, KeepTopLine::kBeforeStockpile)) return;
  // The link table belongs to the page being left: the target is taken out first.
  std::string target(b.page.hrefTarget[number]);
  if (!target.empty() && target[0] == '#')
    JumpToAnchor(b, target.substr(1));
  else
    NavigateTo(b, target);
}

void JumpToAnchor(Browser& b, const std::string& name) {
  PageState& page = b.page;
  if (!PageOnScreen(b)) return;
  int found = 0;
  for (int i = 1; i <= page.anchorCount && found == 0; ++i)
    if (dos::SameNameIgnoringCase(page.anchorName[i], name)) found = i;
  if (found == 0) {
    PlayCue(b, kErrorCue);
    b.forms->MsgBox("This link does not work.", forms::kOkOnly, "");
    return;
  }
  HistoryState& h = b.history;
  const std::string current = h.historyFile[h.historyIndex];
  const std::string title = h.historyTitle[h.historyIndex];
  PushAnchorEntry(b);
  // The new entry is the same page at another place: its title, and the anchor's line until
  // the user leaves it elsewhere.
  h.historyFile[h.historyIndex] = AnchorTarget(b, current, name);
  h.historyTitle[h.historyIndex] = title;
  page.topLine = page.anchorLine[found];
  int left = 1;
  int top = page.topLine;
  RenderPage(b, left, top);
  h.historyTop[h.historyIndex] = top;
}
