// The launch loop's round trip against a cold start, in a pseudo-terminal of 80 x 25: the
// real program, its wrapper and a no-op application, timed from the key that launches to
// the page drawn again, beside the time from starting the program to the same page drawn.
//
// Usage: launch_loop_bench QUORVANE SCRATCH_DIR [ROUNDS]
// Prints the median and the fastest of each, in milliseconds, and the round trip's median
// against each cold start's.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The page's first line, looked for in the terminal's output to see the page drawn.
constexpr char kMarker[] = "QVBENCH-PAGE";

void WriteFile(const fs::path& path, const std::string& bytes,
               fs::perms mode = fs::perms::owner_read | fs::perms::owner_write) {
  std::ofstream(path, std::ios::binary) << bytes;
  fs::permissions(path, mode);
}

// A page of about 20 KB: a heading, paragraphs, a list and a link to the document.
std::string Page() {
  std::string page =
      "<HTML><HEAD><TITLE>Launch bench</TITLE></HEAD><BODY><H1>" + std::string(kMarker) + "</H1>";
  for (int i = 1; i <= 60; ++i) {
    page += "<P>Paragraph " + std::to_string(i) +
            " of the page that the launch loop comes back to, with <B>bold</B> and <I>italic</I> "
            "words and a <A HREF=\"doc.nop\">link to the document</A> in it.</P>";
    page += "<UL><LI>first item</LI><LI>second item</LI></UL>";
  }
  return page + "</BODY></HTML>";
}

// The terminal's output with its escape sequences left out, as it comes.
class Screen {
 public:
  explicit Screen(int fd) : fd_(fd) {}

  // Waits until `text` shows after what was already matched; false after `seconds`.
  bool WaitFor(const std::string& text, double seconds = 20) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      const std::size_t at = text_.find(text, seen_);
      if (at != std::string::npos) {
        seen_ = at + text.size();
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0 || !Read(static_cast<int>(left.count()))) return false;
    }
  }
  // Forgets what is shown so far: the next wait looks only at new output.
  void Skip() {
    while (Read(0)) {
    }
    seen_ = text_.size();
  }
  void Send(const std::string& keys) {
    if (write(fd_, keys.data(), keys.size()) < 0) throw std::runtime_error("cannot type");
  }

 private:
  bool Read(int milliseconds) {
    pollfd ready{fd_, POLLIN, 0};
    if (poll(&ready, 1, milliseconds) <= 0) return false;
    char buffer[65536];
    const ssize_t got = read(fd_, buffer, sizeof buffer);
    if (got <= 0) return false;
    for (ssize_t i = 0; i < got; ++i) Take(buffer[i]);
    return true;
  }
  // Escape sequences: ESC [ ... final, ESC ] ... BEL or ESC \, ESC and one more character.
  void Take(char c) {
    switch (state_) {
      case State::kText:
        if (c == '\033')
          state_ = State::kEscape;
        else
          text_ += c;
        return;
      case State::kEscape:
        state_ = c == '['               ? State::kCsi
                 : c == ']'             ? State::kOsc
                 : c == '(' || c == ')' ? State::kCharset
                                        : State::kText;
        return;
      case State::kCsi:
        if (c >= 0x40 && c <= 0x7e) state_ = State::kText;
        return;
      case State::kOsc:
        if (c == '\a' || c == '\\') state_ = State::kText;
        return;
      case State::kCharset:
        state_ = State::kText;
        return;
    }
  }

  enum class State { kText, kEscape, kCsi, kOsc, kCharset };
  int fd_;
  State state_ = State::kText;
  std::string text_;
  std::size_t seen_ = 0;
};

struct Session {
  pid_t pid = -1;
  int fd = -1;
};

Session Start(const fs::path& program, const fs::path& site, bool development) {
  winsize size{25, 80, 0, 0};
  Session session;
  session.pid = forkpty(&session.fd, nullptr, nullptr, &size);
  if (session.pid < 0) throw std::runtime_error("cannot open a pseudo-terminal");
  if (session.pid == 0) {
    if (chdir(site.c_str()) != 0) _exit(127);
    setenv("TERM", "xterm-256color", 1);
    setenv("ESCDELAY", "25", 1);
    unsetenv("COMSPEC");
    unsetenv("QUORVANE_DRIVES");
    if (development)
      setenv("QUORVANE_DEV", "1", 1);
    else
      unsetenv("QUORVANE_DEV");
    execl(program.c_str(), program.c_str(), "/u=bn", "page.htm", static_cast<char*>(nullptr));
    _exit(127);
  }
  return session;
}

void Finish(Session& session, Screen& screen) {
  screen.Send("\033");
  int status = 0;
  for (int i = 0; i < 200 && waitpid(session.pid, &status, WNOHANG) == 0; ++i) {
    Screen(session.fd).Skip();
    usleep(10000);
  }
  if (waitpid(session.pid, &status, WNOHANG) == 0) {
    kill(session.pid, SIGKILL);
    waitpid(session.pid, &status, 0);
  }
  close(session.fd);
}

double Milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double ColdStart(const fs::path& program, const fs::path& site, bool development) {
  const auto started = Clock::now();
  Session session = Start(program, site, development);
  Screen screen(session.fd);
  if (!screen.WaitFor(kMarker)) throw std::runtime_error("the page never showed");
  const double ms = Milliseconds(started, Clock::now());
  Finish(session, screen);
  return ms;
}

// One session, several launches: Ctrl+O, the document's name, then Enter in the chooser
// (its registered no-op application preselected) starts the clock.
std::vector<double> RoundTrips(const fs::path& program, const fs::path& site, int rounds) {
  Session session = Start(program, site, false);
  Screen screen(session.fd);
  if (!screen.WaitFor(kMarker)) throw std::runtime_error("the page never showed");
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    screen.Send("\x0f");
    if (!screen.WaitFor("File Name")) throw std::runtime_error("no Open File dialog");
    screen.Send("doc.nop\r");
    if (!screen.WaitFor("Registered Applications")) throw std::runtime_error("no chooser");
    screen.Skip();
    const auto launched = Clock::now();
    screen.Send("\r");
    if (!screen.WaitFor("Returning to Quorvane") || !screen.WaitFor(kMarker))
      throw std::runtime_error("the page did not come back");
    times.push_back(Milliseconds(launched, Clock::now()));
  }
  Finish(session, screen);
  return times;
}

struct Figures {
  double median;
  double fastest;
};

Figures Of(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.front()};
}

// An installation of its own: the program, its temporary directory holding the user's
// configuration (a no-op application for .NOP files) and the site.
fs::path Install(const fs::path& binary, const fs::path& scratch) {
  fs::remove_all(scratch);
  fs::create_directories(scratch / "QV" / "TEMP");
  fs::create_directories(scratch / "site");
  fs::copy_file(binary, scratch / "QV" / "quorvane");
  WriteFile(scratch / "QV" / "TEMP" / "qv-BN.cfg",
            "APPTITLE1=Nothing\r\nAPPNAME1=true\r\nAPPEXT1=.NOP\r\n");
  WriteFile(scratch / "site" / "page.htm", Page());
  WriteFile(scratch / "site" / "doc.nop", "a document\n");
  return scratch / "QV" / "quorvane";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: launch_loop_bench QUORVANE SCRATCH_DIR [ROUNDS]\n");
    return 2;
  }
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
  try {
    const fs::path scratch = argv[2];
    const fs::path program = Install(argv[1], scratch);
    const fs::path site = scratch / "site";
    ColdStart(program, site, false);  // the first start makes QVDIR.CFG and PERM
    std::vector<double> wrapped, development;
    for (int i = 0; i < rounds; ++i) {
      wrapped.push_back(ColdStart(program, site, false));
      development.push_back(ColdStart(program, site, true));
    }
    const Figures trip = Of(RoundTrips(program, site, rounds));
    const Figures cold = Of(wrapped);
    const Figures direct = Of(development);
    std::printf("%-44s %9s %9s\n", "", "median", "fastest");
    std::printf("%-44s %7.1fms %7.1fms\n", "round trip (105, wrapper, no-op, page again)",
                trip.median, trip.fastest);
    std::printf("%-44s %7.1fms %7.1fms\n", "cold start through the wrapper", cold.median,
                cold.fastest);
    std::printf("%-44s %7.1fms %7.1fms\n", "cold start without the wrapper", direct.median,
                direct.fastest);
    std::printf("round trip / cold start: %.2f through the wrapper, %.2f without (goal: 1.5)\n",
                trip.median / cold.median, trip.median / direct.median);
    fs::remove_all(scratch);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "launch_loop_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
