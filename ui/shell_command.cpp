// Shell to DOS: the windows step aside for the user's shell and come back when it exits.

#include "core/browser.h"
#include "platform/cp437.h"
#include "platform/forms/application.h"
#include "platform/shell.h"
#include "ui/qv.h"

void ShellCommand(Browser& b) {
  const std::string shell = host::InteractiveShell(b.environment.shell, b.environment.comspec);
  // The shell starts where the page on screen is, as the current directory was kept.
  const std::string directory = b.dos.HostPath(b.dos.CurrentDirectory()).value_or("");
  b.forms->HideAll();
  const dos::Error error = host::RunInteractiveShell(shell, directory);
  b.forms->ShowAll();
  if (error != dos::Error::None)
    b.forms->MsgBox(cp437::FromUtf8(shell) + " could not be started: " + dos::ErrorText(error),
                    forms::kOkOnly, "");
}
