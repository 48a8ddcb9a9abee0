#pragma once
// The selection window frmDUZUtils: a list of entries to choose one from, with OK and
// Cancel. The application chooser and the history list fill it and show it modally. The
// answer is the Tag of cmdCancel, empty only when the window was closed by OK (or a double
// click on an entry), and the selected list position. OK with no entry selected chooses
// nothing and leaves the window open.
//
// Captioned "History" the window is the history list, and OK itself moves to the chosen
// entry: after the stockpile step for the page on screen (a cancelled step leaves the window
// open), the window is hidden, the page's top line kept and the entry shown.

#include "platform/forms/button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"

struct Browser;

class SelectionWindow : public forms::Form {
 public:
  explicit SelectionWindow(Browser& b);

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
  // The history list's part of OK; false when the user cancelled the stockpile step.
  bool MoveToChosenEntry(int position);

  Browser& b_;
};

// The caption that makes the window the history list.
inline constexpr char kHistoryListCaption[] = "History";

// Empties the window's list, from its last entry to its first.
void ClearHistoryList(SelectionWindow& window);
