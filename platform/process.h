#pragma once
// Handing the process over to another program, and ending it at once.

#include <string>
#include <vector>

#include "platform/dos/dos_error.h"

namespace host {

// The command processor: `comspec` when it is the absolute path of an executable file (a
// DOS-style leftover such as C:\COMMAND.COM is not), else /bin/sh.
std::string CommandProcessor(const std::string& comspec);

// Replaces the running program by `program` (an absolute path) with `arguments`, the first
// of which is the new program's own name. Pending standard output is written first.
// Returns only when the replacement failed, with the reason.
dos::Error ReplaceProcess(const std::string& program, const std::vector<std::string>& arguments);

// Ends the process with exactly `code`: standard output is flushed and nothing else runs,
// so no exit handler (a sanitizer's leak report, say) can change the code that a waiting
// script tests. For use once everything has been cleaned up.
[[noreturn]] void ExitNow(int code);

// Removes a variable from the environment, so programs started from here do not see it.
void UnsetVariable(const char* name);

// Sets a variable in the environment, for the programs started from here.
void SetVariable(const char* name, const std::string& value);

}  // namespace host
