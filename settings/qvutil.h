#pragma once
// The selection window frmDUZUtils: a list of entries to choose one from, with OK and
// Cancel. The application chooser and the history list fill it and show it modally. The
// answer is the Tag of cmdCancel, empty only when the window was closed by OK (or a double
// click on an entry), and the selected list position.

#include "platform/forms/button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"

class SelectionWindow : public forms::Form {
 public:
  explicit SelectionWindow(forms::Application& app);

  forms::Label lblSelectTopic{"lblSelectTopic", "Select file to display:"};
  forms::ListBox lstHistory{"lstHistory"};
  forms::Button cmdOK{"cmdOK", "OK"};
  forms::Button cmdCancel{"cmdCancel", "Cancel"};

  // Whether the last modal use ended with OK: the Tag of cmdCancel is not "NO".
  bool Chosen() const { return cmdCancel.tag != "NO"; }

 private:
  void WindowLoad();
  void OkClick();
  void CancelClick();
};

// Empties the window's list, from its last entry to its first.
void ClearHistoryList(SelectionWindow& window);
