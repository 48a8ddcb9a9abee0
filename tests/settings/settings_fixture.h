#pragma once
// A browser for the settings tests: its current directory a fresh temporary directory, the
// plain console scripted, and on request the forms engine on a headless terminal that keeps
// every screen it was shown, so a test can tell which messages appeared.

#include <memory>
#include <string>
#include <vector>

#include "core/browser.h"
#include "platform/console.h"
#include "platform/forms/application.h"
#include "platform/terminal/headless_terminal.h"
#include "tests/support/test_support.h"

class RecordingTerminal : public forms::HeadlessTerminal {
 public:
  void Draw(const forms::Screen& screen) override {
    HeadlessTerminal::Draw(screen);
    std::string joined;
    for (int row = 0; row < forms::Screen::kHeight; ++row) {
      std::string text = screen.RowText(row);
      // A message box's border and padding go, and so do the main window's scroll bars
      // beside it, so a wrapped text reads as one line.
      for (const char* border :
           {"│", "║", "┌", "┐", "└", "┘", "─", "═", "╔", "╗", "╚", "╝", "░", "▲", "▼", "█"}) {
        for (std::size_t at; (at = text.find(border)) != std::string::npos;)
          text.replace(at, std::string(border).size(), " ");
      }
      const std::size_t first = text.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      joined += text.substr(first, text.find_last_not_of(' ') - first + 1) + " ";
    }
    screens_.push_back(joined);
  }
  // Whether any screen shown so far held the text.
  bool Saw(const std::string& text) const {
    for (const std::string& screen : screens_) {
      if (screen.find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  std::vector<std::string> screens_;
};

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
