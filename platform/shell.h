#pragma once
// Shell to DOS: the user's own shell on the plain terminal, while the browser waits.

#include <string>

#include "platform/dos/dos_error.h"

namespace host {

// The shell to run: `shell` ($SHELL) when it is the absolute path of an executable file,
// else the command processor that `comspec` gives.
std::string InteractiveShell(const std::string& shell, const std::string& comspec);

// Clears the screen with `clear`, then runs `program` with no arguments in the host
// directory `directory` (the browser's own when that cannot be entered) and waits until it
// exits. The caller has given the terminal back to its plain state. Meanwhile Ctrl+C and
// Ctrl+\ reach the shell alone: the browser ignores SIGINT and SIGQUIT, the shell has the
// default actions. Afterwards the terminal's foreground belongs to the browser again, even
// when the shell did not hand it back. Returns the reason when the shell could not start.
dos::Error RunInteractiveShell(const std::string& program, const std::string& directory);

}  // namespace host
