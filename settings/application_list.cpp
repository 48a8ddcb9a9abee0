/*
 * Fills the selection window with the registered applications, runs it modally and turns the
 * picked position into the caller's code. Two fixed entries come first, so application n sits at
 * position n + 1, a shift that the preselection, the filling and the result must all keep.
 */
#include "core/browser.h"
#include "files/browse.h"
#include "platform/forms/application.h"
#include "settings/application_dialogs.h"
#include "settings/qvutil.h"

namespace {

// List positions before the applications.
constexpr int kUseQuorvane = 0;
constexpr int kAddNew = 1;

// The list position of the first application that serves the extension, else "Use
// Quorvane".
int PreselectedPosition(const Settings& s, const std::string& ext) {
  for (int i = 1; i <= s.appCount; ++i)
    if (ServesExtension(s.appExt[i], ext)) return i + 1;
  return kUseQuorvane;
}

}  // namespace

int ShowApplicationList(Browser& b, const std::string& ext) {
  const Settings& s = b.settings;
  SelectionWindow frmDUZUtils(b);
  frmDUZUtils.Load();
  frmDUZUtils.lblSelectTopic.caption = "Select Application";
  forms::ListBox& list = frmDUZUtils.lstHistory;
  ClearHistoryList(frmDUZUtils);
  list.AddItem("Use Quorvane");
  list.AddItem("Add New Application");
  for (int i = 1; i <= s.appCount; ++i) list.AddItem(s.appTitle[i] + " (" + s.appName[i] + ")");
  frmDUZUtils.caption = "Registered Applications";
  list.SetListIndex(PreselectedPosition(s, ext));
  list.visible = true;
  frmDUZUtils.ShowModal();
  // Taken while the window is still loaded. A negative position means no row is selected and
  // counts as cancelled.
  const int position = list.ListIndex();
  const bool chosen = frmDUZUtils.Chosen() && position >= 0;
  frmDUZUtils.Unload();
  if (!chosen) return -99;
  if (position == kUseQuorvane) return 0;
  if (position == kAddNew) {
    int added = 0;
    AddApplication(b, added, ext);
    return -1;
  }
  // Position 4, for example, is application 3.
  return position - 1;
}
