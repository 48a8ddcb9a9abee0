// The history list: the titles of the pages seen in this run, to go back (or on) to one.

#include "core/browser.h"
#include "core/cues.h"
#include "core/history.h"
#include "platform/forms/application.h"
#include "settings/qvutil.h"
#include "settings/qvxtra.h"

void ShowHistoryList(Browser& b) {
  if (!PageOnScreen(b)) {
    PlayCue(b, kErrorCue);
    b.forms->MsgBox("No page has been shown yet, so the history is empty.", forms::kOkOnly, "");
    return;
  }
  const HistoryState& h = b.history;
  SelectionWindow frmDUZUtils(b);
  frmDUZUtils.Load();
  ClearHistoryList(frmDUZUtils);
  forms::ListBox& list = frmDUZUtils.lstHistory;
  for (int i = 1; i <= h.historyCount; ++i) list.AddItem(h.historyTitle[i]);
  frmDUZUtils.caption = kHistoryListCaption;
  list.SetListIndex(h.historyIndex - 1);
  list.visible = true;
  // OK moves to the chosen entry itself (settings/qvutil.h).
  frmDUZUtils.ShowModal();
  frmDUZUtils.Unload();
}
