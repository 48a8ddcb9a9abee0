// Runs one command with its output thrown away and prints "seconds peak_KB": the time from
// starting it to its end, and its peak resident memory. A command still running after the
// limit is killed. The benchmarks time every program through this, so that no helper
// process (a clock reader, a memory meter, a time limit) is counted in the figures: at
// tens of milliseconds a run, starting three of them weighed several milliseconds.
//
// Usage: timed_run LIMIT_SECONDS COMMAND [ARGUMENT...]
// Exit status: the command's, 124 when it was stopped at the limit, 127 when it could not
// be started.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double Seconds(const timespec& from, const timespec& to) {
  return static_cast<double>(to.tv_sec - from.tv_sec) +
         static_cast<double>(to.tv_nsec - from.tv_nsec) / 1e9;
}

[[noreturn]] void RunChild(char** command) {
  const int null = open("/dev/null", O_RDWR);
  if (null >= 0) {
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  execvp(command[0], command);
  _exit(127);
}

// Waits for the child until the limit, then kills it; returns its wait status.
int WaitWithLimit(pid_t child, double limit, rusage& usage, bool& stopped) {
  sigset_t childEnded;
  sigemptyset(&childEnded);
  sigaddset(&childEnded, SIGCHLD);
  timespec started;
  clock_gettime(CLOCK_MONOTONIC, &started);
  int status = 0;
  for (;;) {
    if (wait4(child, &status, WNOHANG, &usage) == child) return status;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double left = limit - Seconds(started, now);
    if (left <= 0) break;
    timespec wait{static_cast<time_t>(left),
                  static_cast<long>((left - static_cast<time_t>(left)) * 1e9)};
    sigtimedwait(&childEnded, nullptr, &wait);
  }
  stopped = true;
  kill(child, SIGKILL);
  wait4(child, &status, 0, &usage);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: timed_run LIMIT_SECONDS COMMAND [ARGUMENT...]\n");
    return 2;
  }
  const double limit = std::strtod(argv[1], nullptr);
  // SIGCHLD stays blocked so that the wait can take it as it comes.
  sigset_t childEnded;
  sigemptyset(&childEnded);
  sigaddset(&childEnded, SIGCHLD);
  sigprocmask(SIG_BLOCK, &childEnded, nullptr);

  timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 127;
  }
  if (child == 0) {
    sigprocmask(SIG_UNBLOCK, &childEnded, nullptr);
    RunChild(argv + 2);
  }
  rusage usage{};
  bool stopped = false;
  const int status = WaitWithLimit(child, limit, usage, stopped);
  timespec end;
  clock_gettime(CLOCK_MONOTONIC, &end);
  std::printf("%.6f %ld\n", Seconds(start, end), usage.ru_maxrss);
  if (stopped) return 124;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
