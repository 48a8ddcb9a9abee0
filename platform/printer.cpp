/*
 * Feeds a printout through a pipe to a separate command. Start tries the candidate commands in
 * turn and gives the job the write end of the pipe; Write gathers bytes in pending_, and Flush
 * passes them on once a full piece is there. One failed write sets failed_, which ends further
 * writing and makes Finish report false. Finish, run at the latest by the destructor, sends the
 * rest, closes the pipe, collects the child and restores the SIGPIPE action.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace printer {
namespace {

// Output is handed to the command in pieces of this size.
constexpr std::size_t kPieceSize = 64 * 1024;

std::vector<std::string> Words(const std::string& command) {
  std::vector<std::string> words;
  std::size_t start = command.find_first_not_of(" \t");
  while (start != std::string::npos) {
    const std::size_t end = command.find_first_of(" \t", start);
    words.push_back(command.substr(start, end - start));
    // For the last word `end` is npos: substr stops at the string's end, and the search from npos
    // finds nothing, which ends the loop.
    start = command.find_first_not_of(" \t", end);
  }
  return words;
}

// Starts one command with its standard input from `input` and its output and messages
// thrown away; the command gets the default reaction to a broken pipe back. -1 when it
// cannot be started (not found, not executable).
pid_t Spawn(const std::vector<std::string>& words, int input) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  // An ignored signal stays ignored across exec, so without this the command could inherit SIG_IGN
  // from the caller.
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t child = -1;
  const int result = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return result == 0 ? child : -1;
}

}  // namespace

std::unique_ptr<PrintJob> PrintJob::Start(const std::string& command) {
  std::vector<std::vector<std::string>> candidates;
  if (Words(command).empty())
    candidates = {{"lp"}, {"lpr"}};
  else
    candidates = {Words(command)};
  for (const std::vector<std::string>& words : candidates) {
    int pipeEnds[2];
    // Close-on-exec keeps the write end out of the command, which would otherwise hold its own
    // input open and never see its end.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return nullptr;
    const pid_t child = Spawn(words, pipeEnds[0]);
    // With the parent's copy of the read end gone, writes fail once the command stops reading.
    close(pipeEnds[0]);
    if (child < 0) {
      close(pipeEnds[1]);
      continue;
    }
    // While the job runs, a command that exits early makes writes fail with EPIPE.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previous);
    return std::unique_ptr<PrintJob>(new PrintJob(child, pipeEnds[1], previous));
  }
  return nullptr;
}

PrintJob::PrintJob(pid_t child, int input, struct sigaction previousPipeAction)
    : child_(child), input_(input), previousPipeAction_(previousPipeAction) {}

PrintJob::~PrintJob() {
  Finish();
}

bool PrintJob::Write(std::string_view bytes) {
  if (failed_ || finished_) return false;
  pending_ += bytes;
  // Below 65536 bytes the data only waits, so true does not yet mean that the command got it.
  return pending_.size() < kPieceSize || Flush();
}

bool PrintJob::Flush() {
  for (std::size_t done = 0; done < pending_.size() && !failed_;) {
    const ssize_t written = write(input_, pending_.data() + done, pending_.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0)
      failed_ = true;
    else
      done += static_cast<std::size_t>(written);
  }
  pending_.clear();
  return !failed_;
}

bool PrintJob::Finish() {
  if (finished_) return false;
  Flush();
  finished_ = true;
  // Closing comes before waiting: a command that reads to the end of its input would not exit
  // otherwise, and both sides would wait.
  close(input_);
  int status = 0;
  pid_t waited;
  do {
    waited = waitpid(child_, &status, 0);
  } while (waited < 0 && errno == EINTR);
  sigaction(SIGPIPE, &previousPipeAction_, nullptr);
  return !failed_ && waited == child_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace printer
