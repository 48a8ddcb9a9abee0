/*
 * Builds a browser around a host directory mounted as drive D:, with a scripted console and a
 * recording terminal, and puts page files on its screen without navigating. The constructor works
 * in a fixed order: environment, browser, console, forms application, main window. ShowEntry
 * prepares the history and then relies on ShowPageFile, which loads and draws through the
 * browser's page state.
 */
#include "tests/support/test_browser.h"

#include "app/command_line.h"
#include "core/history.h"
#include "core/page_store.h"
#include "core/renderer.h"
#include "ui/main_window.h"

BrowserEnvironment HostTestEnvironment() {
  BrowserEnvironment environment = HostBrowserEnvironment({});
  environment.processorCount = kTestProcessors;
  return environment;
}

TestBrowser::TestBrowser(std::vector<std::string> typed)
    : TestBrowser(SharedDrive{}, std::move(typed)) {}

TestBrowser::TestBrowser(const SharedDrive& drive, std::vector<std::string> typed) {
  // The member dir exists even when a shared root is given, but D: then leads to the shared root.
  const std::string root = drive.root.empty() ? dir.Str() : drive.root.string();
  BrowserEnvironment environment;
  environment.drives = dos::DriveTable::FromVariable("D=" + root);
  environment.hostWorkingDirectory = root;
  environment.processorCount = kTestProcessors;
  b = std::make_unique<Browser>(std::move(environment));
  auto scripted = std::make_unique<ScriptedConsole>(std::move(typed));
  // Taken before the move: the browser owns the console, and this pointer only borrows it.
  console = scripted.get();
  b->console = std::move(scripted);
  b->forms = std::make_unique<forms::Application>(terminal);
  CreateMainWindow(*b);
  b->frmDUZMain->Show();
}

std::string TestBrowser::Dos(const std::string& relative) const {
  std::string path = "D:\\";
  for (char c : relative) path += c == '/' ? '\\' : c;
  return path;
}

std::string TestBrowser::Row(int row) {
  b->forms->Refresh();
  return terminal.RowText(row);
}

bool TestBrowser::ShowEntry(const std::string& dosPageFile, const std::string& target) {
  b->history = HistoryState();
  PushHistory(*b);
  b->history.historyFile[1] = target;
  return ShowPageFile(*b, dosPageFile);
}

bool ShowPageFile(Browser& b, const std::string& dosPageFile) {
  PageState& page = b.page;
  // Holds during loading and drawing; both ways out set it to 0.
  page.navMode = -99;
  page.pageFile = dosPageFile;
  if (!LoadPageFile(b)) {
    page.navMode = 0;
    return false;
  }
  page.topLine = 1;
  page.leftColumn = 1;
  RenderPage(b, page.leftColumn, page.topLine);
  page.navMode = 0;
  return true;
}
