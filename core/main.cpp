// quorvane: a text-mode browser for an intranet of local HTML and text files.

#include <iostream>
#include <string>
#include <vector>

#include "core/browser.h"
#include "core/command_line.h"
#include "core/program_exit.h"
#include "core/startup.h"
#include "platform/console.h"
#include "platform/forms/application.h"
#include "platform/host.h"
#include "platform/terminal/curses_terminal.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  // An option command that yields a code ends the run here, before a page file is required or the
  // terminal is set up.
  if (auto code = RunOptionCommand(words, std::cout, std::cerr)) return *code;
  if (words.empty()) {
    std::cerr << "quorvane: no page file given (see quorvane --help)\n";
    return 1;
  }
  const std::string hostPage = host::Absolute(words.back());
  if (!host::IsRegularFile(hostPage)) {
    std::cerr << "quorvane: " << words.back() << " does not exist\n";
    return 1;
  }

  BrowserEnvironment environment = HostBrowserEnvironment(words);
  auto escDelay = host::Variable("ESCDELAY");
  forms::CursesTerminal terminal(
      forms::CursesOptionsFromEnvironment(escDelay ? escDelay->c_str() : nullptr));
  // Declared after the terminal, so b and the Application it owns, which is built on that
  // terminal, are destroyed first.
  Browser b(std::move(environment));
  b.console = std::make_unique<StandardConsole>(std::cin, std::cout);
  b.forms = std::make_unique<forms::Application>(terminal);
  try {
    SetScreenColours(b);
    CreateMainWindow(b);
    b.frmDUZMain->Show();
    // A host path without a DOS form is passed on as it stands.
    ShowPageFile(b, b.dos.DosPath(hostPage).value_or(hostPage));
    b.forms->Run();
  } catch (const ProgramExit& exit) {
    // A ProgramExit thrown anywhere in the block unwinds to here, so main's locals are still
    // destroyed before the process ends.
    return exit.code;
  }
  return 0;
}
