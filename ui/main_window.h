#pragma once
// The main window frmDUZMain: the menu bar, the page area pctBack and its two scroll bars.
// Its handlers live in the module QV (ui/qv.h).

#include "platform/forms/form.h"
#include "platform/forms/menu_array.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"

struct Browser;

class MainWindow : public forms::Form {
 public:
  MainWindow(forms::Application& app);

  forms::PictureBox pctBack{"pctBack"};
  forms::ScrollBar vscHTML{"vscHTML", forms::Orientation::kVertical};
  forms::ScrollBar hscHTML{"hscHTML", forms::Orientation::kHorizontal};

  // The menu tree, in the order of the bar.
  forms::MenuItem* mnuFile;
  forms::MenuItem* mnuFBrowse;
  forms::MenuItem* mnuFOpen;
  forms::MenuItem* mnuFPerm;
  forms::MenuItem* mnuFContents;
  forms::MenuItem* mnuFPrint;
  forms::MenuItem* mnuFPrintFile;
  forms::MenuItem* mnuSetup;
  forms::MenuItem* mnuFSColors;
  forms::MenuItem* mnuFSFStart;
  forms::MenuItem* mnuFSFHelp;
  forms::MenuItem* mnuFSDTemp;
  forms::MenuItem* mnuFSDPerm;
  forms::MenuItem* mnuFSDCFG;
  forms::MenuItem* mnuFSSNone;
  forms::MenuItem* mnuFSSAll;
  forms::MenuItem* mnuFSSSelect;
  forms::MenuItem* mnuFApp;
  forms::MenuItem* mnuFShell;
  forms::MenuItem* mnuFExit;
  forms::MenuItem* mnuPages;
  forms::MenuItem* mnuPHistory;
  forms::MenuItem* mnuPBookMark;
  forms::MenuItem* mnuPSep1;
  std::unique_ptr<forms::MenuArray> mnuPBM;
  forms::MenuItem* mnuContents;
  std::unique_ptr<forms::MenuArray> mnuCTOC;
  forms::MenuItem* mnu1Back;
  forms::MenuItem* mnu1Ahead;
  forms::MenuItem* mnu1HomePage;
  forms::MenuItem* mnuSearch;
  forms::MenuItem* mnuSFind;
  forms::MenuItem* mnuSFindNext;
  forms::MenuItem* mnuBlank;
  forms::MenuItem* mnuExit;
  forms::MenuItem* mnuHelp;
  forms::MenuItem* mnuHHelp;
  forms::MenuItem* mnuHAbout;

 private:
  void BuildMenus();
};

// Makes the main window of a browser (its forms engine must exist) and connects its events
// to the browser's handlers.
void CreateMainWindow(Browser& b);
