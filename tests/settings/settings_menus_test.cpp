// The main window's items and shortcut keys reach the settings commands.

#include <gtest/gtest.h>

#include <functional>

#include "platform/forms/keys.h"
#include "tests/settings/command_fixture.h"

namespace {

using forms::kAsciiEnter;
using forms::kAsciiEscape;

TEST(SettingsMenus, ShortcutKeysBookmarkThePageAndBuildItsContents) {
  CommandBrowser t;
  PageFixture page;
  // The page holds one heading, which gives the single contents entry expected below.
  page.lines = {"\xAEh1\xAFOne\xAEh0\xAF", ""};
  page.links = {{1, "ONE.HTM"}};
  t.ShowPage(page);
  t.terminal.Char(2);  // Ctrl+B
  t.terminal.Char(3);  // Ctrl+C
  t.Run();
  EXPECT_EQ(t->settings.bookmarkCount, 1);
  EXPECT_EQ(t->contents.tocCount, 1);
  EXPECT_TRUE(t.Window().mnuContents->enabled);
}

TEST(SettingsMenus, EachItemOpensItsCommand) {
  struct ItemCase {
    const char* item;
    // A pointer to member lets the table name menu items before any window exists; the loop
    // applies it to the window of each case.
    forms::MenuItem* MainWindow::*menuItem;
    std::vector<int> keys;
    const char* shown;
  };
  const ItemCase cases[] = {
      {"Print to File", &MainWindow::mnuFPrintFile, {kAsciiEscape}, "Output File Name"},
      {"Print to LPT1", &MainWindow::mnuFPrint, {kAsciiEnter}, "Error printing to LPT1 printer"},
      {"Colors", &MainWindow::mnuFSColors, {kAsciiEscape}, "Setup Quorvane Colors"},
      {"Temporary Files", &MainWindow::mnuFSDTemp, {'n'}, "Your temporary files are"},
      {"Stockpile Files", &MainWindow::mnuFSDPerm, {'n'}, "Your stockpile files are"},
      {"Configuration File", &MainWindow::mnuFSDCFG, {'n'}, "Your user configuration files are"},
  };
  for (const ItemCase& c : cases) {
    BrowserEnvironment environment;
    // A print command that cannot be run makes printing fail, which brings up the message the LPT1
    // case looks for.
    environment.printerCommand = "qv-no-such-printer";
    CommandBrowser t(environment);
    t.ShowPage(PageFixture::Numbered(3));
    forms::MenuItem& item = *(t.Window().*c.menuItem);
    // Made visible by hand, so the case does not depend on whether a configuration shows the item.
    item.visible = true;
    // The keys must be queued before Choose, since the command runs inside it and its dialog reads
    // them there.
    for (int key : c.keys) t.terminal.Char(key);
    EXPECT_TRUE(item.Choose()) << c.item;
    EXPECT_TRUE(t.terminal.Saw(c.shown)) << c.item;
    EXPECT_EQ(t.terminal.PendingEvents(), 0) << c.item;
  }
}

}  // namespace
