/*
 * Builds the browser's single full-screen window: the page area, its two scroll bars and the whole
 * menu tree. The constructor lays out the controls and then builds the menus, keeping a pointer to
 * each item that other code ticks, hides or connects. No behaviour is attached while building;
 * CreateMainWindow stores the finished window in the Browser first and then connects the handlers,
 * which look it up there.
 */
#include "ui/main_window.h"

#include "core/browser.h"
#include "platform/forms/application.h"
#include "ui/qv.h"

MainWindow::MainWindow(forms::Application& app) : forms::Form(app, "frmDUZMain") {
  border = forms::BorderStyle::kNone;
  captionRow = true;
  Move(0, 0, forms::Screen::kWidth, forms::Screen::kHeight);
  // Below the menu bar: the page area of 22 rows by 78 columns, the vertical bar along the
  // right edge (23 rows) and the horizontal bar along the bottom (78 columns).
  pctBack.Move(0, 0, 78, 22);
  // Positions count from the row below the menu bar. The vertical bar takes the corner at column
  // 78, row 22, and the horizontal one ends at column 77, so they do not overlap.
  vscHTML.Move(78, 0, 1, 23);
  hscHTML.Move(0, 22, 78, 1);
  for (forms::ScrollBar* bar : {&vscHTML, &hscHTML}) {
    // The bars start at 1 because the page's lines and columns do; a bar value is used as the top
    // line or left column without conversion.
    bar->SetMin(1);
    bar->SetSmallChange(1);
    bar->SetLargeChange(20);
    // The bars are left out of the Tab order, since Tab moves between the links of the page.
    bar->tabStop = false;
  }
  AddChild(pctBack);
  AddChild(vscHTML);
  AddChild(hscHTML);
  BuildMenus();
}

// Add returns a reference to the new item and its address is kept, so items must stay where they
// are while later ones are added. In a caption, & marks the access key and the text after the tab
// names the shortcut. Items appear in the order they are added.
void MainWindow::BuildMenus() {
  forms::MenuItem& bar = menuBar;
  mnuFile = &bar.Add("mnuFile", "&File");
  mnuFBrowse = &mnuFile->Add("mnuFBrowse", "Browse &Intranet\tF5");
  mnuFOpen = &mnuFile->Add("mnuFOpen", "&Open File ...\tCtrl+O");
  mnuFPerm = &mnuFile->Add("mnuFPerm", "Stockpile &Permanently\tCtrl+P");
  mnuFContents = &mnuFile->Add("mnuFContents", "Make Table of &Contents\tCtrl+C");
  mnuFPrint = &mnuFile->Add("mnuFPrint", "Print to LPT1");
  mnuFPrint->visible = false;
  mnuFPrintFile = &mnuFile->Add("mnuFPrintFile", "Print to File ...");
  mnuFPrintFile->visible = false;
  mnuFile->Add("Sep1", "-");
  mnuSetup = &mnuFile->Add("mnuSetup", "&Setup");
  mnuFSColors = &mnuSetup->Add("mnuFSColors", "&Colors ...");
  mnuSetup->Add("mnuFSSep0", "-");
  mnuFSFStart = &mnuSetup->Add("mnuFSFStart", "&Start Up File");
  mnuFSFHelp = &mnuSetup->Add("mnuFSFHelp", "&Help File");
  mnuSetup->Add("mnuFSSep1", "-");
  mnuFSDTemp = &mnuSetup->Add("mnuFSDTemp", "Location of &Temporary Files");
  mnuFSDPerm = &mnuSetup->Add("mnuFSDPerm", "Location of Stock&pile Files");
  mnuFSDCFG = &mnuSetup->Add("mnuFSDCFG", "Location of &User Configuration File");
  mnuSetup->Add("mnuFSSep2", "-");
  mnuFSSNone = &mnuSetup->Add("mnuFSSNone", "Stockpile &None Automatically");
  mnuFSSAll = &mnuSetup->Add("mnuFSSAll", "Stockpile &All Automatically");
  mnuFSSSelect = &mnuSetup->Add("mnuFSSSelect", "&Force Selection for Stockpile");
  mnuFApp = &mnuFile->Add("mnuFApp", "Add &Applications ...");
  mnuFile->Add("Sep2", "-");
  mnuFShell = &mnuFile->Add("mnuFShell", "Shell to &DOS");
  mnuFExit = &mnuFile->Add("mnuFExit", "E&xit\tCtrl+X");

  mnuPages = &bar.Add("mnuPages", "&Pages");
  mnuPHistory = &mnuPages->Add("mnuPHistory", "&History\tCtrl+H");
  mnuPBookMark = &mnuPages->Add("mnuPBookMark", "&Bookmark this page\tCtrl+B");
  mnuPSep1 = &mnuPages->Add("mnuPSep1", "-");
  // The separator and the first bookmark item start hidden, so an empty bookmark list leaves no
  // trace in the menu.
  mnuPSep1->visible = false;
  mnuPBM = std::make_unique<forms::MenuArray>(*mnuPages, "mnuPBM", "BookMark 1");
  (*mnuPBM)[1].visible = false;

  // The blanks hold a place in the menu bar for the contents menu, which starts disabled and
  // without a readable title.
  mnuContents = &bar.Add("mnuContents", std::string(8, ' '));
  mnuContents->enabled = false;
  mnuCTOC = std::make_unique<forms::MenuArray>(*mnuContents, "mnuCTOC", "mnuCTOC");

  // A hex escape takes in every hex digit that follows, and B and A are hex digits. The & directly
  // after \x11 and \x10 ends the escape, so it must not be moved further into the word.
  mnu1Back = &bar.Add("mnu1Back", "\x11&Back");
  mnu1Ahead = &bar.Add("mnu1Ahead", "\x10&Ahead");
  mnu1HomePage = &bar.Add("mnu1HomePage", "H&ome");
  mnuSearch = &bar.Add("mnuSearch", "&Search");
  mnuSFind = &mnuSearch->Add("mnuSFind", "&Find Word(s)\tCtrl+F");
  mnuSFindNext = &mnuSearch->Add("mnuSFindNext", "Find &Next\tF3");
  // A blank item serves as a gap that sets Exit and Help apart from the commands before them.
  mnuBlank = &bar.Add("mnuBlank", std::string(10, ' '));
  mnuExit = &bar.Add("mnuExit", "E&xit");
  mnuHelp = &bar.Add("mnuHelp", "&Help");
  mnuHHelp = &mnuHelp->Add("mnuHHelp", "&Help File\tF1");
  mnuHelp->Add("mnuHSep", "-");
  mnuHAbout = &mnuHelp->Add("mnuHAbout", "&About Quorvane");
}

// The forms application must exist first, and the window must be stored before ConnectMainWindow
// runs, because that reads it from b.
void CreateMainWindow(Browser& b) {
  b.frmDUZMain = std::make_unique<MainWindow>(*b.forms);
  ConnectMainWindow(b);
}
