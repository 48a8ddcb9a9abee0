#pragma once
// The printer: a print command (lp, lpr or the one the user names) that takes the printout
// on its standard input. Its own output and messages go to /dev/null, so they are never
// drawn over the screen; a command that stops reading early makes the writes fail instead of
// ending the browser with a broken-pipe signal while the terminal is in raw mode.

#include <sys/types.h>

#include <csignal>
#include <memory>
#include <string>
#include <string_view>

namespace printer {

class PrintJob {
 public:
  // Starts the print command: `command` is a program and its arguments separated by blanks
  // (found on PATH like a shell finds it); empty means lp, else lpr. Null when no command
  // could be started.
  static std::unique_ptr<PrintJob> Start(const std::string& command);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Sends bytes to the command; false when they could not all be sent (it has exited, or
  // stopped reading).
  bool Write(std::string_view bytes);
  // Ends the input and waits for the command; true when every write arrived and the command
  // exited with status 0. Called once; the destructor calls it when nobody did.
  bool Finish();

 private:
  PrintJob(pid_t child, int input, struct sigaction previousPipeAction);
  bool Flush();

  pid_t child_;
  int input_;
  struct sigaction previousPipeAction_;
  std::string pending_;
  bool failed_ = false;
  bool finished_ = false;
};

}  // namespace printer
