#pragma once
// A browser for the tests of the main window's settings commands: drive D: is a fresh
// temporary directory (and the current one), the user AB of an installation in D:\QV keeps
// the configuration in D:\CFG, the main window is shown, and the terminal keeps every screen
// so a test can tell which messages appeared.

#include <filesystem>
#include <memory>
#include <string>

#include "core/browser.h"
#include "core/history.h"
#include "platform/forms/application.h"
#include "tests/core/page_fixture.h"
#include "tests/settings/settings_fixture.h"
#include "tests/support/test_browser.h"
#include "tests/support/test_support.h"
#include "ui/main_window.h"

struct CommandBrowser {
  explicit CommandBrowser(BrowserEnvironment environment = {}) {
    std::filesystem::create_directories(dir.Path() / "QV");
    std::filesystem::create_directories(dir.Path() / "CFG");
    environment.drives = dos::DriveTable::FromVariable("D=" + dir.Str());
    environment.hostWorkingDirectory = dir.Str();
    b = std::make_unique<Browser>(std::move(environment));
    b->forms = std::make_unique<forms::Application>(terminal);
    StorageState& storage = b->storage;
    storage.programDir = "D:\\QV";
    storage.configDir = "D:\\CFG";
    storage.tempDir = storage.permDir = "D:\\QV";
    storage.userInitials = "AB";
    b->settings.soundOn = 1;  // every cue rings the bell, so tests can count them
    CreateMainWindow(*b);
    b->frmDUZMain->Show();
  }

  Browser& operator*() { return *b; }
  Browser* operator->() { return b.get(); }
  MainWindow& Window() { return *b->frmDUZMain; }

  // Shows a page file as the only history entry, converted from `target`.
  void ShowPage(const PageFixture& page, const std::string& target = "D:\\DOCS\\PAGE.HTM",
                const std::string& pageFile = "QV/qv$AB.1") {
    dir.Write(pageFile, page.Bytes());
    b->history = HistoryState();
    PushHistory(*b);
    b->history.historyFile[1] = target;
    std::string dosPageFile = "D:\\" + pageFile;
    for (char& c : dosPageFile)
      if (c == '/') c = '\\';
    ShowPageFile(*b, dosPageFile);
    b->forms->Refresh();
  }

  // Delivers the queued keys and clicks that no modal window took.
  void Run() {
    while (terminal.PendingEvents() > 0) b->forms->ProcessNextEvent();
  }

  std::string UserFile() const {
    return testing_support::ReadFileBytes(dir.Path() / "CFG/qv-AB.cfg");
  }

  testing_support::TempDir dir;
  RecordingTerminal terminal;  // outlives the browser's forms engine
  std::unique_ptr<Browser> b;
};
