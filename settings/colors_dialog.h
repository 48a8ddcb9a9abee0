#pragma once
// The window of the colours dialog and its handlers (module QVCOLOR, settings/qvcolor.h).

#include "platform/forms/button.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"

struct Browser;

// The colour list's names, in list order.
inline constexpr int kColorCount = 14;
extern const char* const kColorNames[kColorCount];

class ColorsDialog : public forms::Form {
 public:
  explicit ColorsDialog(Browser& b);

  static constexpr int kSampleCount = 11;

  forms::ListBox lstColors{"lstColors"};
  forms::Frame fraSample{"fraSample", "Current color settings look like this:"};
  // lblNormal, lblBold, lblItalics, lblH1 ... lblH6, lblLink, lblCurLink.
  forms::Label* samples[kSampleCount];
  forms::Button cmdSave{"cmdSave", "&Save Color Settings"};
  forms::MenuItem* mnuChange;
  forms::MenuItem* mnuCDefault;
  forms::MenuItem* mnuExit;

 private:
  void BuildMenus();
  void Load();
  void ChooseTarget(int target);
  void ApplySelectedColor();
  void RestoreDefaults();
  void SaveSamples();
  void Exit();

  Browser& b_;
};
