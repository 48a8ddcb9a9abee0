// The application object: hiding all windows around a shell, frames while busy, the theme
// slots, stacking of windows, modal loops, and the order in which forms and the application
// may go away.

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/label.h"
#include "platform/forms/menu_controller.h"
#include "platform/terminal/headless_terminal.h"

namespace forms {
namespace {

TEST(Application, HideAllGivesTheTerminalBackAndShowAllRedraws) {
  HeadlessTerminal terminal;
  Application app(terminal);
  Form window(app, "frmMain");
  window.border = BorderStyle::kNone;
  window.backColor = 3;
  window.Show();
  app.Refresh();
  int draws = terminal.DrawCount();
  app.HideAll();
  EXPECT_TRUE(terminal.Suspended());
  app.Refresh();
  EXPECT_EQ(terminal.DrawCount(), draws);  // nothing is drawn while the shell has the screen
  app.ShowAll();
  EXPECT_FALSE(terminal.Suspended());
  EXPECT_GT(terminal.DrawCount(), draws);
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(terminal.Shown().At(10, 10).bg, 3);
}

// Ctrl+Z stops the program wherever the keyboard is, an open dialog and its menus left as
// they are, and the screen is drawn afresh once the program goes on.
TEST(Application, CtrlZStopsTheProgramAndRedrawsAfterwards) {
  HeadlessTerminal terminal;
  Application app(terminal);
  Form window(app, "frmMain");
  window.Show();
  Form dialog(app, "frmDialog");
  Button ok(std::string("cmdOK"), "OK");
  dialog.AddChild(ok);
  dialog.defaultButton = &ok;
  bool pressed = false;
  ok.onClick = [&] {
    pressed = true;
    dialog.Hide();
  };
  terminal.Char(kAsciiCtrlZ);
  terminal.Then([&] { EXPECT_EQ(terminal.StopCount(), 1); });
  terminal.Char(kAsciiEnter);
  const int draws = terminal.DrawCount();
  dialog.ShowModal();
  EXPECT_TRUE(pressed);
  EXPECT_EQ(terminal.StopCount(), 1);
  EXPECT_GT(terminal.DrawCount(), draws + 1);
  // While the screen is the shell's no key arrives; a stop then does nothing.
  app.HideAll();
  app.StopProgram();
  EXPECT_EQ(terminal.StopCount(), 1);
}

// A conversion updates its progress thousands of times a second; the terminal gets a frame
// only now and then, and a plain Refresh always draws.
TEST(Application, RefreshWhileBusyDrawsOnlyNowAndThen) {
  HeadlessTerminal terminal;
  Application app(terminal);
  Form window(app, "frmMain");
  window.Show();
  app.RefreshWhileBusy();
  EXPECT_EQ(terminal.DrawCount(), 1);  // the first frame is drawn at once
  for (int i = 0; i < 1000; ++i) app.RefreshWhileBusy();
  EXPECT_LT(terminal.DrawCount(), 10);
  const int draws = terminal.DrawCount();
  app.Refresh();
  EXPECT_EQ(terminal.DrawCount(), draws + 1);
}

// A message that comes while the screen is given to the plain terminal would wait unseen
// for an answer: it takes the screen back.
TEST(Application, AModalWindowWhileAllIsHiddenTakesTheScreenBack) {
  HeadlessTerminal terminal;
  Application app(terminal);
  Form window(app, "frmMain");
  window.Show();
  app.HideAll();
  int x = 0, y = 0;
  terminal.Then([&] { EXPECT_TRUE(terminal.Find("The shell could not be started.", x, y)); });
  terminal.Char(kAsciiEnter);
  EXPECT_EQ(app.MsgBox("The shell could not be started."), kAnswerOk);
  EXPECT_FALSE(terminal.Suspended());
  EXPECT_FALSE(app.AllHidden());
}

TEST(Application, ThemeSlotsColourTheMenuBar) {
  HeadlessTerminal terminal;
  Application app(terminal);
  Form window(app, "frmMain");
  window.border = BorderStyle::kNone;
  window.menuBar.Add("mnuFile", "&File").Add("mnuFExit", "E&xit");
  window.Show();
  app.SetThemeColour(kThemeHighlightSlot, 2);
  app.SetThemeColour(kThemeMenuSlot, 4);
  app.SetThemeColour(kThemeAccentSlot, 11);
  app.SetThemeColour(7, 9);  // not a slot: ignored
  terminal.Key(kKeyF10);
  app.Run();
  app.Refresh();
  EXPECT_EQ(terminal.Shown().At(0, 10).bg, 4);
  EXPECT_EQ(terminal.Shown().At(0, 2).bg, 2);   // the highlighted File
  EXPECT_EQ(terminal.Shown().At(0, 1).fg, 11);  // its access letter
}

TEST(Application, AClickOnAWindowBehindBringsItToTheFront) {
  HeadlessTerminal terminal;
  Application app(terminal);
  Form first(app, "first"), second(app, "second");
  first.Move(0, 0, 30, 10);
  second.Move(20, 5, 30, 10);
  first.Show();
  second.Show();
  EXPECT_EQ(app.ActiveForm(), &second);
  terminal.Click(2, 2);
  app.Run();
  EXPECT_EQ(app.ActiveForm(), &first);
}

TEST(Application, AModalWindowTakesAllInputUntilItIsHidden) {
  HeadlessTerminal terminal;
  Application app(terminal);
  Form main(app, "main");
  main.border = BorderStyle::kNone;
  std::string log;
  main.menuBar.Add("mnuFile", "&File").Add("mnuFOpen", "&Open\tCtrl+O").onClick = [&] {
    log += "open;";
  };
  main.Show();
  Form dialog(app, "dialog");
  dialog.Move(20, 5, 30, 8);
  Button& close = dialog.AddOwned<Button>("cmdClose", "Close");
  close.Move(1, 1, 10, 3);
  close.onClick = [&] {
    log += "close;";
    dialog.Hide();
  };
  terminal.Char(15);     // the main window's shortcut does not reach through the dialog
  terminal.Click(1, 0);  // nor does its menu bar
  terminal.Char(kAsciiEnter);
  dialog.ShowModal();
  EXPECT_EQ(log, "close;");
  EXPECT_FALSE(app.Menus().Active());
  terminal.Char(15);
  app.Run();
  EXPECT_EQ(log, "close;open;");
}

TEST(Application, ANestedModalWindowThatRunsDryThrowsAndUnwinds) {
  HeadlessTerminal terminal;
  Application app(terminal);
  Form outer(app, "outer");
  Button& button = outer.AddOwned<Button>("cmdAsk", "Ask");
  button.onClick = [&] { app.MsgBox("Inner", kYesNo, ""); };
  terminal.Char(kAsciiEnter);
  EXPECT_THROW(outer.ShowModal(), InputEnded);
  EXPECT_FALSE(outer.IsModal());
}

TEST(Application, FormsMayOutliveTheApplication) {
  HeadlessTerminal terminal;
  auto app = std::make_unique<Application>(terminal);
  Form window(*app, "late");
  window.Show();
  app.reset();
}

TEST(Application, UnloadRaisesLoadAgainAtTheNextShow) {
  HeadlessTerminal terminal;
  Application app(terminal);
  Form window(app, "frm");
  int loads = 0, unloads = 0;
  window.onLoad = [&] { ++loads; };
  window.onUnload = [&] { ++unloads; };
  window.Show();
  window.Hide();
  window.Show();
  EXPECT_EQ(loads, 1);
  window.Unload();
  window.Show();
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(unloads, 1);
}

// A window whose Load handler sets a caption that one caller replaces: loaded first, the
// caller's caption survives the show, and the handler runs once.
TEST(Application, LoadBeforeTheShowKeepsWhatCodeSetsAfterTheLoadHandler) {
  HeadlessTerminal terminal;
  Application app(terminal);
  Form window(app, "frmDUZUtils");
  window.Move(0, 3, 80, 18);
  Label& topic = window.AddOwned<Label>("lblSelectTopic", "Select file to display:");
  topic.Move(1, 1, 26, 1);
  int loads = 0;
  window.onLoad = [&] {
    ++loads;
    topic.caption = "Open File";
  };
  window.Load();
  EXPECT_TRUE(window.Loaded());
  EXPECT_FALSE(window.visible);
  topic.caption = "Select Application";
  window.Show();
  app.Refresh();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(terminal.RowText(5, 2, 18), "Select Application");
  window.Unload();
  window.Show();
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(topic.caption, "Open File");
}

}  // namespace
}  // namespace forms
