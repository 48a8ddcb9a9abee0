// The table rows of the progress window.

#include "convert/convert_state.h"
#include "convert/progress.h"
#include "convert/table_layout.h"
#include "core/browser.h"
#include "platform/forms/application.h"

namespace {

// Null when progress is not shown or there are no forms; the functions below then do nothing, so
// callers need not check.
ProgressWindow* TableWindow(Browser& b) {
  return b.convert.showProgress && b.forms ? b.convert.frmProgress.get() : nullptr;
}

}  // namespace

void ShowTableProgress(Browser& b, bool visible) {
  ProgressWindow* window = TableWindow(b);
  if (window == nullptr) return;
  // Set back before the visibility changes, so the bar does not appear with the last table's
  // value.
  window->hscTable.SetValue(0);
  window->hscTable.visible = visible;
  window->lblTable.visible = visible;
  b.forms->Refresh();
}

void SetTableProgress(Browser& b, int permille) {
  if (ProgressWindow* window = TableWindow(b)) window->hscTable.SetValue(permille);
}

void SetTableOutputBytes(Browser& b, std::int64_t bytes, bool redraw) {
  ProgressWindow* window = TableWindow(b);
  if (window == nullptr) return;
  window->lblRead.caption = "Output bytes:  " + std::to_string(bytes);
  // Without `redraw` only the caption is set, and no drawing is asked for here.
  if (redraw) b.forms->RefreshWhileBusy();
}
