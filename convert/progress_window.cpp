/*
 * Builds and drives the window that shows how far a conversion has come. ShowProgress makes the
 * window or resets the one still there, later calls change its caption, bar and byte counts, and
 * HideProgress destroys it. The window is held in the Browser's conversion state, and updates made
 * while it is absent or progress is switched off do nothing.
 */
#include <cmath>

#include "convert/convert_state.h"
#include "convert/progress.h"
#include "core/browser.h"
#include "platform/forms/application.h"

ProgressWindow::ProgressWindow(forms::Application& app) : forms::Form(app, "frmProgress") {
  Move(11, 6, 62, 10);
  Label1.Move(2, 0, 56, 1);
  hscParse.Move(1, 1, 58, 1);
  lblParse.Move(2, 2, 38, 1);
  lblTable.Move(20, 3, 21, 1);
  hscTable.Move(1, 4, 58, 1);
  lblRead.Move(2, 6, 56, 1);
  for (forms::ScrollBar* bar : {&hscParse, &hscTable}) {
    bar->SetMin(0);
    // The bars count in thousandths; UpdateProgress scales its share to match.
    bar->SetMax(1000);
    bar->tabStop = false;
  }
  hscTable.visible = false;
  lblTable.visible = false;
  AddChild(Label1);
  AddChild(hscParse);
  AddChild(lblParse);
  AddChild(lblTable);
  AddChild(hscTable);
  AddChild(lblRead);
}

namespace {

ProgressWindow* Window(Browser& b) {
  // Null when progress is off, there is no forms engine or no window has been made, so callers
  // need a single test.
  return b.convert.showProgress && b.forms ? b.convert.frmProgress.get() : nullptr;
}

std::string WithBlank(std::int64_t value) {
  std::string text(1, ' ');
  return text.append(std::to_string(value));
}

}  // namespace

void ShowProgress(Browser& b, const std::string& caption) {
  if (!b.convert.showProgress || !b.forms) return;
  if (!b.convert.frmProgress) b.convert.frmProgress = std::make_unique<ProgressWindow>(*b.forms);
  ProgressWindow& window = *b.convert.frmProgress;
  window.caption = caption;
  window.hscParse.SetValue(0);
  window.lblParse.caption.clear();
  window.lblRead.caption.clear();
  window.hscTable.visible = false;
  window.lblTable.visible = false;
  window.Show();
  b.forms->Refresh();
}

void SetProgressCaption(Browser& b, const std::string& caption) {
  if (ProgressWindow* window = Window(b)) window->caption = caption;
}

void UpdateProgress(Browser& b, std::int64_t readPosition, std::int64_t sourceLength,
                    std::int64_t outputBytes) {
  ProgressWindow* window = Window(b);
  if (window == nullptr) return;
  // A source of length zero counts as fully read, which also avoids a division by zero. With 512
  // of 2048 bytes read the share is 0.25 and the bar is set to 250.
  double share = sourceLength > 0 ? static_cast<double>(readPosition) / sourceLength : 1.0;
  window->hscParse.SetValue(static_cast<int>(std::lround(share * 1000)));
  window->lblParse.caption = WithBlank(readPosition) + " Bytes of " + WithBlank(sourceLength);
  window->lblRead.caption = "Output bytes: " + WithBlank(outputBytes);
  b.forms->RefreshWhileBusy();
}

void HideProgress(Browser& b) {
  // The window is made afresh for the next conversion, so none outlives the forms engine.
  if (!b.convert.frmProgress) return;
  b.convert.frmProgress->Hide();
  b.convert.frmProgress.reset();
}
