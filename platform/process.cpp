/*
 * Chooses a command processor, replaces or ends the process, and edits the environment that later
 * programs inherit.
 */
#include "platform/process.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace host {

std::string CommandProcessor(const std::string& comspec) {
  struct stat info {};
  if (!comspec.empty() && comspec[0] == '/' && stat(comspec.c_str(), &info) == 0 &&
      S_ISREG(info.st_mode) && access(comspec.c_str(), X_OK) == 0)
    return comspec;
  return "/bin/sh";
}

dos::Error ReplaceProcess(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // A successful exec discards this process's memory, so text still in the cout or stdio buffers
  // would be lost.
  std::cout.flush();
  std::fflush(nullptr);
  execv(program.c_str(), argv.data());
  // execv returns only on failure, so errno holds its reason.
  return dos::ErrorFromErrno(errno);
}

void ExitNow(int code) {
  std::cout.flush();
  std::fflush(nullptr);
  _exit(code);
}

void UnsetVariable(const char* name) {
  unsetenv(name);
}

void SetVariable(const char* name, const std::string& value) {
  setenv(name, value.c_str(), 1);
}

}  // namespace host
