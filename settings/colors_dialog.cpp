/*
 * Lets the user try colours on sample labels and copies them to the settings on request. Load
 * paints the samples from the settings, an item of the Change menu records its target in
 * b_.changeTarget, and a click in the list paints the chosen colour on the samples that target
 * covers. The settings keep their values until SaveSamples runs, and Exit writes the settings to
 * the user's configuration file.
 */
#include "settings/colors_dialog.h"

#include "core/browser.h"
#include "platform/forms/keys.h"
#include "settings/qvcolor.h"
#include "settings/qvstart.h"

namespace {

// The pointer to member ties a sample label to the setting behind it, so Load and SaveSamples walk
// one table and agree on which label belongs to which setting.
struct SampleLine {
  const char* name;
  const char* caption;
  int designColor;         // also what Restore Defaults gives it
  int Settings::*setting;  // null for the link samples, whose text colour never changes
};

// Rows 0 to 8 must stay in the order of targets 2 to 10, because ApplySelectedColor finds the
// label by subtracting 2 from the target.
const SampleLine kSampleLines[ColorsDialog::kSampleCount] = {
    {"lblNormal", "Normal Text (Font Size 3)", 0, &Settings::colorNormal},
    {"lblBold", "Bold Colors <B> <STRONG>", 15, &Settings::colorBold},
    {"lblItalics", "Italic Colors <I> <EM> <ADDRESS>, etc.", 5, &Settings::colorItalics},
    {"lblH1", "H1 Colors <H1> (Font Size 7)", 15, &Settings::colorH1},
    {"lblH2", "H2 Colors <H2> (Font Size 6)", 10, &Settings::colorH2},
    {"lblH3", "H3 Colors <H3> (Font Size 5)", 11, &Settings::colorH3},
    {"lblH4", "H4 Colors <H4> (Font Size 4)", 9, &Settings::colorH4},
    {"lblH5", "H5 Colors <H5> (Font Size 2)", 1, &Settings::colorH5},
    {"lblH6", "H6 Colors <H6> (Font Size 1)", 7, &Settings::colorH6},
    {"lblLink", "Hypertext Link Color  - Unchangeable", 14, nullptr},
    {"lblCurLink", "Current Link Color    - Unchangeable", 4, nullptr},
};

// The items of the Change menu, in the order of changeTarget 1 to 10: the background, then
// the text colours of the samples 0 to 8.
struct TargetItem {
  const char* name;
  const char* caption;
  int Settings::*setting;
};

const TargetItem kTargetItems[] = {
    {"mnuCBGColor", "Background &Color", &Settings::colorBackground},
    {"mnuCFGColor", "Normal &Foreground Color", &Settings::colorNormal},
    {"mnuCBold", "&Bold Color", &Settings::colorBold},
    {"mnuCItalics", "&Italics Color", &Settings::colorItalics},
    {"mnuCH1", "H&1 Color", &Settings::colorH1},
    {"mnuCH2", "H&2 Color", &Settings::colorH2},
    {"mnuCH3", "H&3 Color", &Settings::colorH3},
    {"mnuCH4", "H&4 Color", &Settings::colorH4},
    {"mnuCH5", "H&5 Color", &Settings::colorH5},
    {"mnuCH6", "H&6 Color", &Settings::colorH6},
};

constexpr int kDefaultBackground = 3;

}  // namespace

ColorsDialog::ColorsDialog(Browser& b) : forms::Form(*b.forms, "Colors"), b_(b) {
  caption = "Setup Quorvane Colors";
  Move(4, 2, 71, 20);
  foreColor = 0;
  backColor = 7;
  lstColors.Move(52, 0, 17, 16);
  fraSample.Move(0, 1, 52, 13);
  cmdSave.Move(1, 14, 25, 3);
  for (forms::Control* control :
       std::initializer_list<forms::Control*>{&lstColors, &fraSample, &cmdSave}) {
    control->foreColor = foreColor;
    control->backColor = backColor;
  }
  for (int row = 0; row < kSampleCount; ++row) {
    const SampleLine& line = kSampleLines[row];
    samples[row] = &fraSample.AddOwned<forms::Label>(line.name, line.caption);
    samples[row]->useMnemonic = false;
    samples[row]->Move(0, row, 50, 1);
    // These colours hold only until Load replaces them with the settings' own; the two link
    // samples keep the text colour given here.
    samples[row]->foreColor = line.designColor;
    samples[row]->backColor = kDefaultBackground;
  }
  AddChild(fraSample);
  AddChild(lstColors);
  AddChild(cmdSave);
  BuildMenus();

  // The handlers capture this, so the dialog must stay at its address for as long as they can run.
  onLoad = [this] { Load(); };
  lstColors.onClick = [this] { ApplySelectedColor(); };
  lstColors.onDblClick = [this] { cmdSave.SetFocus(); };
  lstColors.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == forms::kAsciiEnter) cmdSave.SetFocus();
  };
  cmdSave.onClick = [this] { SaveSamples(); };
  // Esc leaves the dialog the way Exit does, so the dialog is never left without saving.
  onKeyPreview = [this](const forms::KeyInput& key) {
    if (key.keyAscii != forms::kAsciiEscape) return false;
    Exit();
    return true;
  };
}

void ColorsDialog::BuildMenus() {
  mnuChange = &menuBar.Add("mnuChange", "&Change");
  for (int target = 1; target <= 10; ++target) {
    const TargetItem& item = kTargetItems[target - 1];
    // The target is captured by value, so each item keeps its own number after the loop has moved
    // on.
    mnuChange->Add(item.name, item.caption).onClick = [this, target] { ChooseTarget(target); };
  }
  mnuChange->Add("mnuCSep1", "-");
  mnuCDefault = &mnuChange->Add("mnuCDefault", "Restore &Defaults");
  mnuCDefault->onClick = [this] { RestoreDefaults(); };
  mnuExit = &menuBar.Add("mnuExit", "E&xit");
  mnuExit->onClick = [this] { Exit(); };
}

void ColorsDialog::Load() {
  lstColors.Clear();
  for (const char* name : kColorNames) lstColors.AddItem(name);
  const Settings& s = b_.settings;
  for (int row = 0; row < kSampleCount; ++row) {
    samples[row]->backColor = s.colorBackground;
    if (kSampleLines[row].setting) samples[row]->foreColor = s.*kSampleLines[row].setting;
  }
}

void ColorsDialog::ChooseTarget(int target) {
  // Stored before the list index is set, since the click handler reads it to know what to paint.
  b_.changeTarget = target;
  // The list shows the setting's colour (not the sample's); selecting it applies it.
  lstColors.SetListIndex(ColorToListIndex(b_.settings.*kTargetItems[target - 1].setting));
  lstColors.SetFocus();
}

void ColorsDialog::ApplySelectedColor() {
  const int target = b_.changeTarget;
  // The target is kept in the browser, not in the dialog, and a row can be clicked before a menu
  // item is chosen; a value outside 1 to 10 paints nothing.
  if (target < 1 || target > 10) return;
  const int color = ListIndexToColor(lstColors.ListIndex());
  if (target == 1) {
    for (forms::Label* sample : samples) sample->backColor = color;
  } else {
    // Target 2 is sample 0, the normal text, and target 10 is sample 8, the H6 line.
    samples[target - 2]->foreColor = color;
  }
}

// Resets the samples only; the settings follow when SaveSamples copies them.
void ColorsDialog::RestoreDefaults() {
  for (int row = 0; row < kSampleCount; ++row) {
    samples[row]->backColor = kDefaultBackground;
    samples[row]->foreColor = kSampleLines[row].designColor;
  }
}

void ColorsDialog::SaveSamples() {
  Settings& s = b_.settings;
  // Every sample has the same background, so the first one stands for all.
  s.colorBackground = samples[0]->backColor;
  for (int row = 0; row < kSampleCount; ++row)
    if (kSampleLines[row].setting) s.*kSampleLines[row].setting = samples[row]->foreColor;
}

void ColorsDialog::Exit() {
  SaveUserConfig(b_);
  Unload();
}

void ShowColorsDialog(Browser& b) {
  ColorsDialog dialog(b);
  dialog.ShowModal();
  dialog.Unload();
}
