#include "core/browser.h"
#include "core/history.h"
#include "platform/forms/application.h"
#include "settings/qvutil.h"

SelectionWindow::SelectionWindow(Browser& b) : Form(*b.forms, "frmDUZUtils"), b_(b) {
  forms::Application& app = *b.forms;
  caption = "Quorvane Utilities";
  width = 80;
  height = 18;
  backColor = app.GetTheme().dialogBack;
  foreColor = app.GetTheme().dialogText;
  lblSelectTopic.Move(1, 1, 26, 1);
  lstHistory.Move(0, 2, 67, 14);
  lstHistory.visible = false;
  cmdOK.Move(67, 2, 11, 3);
  cmdCancel.Move(67, 5, 11, 3);
  for (forms::Control* control :
       std::initializer_list<forms::Control*>{&lblSelectTopic, &cmdOK, &cmdCancel}) {
    control->backColor = backColor;
    control->foreColor = foreColor;
  }
  // The list comes first in the focus order, so the arrows move its selection at once.
  for (forms::Control* control :
       std::initializer_list<forms::Control*>{&lblSelectTopic, &lstHistory, &cmdOK, &cmdCancel})
    AddChild(*control);
  defaultButton = &cmdOK;
  cancelButton = &cmdCancel;
  onLoad = [this] { WindowLoad(); };
  cmdOK.onClick = [this] { OkClick(); };
  lstHistory.onDblClick = [this] { OkClick(); };
  cmdCancel.onClick = [this] { CancelClick(); };
}

void SelectionWindow::WindowLoad() {
  Centre();
  lblSelectTopic.caption = "Open File";
  cmdCancel.caption = "Cancel";
  // Until OK is pressed the answer is Cancel, so a window closed any other way never
  // reads as a choice of the selected entry.
  cmdCancel.tag = "NO";
}

void SelectionWindow::OkClick() {
  const int position = lstHistory.ListIndex();
  if (position < 0) return;
  if (caption == kHistoryListCaption && !MoveToChosenEntry(position)) return;
  cmdCancel.tag.clear();
  Hide();
}

bool SelectionWindow::MoveToChosenEntry(int position) {
  if (!LeavePage(b_)) return false;
  Hide();
  int target = position + 1;
  MoveInHistory(b_, target);
  return true;
}

void SelectionWindow::CancelClick() {
  cmdCancel.tag = "NO";
  Hide();
}

void ClearHistoryList(SelectionWindow& window) {
  for (int position = window.lstHistory.ListCount() - 1; position >= 0; --position)
    window.lstHistory.RemoveItem(position);
}
