#pragma once
// A browser for the settings tests: its current directory a fresh temporary directory, the
// plain console scripted, no windows unless a test adds them.

#include <memory>
#include <string>
#include <vector>

#include "core/browser.h"
#include "platform/console.h"
#include "tests/support/test_support.h"

struct SettingsBrowser {
  explicit SettingsBrowser(BrowserEnvironment environment = {},
                           std::vector<std::string> typed = {}) {
    environment.hostWorkingDirectory = dir.Str();
    b = std::make_unique<Browser>(std::move(environment));
    auto scripted = std::make_unique<ScriptedConsole>(std::move(typed));
    console = scripted.get();
    b->console = std::move(scripted);
  }

  // The DOS form of a path below the temporary directory ("" for the directory itself).
  std::string Dos(const std::string& relative = "") const {
    std::string host = dir.Str();
    if (!relative.empty()) host += "/" + relative;
    return *b->dos.DosPath(host);
  }

  testing_support::TempDir dir;
  std::unique_ptr<Browser> b;
  ScriptedConsole* console = nullptr;
};
