#pragma once
// A browser for the benchmarks: drive D: and the current directory are a directory of their
// own, and the windows are drawn on a headless terminal.

#include <filesystem>
#include <memory>

#include "core/browser.h"
#include "platform/forms/application.h"
#include "platform/terminal/headless_terminal.h"
#include "ui/main_window.h"

struct HeadlessBrowser {
  explicit HeadlessBrowser(const std::filesystem::path& dir) : b(Environment(dir)) {
    b.forms = std::make_unique<forms::Application>(terminal);
    CreateMainWindow(b);
    b.frmDUZMain->Show();
  }

  static BrowserEnvironment Environment(const std::filesystem::path& dir) {
    BrowserEnvironment environment;
    environment.drives = dos::DriveTable::FromVariable("D=" + dir.string());
    environment.hostWorkingDirectory = dir.string();
    return environment;
  }

  forms::HeadlessTerminal terminal;  // outlives the browser whose windows it shows
  Browser b;
};
