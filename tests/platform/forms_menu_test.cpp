// Menus through the headless terminal: F10 and Alt+letter, arrows, Enter and Esc, shortcuts,
// disabled and hidden items, check marks, control arrays and the mouse.

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu_array.h"
#include "platform/forms/menu_controller.h"
#include "platform/forms/picture_box.h"
#include "platform/terminal/headless_terminal.h"

namespace forms {
namespace {

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() : app(terminal), window(app, "frmMain") {
    window.border = BorderStyle::kNone;
    window.captionRow = true;
    window.caption = "Page title";
    MenuItem& file = window.menuBar.Add("mnuFile", "&File");
    file.Add("mnuFBrowse", "Browse &Intranet\tF5").onClick = [this] { log += "browse;"; };
    file.Add("mnuFOpen", "&Open File ...\tCtrl+O").onClick = [this] { log += "open;"; };
    MenuItem& perm = file.Add("mnuFPerm", "Stockpile &Permanently\tCtrl+P");
    perm.onClick = [this] { log += "perm;"; };
    file.Add("Sep1", "-");
    MenuItem& setup = file.Add("mnuSetup", "&Setup");
    setup.Add("mnuFSColors", "&Colors ...").onClick = [this] { log += "colors;"; };
    file.Add("mnuFExit", "E&xit\tCtrl+X").onClick = [this] { log += "exit;"; };
    MenuItem& pages = window.menuBar.Add("mnuPages", "&Pages");
    pages.Add("mnuPHistory", "&History\tCtrl+H").onClick = [this] { log += "history;"; };
    bookmarks = std::make_unique<MenuArray>(pages, "mnuPBM", "BookMark 1");
    (*bookmarks)[1].visible = false;
    bookmarks->onClick = [this](int i) { log += "bookmark" + std::to_string(i) + ";"; };
    MenuItem& contents = window.menuBar.Add("mnuContents", "        ");
    contents.enabled = false;
    contents.Add("mnuCTOC", "mnuCTOC", 1).onClick = [this] { log += "toc;"; };
    window.menuBar.Add("mnu1Back", "\x11&Back").onClick = [this] { log += "back;"; };
    MenuItem& help = window.menuBar.Add("mnuHelp", "&Help");
    help.Add("mnuHHelp", "&Help File\tF1").onClick = [this] { log += "help;"; };
    page = &window.AddOwned<PictureBox>("pctBack");
    page->Move(0, 0, 78, 22);
    page->onKeyPress = [this](int& k) { log += "key" + std::to_string(k) + ";"; };
    window.Show();
    page->SetFocus();
  }

  void Run() {
    app.Run();
    app.Refresh();
  }

  HeadlessTerminal terminal;
  Application app;
  Form window;
  PictureBox* page = nullptr;
  std::unique_ptr<MenuArray> bookmarks;
  std::string log;
};

TEST_F(MenuTest, BarShowsCaptionsAndTheCaptionRow) {
  Run();
  EXPECT_EQ(terminal.RowText(0, 0, 32), " File Pages          ◄Back Help ");
  EXPECT_NE(terminal.RowText(24).find("Page title"), std::string::npos);
  // The access letters stand out in the accent colour.
  EXPECT_EQ(terminal.Shown().At(0, 1).fg, app.GetTheme().accent);
  EXPECT_EQ(terminal.Shown().At(0, 2).fg, app.GetTheme().menuText);
}

TEST_F(MenuTest, AltLetterOpensTheMenuAndEnterChoosesTheFirstItem) {
  terminal.Alt('f');
  Run();
  EXPECT_EQ(terminal.RowText(1, 0, 34), "┌───────────────────────────────┐ ");
  EXPECT_EQ(terminal.RowText(2, 0, 34), "│ Browse Intranet            F5 │ ");
  EXPECT_EQ(terminal.RowText(3, 0, 34), "│ Open File ...          Ctrl+O │ ");
  EXPECT_EQ(terminal.RowText(5, 0, 34), "├───────────────────────────────┤ ");
  EXPECT_EQ(terminal.RowText(6, 0, 34), "│ Setup                        ►│ ");
  terminal.Char(kAsciiEnter);
  Run();
  EXPECT_EQ(log, "browse;");
  EXPECT_FALSE(app.Menus().Active());
  EXPECT_EQ(terminal.RowText(2).find("Browse"), std::string::npos);
}

TEST_F(MenuTest, ArrowsSkipSeparatorsAndEnterSubmenus) {
  terminal.Key(kKeyF10);
  terminal.Key(kKeyDown);   // opens File at its first item
  terminal.Key(kKeyDown);   // Open File
  terminal.Key(kKeyDown);   // Stockpile Permanently
  terminal.Key(kKeyDown);   // the separator is skipped: Setup
  terminal.Key(kKeyRight);  // into Setup: Colors
  terminal.Char(kAsciiEnter);
  Run();
  EXPECT_EQ(log, "colors;");
}

TEST_F(MenuTest, EscClosesOneLevelAtATimeAndNeverReachesThePage) {
  terminal.Alt('F');
  terminal.Key(kKeyUp);  // wraps to Exit
  terminal.Char(kAsciiEscape);
  Run();
  EXPECT_FALSE(app.Menus().Active());
  EXPECT_EQ(log, "");
  terminal.Char(kAsciiEscape);
  Run();
  EXPECT_EQ(log, "key27;");
}

TEST_F(MenuTest, LeftAndRightMoveAlongTheBarPastDisabledMenus) {
  terminal.Alt('P');
  terminal.Key(kKeyRight);  // Contents is disabled: on to Back, a command of its own
  Run();
  ASSERT_EQ(app.Menus().Path().size(), 1u);
  EXPECT_EQ(app.Menus().Path()[0]->name, "mnu1Back");
  terminal.Char(kAsciiEnter);
  Run();
  EXPECT_EQ(log, "back;");
}

TEST_F(MenuTest, ShortcutsReachTheirItemsBeforeThePage) {
  terminal.Char(15);  // Ctrl+O
  terminal.Key(kKeyF5);
  terminal.Char(8);  // Ctrl+H
  terminal.Key(kKeyF1);
  terminal.Char(24);  // Ctrl+X
  terminal.Type("a");
  Run();
  EXPECT_EQ(log, "open;browse;history;help;exit;key97;");
}

TEST_F(MenuTest, DisabledAndHiddenItemsCannotBeChosen) {
  window.menuBar.Find("mnuFile")->Find("mnuFOpen")->enabled = false;
  window.menuBar.Find("mnuHelp")->Find("mnuHHelp")->visible = false;
  terminal.Char(15);
  terminal.Key(kKeyF1);
  terminal.Alt('C');  // the Contents menu is disabled
  terminal.Alt('F');
  terminal.Type("o");      // the access letter of the disabled item does nothing
  terminal.Key(kKeyDown);  // from Browse past the disabled Open File
  Run();
  // The shortcut of a disabled item is an ordinary key for the page.
  EXPECT_EQ(log, "key15;");
  ASSERT_EQ(app.Menus().Path().size(), 2u);
  EXPECT_EQ(app.Menus().Path()[1]->name, "mnuFPerm");
}

TEST_F(MenuTest, AltWithAFunctionKeyIsNoAccessLetter) {
  terminal.Key(kKeyF1, kAltMask);  // F1's code is that of "p"
  Run();
  EXPECT_FALSE(app.Menus().Active());
  EXPECT_EQ(log, "");
}

TEST_F(MenuTest, CheckMarkIsDrawnBeforeTheCaption) {
  window.menuBar.Find("mnuFile")->Find("mnuFPerm")->checked = true;
  terminal.Alt('F');
  Run();
  EXPECT_NE(terminal.RowText(4).find("│√Stockpile Permanently"), std::string::npos);
}

TEST_F(MenuTest, ControlArrayGrowsAfterItsLastElementAndShrinks) {
  (*bookmarks)[1].visible = true;
  (*bookmarks)[1].SetCaption("First page");
  bookmarks->Add(2).SetCaption("Second page");
  bookmarks->Add(3).SetCaption("Third page");
  bookmarks->Remove(2);
  EXPECT_EQ(bookmarks->UBound(), 3);
  EXPECT_THROW(bookmarks->Add(3), std::invalid_argument);
  EXPECT_THROW(bookmarks->Remove(1), std::invalid_argument);
  terminal.Alt('P');
  Run();
  EXPECT_NE(terminal.RowText(3).find("First page"), std::string::npos);
  EXPECT_NE(terminal.RowText(4).find("Third page"), std::string::npos);
  terminal.Key(kKeyDown);
  terminal.Key(kKeyDown);
  terminal.Char(kAsciiEnter);
  Run();
  EXPECT_EQ(log, "bookmark3;");
}

TEST_F(MenuTest, ArrayElementsStandInIndexOrderWhateverOrderTheyAreMadeIn) {
  MenuItem& pages = *window.menuBar.Find("mnuPages");
  pages.Add("mnuPAfter", "After the array");
  for (int index : {3, 2, 6, 4}) bookmarks->Add(index);
  bookmarks->Remove(3);
  bookmarks->Add(3);
  std::string order;
  for (const auto& item : pages.Children())
    order += item->name + (item->index ? std::to_string(item->index) : "") + " ";
  EXPECT_EQ(order, "mnuPHistory mnuPBM1 mnuPBM2 mnuPBM3 mnuPBM4 mnuPBM6 mnuPAfter ");
}

TEST_F(MenuTest, NewArrayElementsStartAsCopiesOfElementOne) {
  (*bookmarks)[1].visible = true;
  MenuItem& added = bookmarks->Add(2);
  EXPECT_TRUE(added.visible);
  EXPECT_EQ(added.Caption(), "BookMark 1");
}

TEST_F(MenuTest, MouseOpensMenusAndChoosesItems) {
  Run();
  terminal.Click(2, 0);  // File
  Run();
  EXPECT_TRUE(app.Menus().Active());
  terminal.Click(5, 3);  // Open File
  Run();
  EXPECT_EQ(log, "open;");
  terminal.Click(23, 0);  // ◄Back, a command on the bar
  Run();
  EXPECT_EQ(log, "open;back;");
  // A click beside an open menu closes it without reaching the page.
  terminal.Click(2, 0);
  terminal.Click(60, 10);
  Run();
  EXPECT_FALSE(app.Menus().Active());
  EXPECT_EQ(log, "open;back;");
}

// A modal dialog with a menu bar of its own, shaped like the colours dialog: its bar sits
// inside its frame, its items (one with a digit for its letter) act while the main window's
// shortcuts stay asleep, Enter in its list reaches the list, and a command on its bar that
// unloads it ends the modal loop.
TEST(DialogMenu, AModalDialogHasAMenuBarOfItsOwn) {
  HeadlessTerminal terminal;
  Application app(terminal);
  std::string log;
  Form main(app, "frmDUZMain");
  main.border = BorderStyle::kNone;
  main.menuBar.Add("mnuFile", "&File").Add("mnuFOpen", "&Open\tCtrl+O").onClick = [&] {
    log += "open;";
  };
  main.Show();
  Form colours(app, "Colors");
  colours.caption = "Setup Quorvane Colors";
  colours.Move(4, 2, 71, 20);
  colours.foreColor = 0;
  colours.backColor = 7;
  ListBox& list = colours.AddOwned<ListBox>("lstColors");
  list.Move(52, 0, 17, 16);
  for (const char* name : {"Black", "Blue", "Green"}) list.AddItem(name);
  Button& save = colours.AddOwned<Button>("cmdSave", "&Save Color Settings");
  save.Move(1, 14, 25, 3);
  MenuItem& change = colours.menuBar.Add("mnuChange", "&Change");
  change.Add("mnuCBold", "&Bold Color").onClick = [&] { log += "bold;"; };
  change.Add("mnuCH1", "H&1 Color").onClick = [&] {
    log += "h1;";
    list.SetFocus();
  };
  change.Add("mnuCSep1", "-");
  change.Add("mnuCDefault", "Restore &Defaults").onClick = [&] { log += "defaults;"; };
  colours.menuBar.Add("mnuExit", "E&xit").onClick = [&] {
    log += "exit;";
    colours.Unload();
  };
  list.onKeyPress = [&](int& key) {
    if (key == kAsciiEnter) save.SetFocus();
  };
  save.onGotFocus = [&] { log += "save focused;"; };
  terminal.Char(15);  // Ctrl+O belongs to the main window
  terminal.Then([&] {
    EXPECT_EQ(terminal.RowText(3, 5, 13), " Change Exit ");
    EXPECT_TRUE(list.HasFocus());
  });
  terminal.Alt('C');
  terminal.Type("1");
  terminal.Char(kAsciiEnter);
  terminal.Then([&] { EXPECT_TRUE(save.HasFocus()); });
  terminal.Click(14, 3);  // Exit on the dialog's bar
  colours.ShowModal();
  EXPECT_EQ(log, "h1;save focused;exit;");
  EXPECT_FALSE(colours.Loaded());
  EXPECT_FALSE(app.Menus().Active());
}

TEST(ShortcutText, ParsesTheKeysMenusUse) {
  struct Case {
    const char* text;
    int keyAscii, keyCode, shift;
  } cases[] = {
      {"F5", 0, kKeyF5, 0},        {"F10", 0, kKeyF10, 0},    {"Ctrl+O", 15, 0, 0},
      {"ctrl+h", 8, 0, 0},         {"Ctrl+C", 3, 0, 0},       {"Shift+F1", 0, kKeyF1, kShiftMask},
      {"Alt+X", 0, 'X', kAltMask}, {"Del", 0, kKeyDelete, 0}, {"", 0, 0, 0},
      {"Ctrl+Shift", 0, 0, 0},     {"F0", 0, 0, 0},           {"Fx", 0, 0, 0},
  };
  for (const Case& c : cases) {
    KeyInput key = ParseShortcut(c.text);
    EXPECT_EQ(key.keyAscii, c.keyAscii) << c.text;
    EXPECT_EQ(key.keyCode, c.keyCode) << c.text;
    EXPECT_EQ(key.shift, c.shift) << c.text;
  }
}

}  // namespace
}  // namespace forms
