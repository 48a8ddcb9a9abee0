#pragma once
// A browser for the settings tests: its current directory a fresh temporary directory, the
// plain console scripted, and on request the forms engine on a recording terminal.

#include <memory>
#include <string>
#include <vector>

#include "core/browser.h"
#include "platform/console.h"
#include "platform/forms/application.h"
#include "tests/support/recording_terminal.h"
#include "tests/support/test_support.h"

// Registers an application as the Add Applications dialog would.
inline void RegisterApplication(Settings& s, const std::string& title, const std::string& command,
                                const std::string& ext) {
  ++s.appCount;
  s.appTitle.Append(title);
  s.appName.Append(command);
  s.appExt.Append(ext);
}

struct SettingsBrowser {
  explicit SettingsBrowser(BrowserEnvironment environment = {},
                           std::vector<std::string> typed = {}) {
    environment.hostWorkingDirectory = dir.Str();
    b = std::make_unique<Browser>(std::move(environment));
    auto scripted = std::make_unique<ScriptedConsole>(std::move(typed));
    console = scripted.get();
    b->console = std::move(scripted);
  }

  // Starts the forms engine; messages need it.
  void WithForms() { b->forms = std::make_unique<forms::Application>(terminal); }
  // Answers the next `count` message boxes with Enter.
  void Answer(int count = 1) {
    for (int i = 0; i < count; ++i) terminal.Char(13);
  }

  // The DOS form of a path below the temporary directory ("" for the directory itself).
  std::string Dos(const std::string& relative = "") const {
    std::string host = dir.Str();
    if (!relative.empty()) host += "/" + relative;
    return *b->dos.DosPath(host);
  }

  testing_support::TempDir dir;
  RecordingTerminal terminal;  // outlives the browser's forms engine
  std::unique_ptr<Browser> b;
  ScriptedConsole* console = nullptr;
};
