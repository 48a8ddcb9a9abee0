#pragma once
// A whole browser for tests: its current directory a fresh temporary directory (which is
// also drive D:), a headless terminal with scripted keys, a scripted console, and the main
// window made and loaded.

#include <memory>
#include <string>
#include <vector>

#include "core/browser.h"
#include "platform/console.h"
#include "platform/forms/application.h"
#include "platform/terminal/headless_terminal.h"
#include "tests/support/test_support.h"

// Tests run on this many processors whatever the machine has, so that every machine runs the
// same paths (long documents are converted with three threads for segments ahead).
inline constexpr int kTestProcessors = 4;

// The environment of a real start (HostBrowserEnvironment) on kTestProcessors processors.
BrowserEnvironment HostTestEnvironment();

struct TestBrowser {
  explicit TestBrowser(std::vector<std::string> typed = {});

  Browser& operator*() { return *b; }
  Browser* operator->() { return b.get(); }
  // The DOS form of a path below the temporary directory ("D:\" + relative).
  std::string Dos(const std::string& relative = "") const;
  // The screen as the terminal shows it after the engine drew it.
  std::string Row(int row);

  testing_support::TempDir dir;
  forms::HeadlessTerminal terminal;
  std::unique_ptr<Browser> b;
  ScriptedConsole* console = nullptr;
};
