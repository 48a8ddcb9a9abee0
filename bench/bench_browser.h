#pragma once
// A browser for the benchmark programs: drive D: is the benchmark's output directory (and
// the current one), the forms engine runs on a headless terminal, and the main window is
// shown.

#include <filesystem>
#include <memory>

#include "core/browser.h"
#include "core/page_store.h"
#include "core/renderer.h"
#include "platform/forms/application.h"
#include "platform/host.h"
#include "platform/terminal/headless_terminal.h"
#include "ui/main_window.h"

struct BenchBrowser {
  explicit BenchBrowser(const std::filesystem::path& dir) : b(Environment(dir)) {
    b.forms = std::make_unique<forms::Application>(terminal);
    CreateMainWindow(b);
    b.frmDUZMain->Show();
  }

  // Shows a page file from its first line, as navigation shows one it found current.
  void ShowPageFile(const std::string& dosPageFile) {
    PageState& page = b.page;
    page.navMode = -99;
    page.pageFile = dosPageFile;
    if (LoadPageFile(b)) {
      page.topLine = 1;
      page.leftColumn = 1;
      RenderPage(b, page.leftColumn, page.topLine);
    }
    page.navMode = 0;
  }

  static BrowserEnvironment Environment(const std::filesystem::path& dir) {
    BrowserEnvironment environment;
    environment.drives = dos::DriveTable::FromVariable("D=" + dir.string());
    environment.hostWorkingDirectory = dir.string();
    // As fast as the program itself on this machine: the host's processors.
    environment.processorCount = host::ProcessorCount();
    return environment;
  }

  forms::HeadlessTerminal terminal;  // outlives the browser's forms engine
  Browser b;
};
