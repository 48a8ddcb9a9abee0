// quorvane: a text-mode browser for an intranet of local HTML and text files.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/startup.h"
#include "core/browser.h"
#include "core/program_exit.h"
#include "platform/console.h"
#include "platform/forms/application.h"
#include "platform/host.h"
#include "platform/process.h"
#include "platform/terminal/curses_terminal.h"
#include "settings/qvstart.h"

namespace {

// Runs the browser; its exit code once the browser and the terminal are gone.
int RunBrowser(const BrowserEnvironment& environment) {
  // The terminal outlives the browser whose windows it shows.
  std::unique_ptr<forms::CursesTerminal> terminal;
  Browser b(environment);
  b.console = std::make_unique<StandardConsole>(std::cin, std::cout);
  auto startWindows = [&terminal]() -> forms::Terminal& {
    auto escDelay = host::Variable("ESCDELAY");
    terminal = std::make_unique<forms::CursesTerminal>(
        forms::CursesOptionsFromEnvironment(escDelay ? escDelay->c_str() : nullptr));
    return *terminal;
  };
  try {
    StartUp(b, startWindows);
    b.forms->Run();
  } catch (const ProgramExit& exit) {
    return exit.code;
  } catch (const forms::InputEnded&) {
    // The terminal went away while a window waited for an answer.
  }
  return EndWithoutTerminal(b);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  const BrowserEnvironment environment = HostBrowserEnvironment(words);
  if (auto code = RunOptionCommand(words, environment, std::cout, std::cerr)) return *code;
  const int code = RunBrowser(environment);
  // The wrapper tests for exactly 105: nothing that runs at exit (a sanitizer's leak report
  // in a test build) may change it.
  if (code == kLaunchExitCode) host::ExitNow(code);
  return code;
}
