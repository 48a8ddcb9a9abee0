#pragma once
// A whole browser for tests: its current directory a fresh temporary directory (which is
// also drive D:), a headless terminal with scripted keys that keeps every screen, a
// scripted console, and the main window made and loaded.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/browser.h"
#include "platform/console.h"
#include "platform/forms/application.h"
#include "tests/support/recording_terminal.h"
#include "tests/support/test_support.h"

// Tests run on this many processors whatever the machine has, so that every machine runs the
// same paths (long documents are converted with three threads for segments ahead).
inline constexpr int kTestProcessors = 4;

// The environment of a real start (HostBrowserEnvironment) on kTestProcessors processors.
BrowserEnvironment HostTestEnvironment();

// Shows a page file as the page on screen from its top left, as navigation shows a page
// file it found current (no history entry is made); false when it cannot be loaded.
bool ShowPageFile(Browser& b, const std::string& dosPageFile);

// Drive D: of a browser that another one uses too, as users of one installation share it.
struct SharedDrive {
  std::filesystem::path root;
};

struct TestBrowser {
  explicit TestBrowser(std::vector<std::string> typed = {});
  // A browser whose drive D: (and current directory) is `drive.root` instead of `dir`.
  explicit TestBrowser(const SharedDrive& drive, std::vector<std::string> typed = {});

  Browser& operator*() { return *b; }
  Browser* operator->() { return b.get(); }
  // The DOS form of a path below the temporary directory ("D:\" + relative).
  std::string Dos(const std::string& relative = "") const;
  // The screen as the terminal shows it after the engine drew it.
  std::string Row(int row);
  bool ShowPage(const std::string& dosPageFile) { return ShowPageFile(*b, dosPageFile); }
  // Shows a page file as the one entry of the history, as if navigation had come from
  // `target` to it.
  bool ShowEntry(const std::string& dosPageFile, const std::string& target = "D:\\PAGE.HTM");
  // Delivers the queued keys and clicks that no modal window took.
  void Run() {
    while (terminal.PendingEvents() > 0) b->forms->ProcessNextEvent();
  }

  testing_support::TempDir dir;
  RecordingTerminal terminal;  // keeps every screen: a test can tell which messages appeared
  std::unique_ptr<Browser> b;
  ScriptedConsole* console = nullptr;
};
