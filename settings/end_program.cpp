/*
 * Two ways to end the program. EndProgram closes the files, hides the windows, prints a closing
 * banner and throws ProgramExit, so it never returns to its caller; EndWithoutTerminal returns the
 * failure code instead.
 */
#include <string>

#include "core/browser.h"
#include "platform/console.h"
#include "platform/forms/application.h"
#include "settings/qvstart.h"

void EndProgram(Browser& b, int exitCode) {
  b.dos.Files().CloseAll();
  if (b.forms) b.forms->HideAll();
  const std::string rule = "  " + std::string(76, '-');
  if (b.console) {
    Console& console = *b.console;
    console.Clear();
    console.Print(rule);
    console.Print("");
    console.Print(std::string(27, ' ') + "Quorvane 1.4 Browser");
    console.Print("");
    console.Print(rule);
    console.Print("");
  }
  throw ProgramExit{exitCode};
}

int EndWithoutTerminal(Browser& b) {
  if (!b.storage.userInitials.empty() && !b.storage.tempDir.empty()) RemoveLaunchFiles(b);
  return kFailureExitCode;
}
