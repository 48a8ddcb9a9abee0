#include "platform/shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <vector>

#include "platform/process.h"

extern char** environ;

namespace host {

namespace {

// Signals a child gets back at their default actions, whatever the browser does with them.
constexpr int kDefaultSignals[] = {SIGINT,  SIGQUIT, SIGPIPE, SIGTSTP,
                                   SIGTTIN, SIGTTOU, SIGTERM, SIGHUP};

// Sets a signal's action to ignore for the lifetime of the object, then puts the old back.
class IgnoredSignal {
 public:
  explicit IgnoredSignal(int number) : number_(number) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(number_, &ignore, &previous_);
  }
  ~IgnoredSignal() { sigaction(number_, &previous_, nullptr); }
  IgnoredSignal(const IgnoredSignal&) = delete;
  IgnoredSignal& operator=(const IgnoredSignal&) = delete;

 private:
  int number_;
  struct sigaction previous_ {};
};

// Starts `program` (looked up on PATH when it has no "/") in `directory`, with the default
// signal actions and an empty signal mask; -1 and `error` set when it cannot start.
pid_t Start(const std::vector<std::string>& words, const std::string& directory, int& error) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults, mask;
  sigemptyset(&defaults);
  for (int number : kDefaultSignals) sigaddset(&defaults, number);
  sigemptyset(&mask);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &mask);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t child = -1;
  error = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? child : -1;
}

void Wait(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

// A shell with job control makes its own process group the terminal's foreground and
// normally gives it back on exit; one that was killed does not.
void TakeTerminalBack() {
  if (!isatty(STDIN_FILENO) || tcgetpgrp(STDIN_FILENO) == getpgrp()) return;
  IgnoredSignal backgroundWrite(SIGTTOU);
  tcsetpgrp(STDIN_FILENO, getpgrp());
}

}  // namespace

std::string InteractiveShell(const std::string& shell, const std::string& comspec) {
  return CommandProcessor(shell) == shell ? shell : CommandProcessor(comspec);
}

dos::Error RunInteractiveShell(const std::string& program, const std::string& directory) {
  IgnoredSignal interrupt(SIGINT);
  IgnoredSignal quit(SIGQUIT);
  std::fflush(nullptr);
  int error = 0;
  if (const pid_t clear = Start({"clear"}, "", error); clear > 0) Wait(clear);
  // The shell starts in the browser's own directory when the page's cannot be entered.
  pid_t child = Start({program}, directory, error);
  if (child < 0 && !directory.empty()) child = Start({program}, "", error);
  if (child < 0) return dos::ErrorFromErrno(error);
  Wait(child);
  TakeTerminalBack();
  return dos::Error::None;
}

}  // namespace host
