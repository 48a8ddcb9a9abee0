// The only file that includes curses.

#include "platform/terminal/curses_terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/terminal/escape_sequence.h"
#include "platform/terminal/screen_view.h"

#undef Screen

namespace forms {

namespace {

constexpr int kMinimumRows = 24;
constexpr int kMinimumColumns = 80;
constexpr auto kDoubleClickTime = std::chrono::milliseconds(400);
// Button-event tracking, so that a held button reports drags (the scroll bars' thumbs).
constexpr const char* kMouseDragOn = "\033[?1002h";
constexpr const char* kMouseDragOff = "\033[?1002l";

// Whether curses owns the terminal. The exit and signal handlers cannot reach any object,
// so this one flag is process-wide.
std::atomic<bool> cursesActive{false};

void RestoreTerminal() {
  if (!cursesActive.exchange(false)) return;
  ssize_t written = write(STDOUT_FILENO, kMouseDragOff, 8);
  (void)written;
  endwin();
}

void RestoreOnSignal(int signalNumber) {
  RestoreTerminal();
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

void InstallRestoreHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::atexit(RestoreTerminal);
  for (int signalNumber :
       {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
    std::signal(signalNumber, RestoreOnSignal);
}

// DOS colour order (blue first) to the terminal's ANSI order (red first).
int AnsiColour(int dos) {
  int low = ((dos & 1) << 2) | (dos & 2) | ((dos & 4) >> 2);
  return low | (dos & 8);
}

}  // namespace

CursesOptions CursesOptionsFromEnvironment(const char* escDelayVariable) {
  CursesOptions options;
  if (!escDelayVariable || !*escDelayVariable) return options;
  char* end = nullptr;
  long value = std::strtol(escDelayVariable, &end, 10);
  if (*end == '\0' && value > 0 && value <= 60000) options.escDelayMs = static_cast<int>(value);
  return options;
}

struct CursesTerminal::State {
  CursesOptions options;
  bool sixteenColours = false;
  std::vector<bool> pairReady;
  Screen shown;
  bool repaintAll = true;
  bool tooSmall = false;
  std::map<int, KeyInput> extraKeys;  // modified keys the terminal description names
  std::deque<Event> pending;
  bool buttonHeld = false;
  int lastReleaseX = -1, lastReleaseY = -1;
  std::chrono::steady_clock::time_point lastRelease;
  int failedReads = 0;

  int Pair(int fg, int bg) {
    int pair;
    int foreground, background;
    if (sixteenColours) {
      pair = 1 + fg * 16 + bg;
      foreground = AnsiColour(fg);
      background = AnsiColour(bg);
    } else {
      pair = 1 + (fg & 7) * 8 + (bg & 7);
      foreground = AnsiColour(fg & 7);
      background = AnsiColour(bg & 7);
    }
    if (pair >= COLOR_PAIRS) return 0;
    if (pair >= static_cast<int>(pairReady.size())) pairReady.resize(pair + 1, false);
    if (!pairReady[pair]) {
      init_pair(static_cast<short>(pair), static_cast<short>(foreground),
                static_cast<short>(background));
      pairReady[pair] = true;
    }
    return pair;
  }

  void LearnModifiedKeys() {
    struct Base {
      const char* cap;
      int keyCode;
    };
    const Base bases[] = {{"kLFT", kKeyLeft},   {"kRIT", kKeyRight},    {"kUP", kKeyUp},
                          {"kDN", kKeyDown},    {"kHOM", kKeyHome},     {"kEND", kKeyEnd},
                          {"kPRV", kKeyPageUp}, {"kNXT", kKeyPageDown}, {"kDC", kKeyDelete},
                          {"kIC", kKeyInsert}};
    // xterm's modifier numbers: 2 Shift, 3 Alt, 4 Shift+Alt, 5 Ctrl, 6 Ctrl+Shift, 7 Ctrl+Alt,
    // 8 all three.
    const int shifts[] = {0,
                          0,
                          kShiftMask,
                          kAltMask,
                          kShiftMask | kAltMask,
                          kCtrlMask,
                          kCtrlMask | kShiftMask,
                          kCtrlMask | kAltMask,
                          kCtrlMask | kShiftMask | kAltMask};
    for (const Base& base : bases) {
      for (int modifier = 2; modifier <= 8; ++modifier) {
        std::string cap = std::string(base.cap) + std::to_string(modifier);
        char* sequence = tigetstr(cap.c_str());
        if (!sequence || sequence == reinterpret_cast<char*>(-1)) continue;
        int code = key_defined(sequence);
        if (code > 0) extraKeys[code] = KeyInput{0, base.keyCode, shifts[modifier]};
      }
    }
  }
};

CursesTerminal::CursesTerminal(CursesOptions options) : state_(std::make_unique<State>()) {
  state_->options = options;
  if (std::string(std::setlocale(LC_CTYPE, nullptr)) == "C") std::setlocale(LC_CTYPE, "");
  if (!newterm(nullptr, stdout, stdin)) throw std::runtime_error("cannot use this terminal");
  cursesActive = true;
  InstallRestoreHandlers();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  curs_set(0);
  set_escdelay(options.escDelayMs);
  mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
  mouseinterval(0);
  std::fputs(kMouseDragOn, stdout);
  std::fflush(stdout);
  if (has_colors()) {
    start_color();
    state_->sixteenColours = COLORS >= 16 && COLOR_PAIRS > 256;
  }
  state_->LearnModifiedKeys();
}

CursesTerminal::~CursesTerminal() {
  RestoreTerminal();
}

void CursesTerminal::Draw(const Screen& screen) {
  State& s = *state_;
  int rows, cols;
  getmaxyx(stdscr, rows, cols);
  if (rows < kMinimumRows || cols < kMinimumColumns) {
    s.tooSmall = true;
    s.repaintAll = true;
    erase();
    std::string message = "Quorvane needs a terminal of at least 80 x 24 (now " +
                          std::to_string(cols) + " x " + std::to_string(rows) + ").";
    mvaddnstr(0, 0, message.c_str(), cols);
    refresh();
    return;
  }
  s.tooSmall = false;
  int visibleRows = rows >= Screen::kHeight ? Screen::kHeight : kMinimumRows;
  Screen view = ScreenForRows(screen, visibleRows);
  if (s.repaintAll) {
    erase();
    clearok(stdscr, TRUE);
  }
  for (int r = 0; r < visibleRows; ++r) {
    for (int c = 0; c < Screen::kWidth; ++c) {
      Cell cell = view.At(r, c);
      if (!s.repaintAll && cell == s.shown.At(r, c)) continue;
      wchar_t text[2] = {static_cast<wchar_t>(cell.ch == 0 ? U' ' : cp437::Glyph(cell.ch)), 0};
      attr_t attributes = A_NORMAL;
      if (!s.sixteenColours && (cell.fg & 8)) attributes |= A_BOLD;
      cchar_t glyph;
      setcchar(&glyph, text, attributes,
               static_cast<short>(has_colors() ? s.Pair(cell.fg, cell.bg) : 0), nullptr);
      mvadd_wch(r, c, &glyph);
    }
  }
  s.shown = view;
  s.repaintAll = false;
  refresh();
}

namespace {

// A typed character as key presses: its CP437 byte, else the bytes of its stand-in.
void PushCharacter(std::deque<Event>& out, wint_t character) {
  if (character == 9) {
    out.push_back(Event::Key(kKeyTab));
  } else if (character == '\r' || character == '\n') {
    out.push_back(Event::Char(kAsciiEnter));
  } else if (character < 128) {
    out.push_back(Event::Char(static_cast<int>(character)));
  } else {
    int byte = cp437::ByteOf(static_cast<char32_t>(character));
    if (byte > 0) {
      out.push_back(Event::Char(byte));
    } else {
      for (unsigned char b : cp437::StandIn(static_cast<char32_t>(character)))
        out.push_back(Event::Char(b));
    }
  }
}

bool KeypadKey(int code, KeyInput& key) {
  struct Entry {
    int curses;
    int keyCode;
    int shift;
  };
  static const Entry table[] = {
      {KEY_LEFT, kKeyLeft, 0},
      {KEY_RIGHT, kKeyRight, 0},
      {KEY_UP, kKeyUp, 0},
      {KEY_DOWN, kKeyDown, 0},
      {KEY_HOME, kKeyHome, 0},
      {KEY_END, kKeyEnd, 0},
      {KEY_PPAGE, kKeyPageUp, 0},
      {KEY_NPAGE, kKeyPageDown, 0},
      {KEY_DC, kKeyDelete, 0},
      {KEY_IC, kKeyInsert, 0},
      {KEY_BTAB, kKeyTab, kShiftMask},
      {KEY_SLEFT, kKeyLeft, kShiftMask},
      {KEY_SRIGHT, kKeyRight, kShiftMask},
      {KEY_SR, kKeyUp, kShiftMask},
      {KEY_SF, kKeyDown, kShiftMask},
      {KEY_SHOME, kKeyHome, kShiftMask},
      {KEY_SEND, kKeyEnd, kShiftMask},
      {KEY_SPREVIOUS, kKeyPageUp, kShiftMask},
      {KEY_SNEXT, kKeyPageDown, kShiftMask},
      {KEY_SDC, kKeyDelete, kShiftMask},
      {KEY_A1, kKeyHome, 0},
      {KEY_C1, kKeyEnd, 0},
      {KEY_A3, kKeyPageUp, 0},
      {KEY_C3, kKeyPageDown, 0},
  };
  for (const Entry& entry : table) {
    if (entry.curses == code) {
      key = KeyInput{0, entry.keyCode, entry.shift};
      return true;
    }
  }
  for (int n = 1; n <= 10; ++n) {
    if (code == KEY_F(n)) {
      key = KeyInput{0, kKeyF1 + n - 1, 0};
      return true;
    }
    if (code == KEY_F(n + 12)) {  // xterm sends Shift+F1..F10 as F13..F22
      key = KeyInput{0, kKeyF1 + n - 1, kShiftMask};
      return true;
    }
  }
  return false;
}

// The button actions of a mouse report, through `press` and `release`; false when it holds
// none. A press and a release that reach the terminal together come as one "clicked"
// report (two or three for a double or triple click): each click is a press and a release.
template <typename Press, typename Release>
bool MouseButtons(mmask_t state, Press press, Release release) {
  struct ButtonReports {
    int button;
    mmask_t pressed, released, clicked, doubleClicked, tripleClicked;
  };
  static const ButtonReports reports[] = {
      {kLeftButton, BUTTON1_PRESSED, BUTTON1_RELEASED, BUTTON1_CLICKED, BUTTON1_DOUBLE_CLICKED,
       BUTTON1_TRIPLE_CLICKED},
      {kRightButton, BUTTON3_PRESSED, BUTTON3_RELEASED, BUTTON3_CLICKED, BUTTON3_DOUBLE_CLICKED,
       BUTTON3_TRIPLE_CLICKED},
      {kMiddleButton, BUTTON2_PRESSED, BUTTON2_RELEASED, BUTTON2_CLICKED, BUTTON2_DOUBLE_CLICKED,
       BUTTON2_TRIPLE_CLICKED},
  };
  for (const ButtonReports& b : reports) {
    int clicks = 0;
    if (state & b.pressed) {
      press(b.button);
      return true;
    }
    if (state & b.released) {
      release(b.button);
      return true;
    }
    if (state & b.clicked) clicks = 1;
    if (state & b.doubleClicked) clicks = 2;
    if (state & b.tripleClicked) clicks = 3;
    for (int i = 0; i < clicks; ++i) {
      press(b.button);
      release(b.button);
    }
    if (clicks > 0) return true;
  }
  return false;
}

int MouseShift(mmask_t state) {
  int shift = 0;
  if (state & BUTTON_SHIFT) shift |= kShiftMask;
  if (state & BUTTON_CTRL) shift |= kCtrlMask;
  if (state & BUTTON_ALT) shift |= kAltMask;
  return shift;
}

}  // namespace

Event CursesTerminal::NextEvent() {
  State& s = *state_;
  while (s.pending.empty()) {
    wint_t character = 0;
    int kind = get_wch(&character);
    if (kind == ERR) {
      // A blocking read only fails this way when the input has gone (the terminal closed);
      // a few failures in a row end the input rather than spinning on them.
      if (isendwin() || !isatty(STDIN_FILENO) || ++s.failedReads > 100) return Event::End();
      continue;
    }
    s.failedReads = 0;
    if (kind == KEY_CODE_YES) {
      int code = static_cast<int>(character);
      if (code == KEY_RESIZE) {
        s.repaintAll = true;
        s.pending.push_back(Event::Resize());
        continue;
      }
      if (s.tooSmall) continue;  // nothing is shown to act on
      if (code == KEY_MOUSE) {
        MEVENT mouse;
        if (getmouse(&mouse) != OK) continue;
        int shift = MouseShift(mouse.bstate);
        auto push = [&](MouseAction action, int button) {
          s.pending.push_back(Event::Mouse(action, mouse.x, mouse.y, button, shift));
        };
        auto press = [&](int button) {
          if (button == kLeftButton) s.buttonHeld = true;
          push(MouseAction::kPress, button);
        };
        auto release = [&](int button) {
          push(MouseAction::kRelease, button);
          if (button != kLeftButton) return;
          s.buttonHeld = false;
          auto now = std::chrono::steady_clock::now();
          if (mouse.x == s.lastReleaseX && mouse.y == s.lastReleaseY &&
              now - s.lastRelease <= kDoubleClickTime) {
            push(MouseAction::kDoubleClick, kLeftButton);
            s.lastReleaseX = s.lastReleaseY = -1;
          } else {
            s.lastReleaseX = mouse.x;
            s.lastReleaseY = mouse.y;
            s.lastRelease = now;
          }
        };
        mmask_t b = mouse.bstate;
        if (MouseButtons(b, press, release)) continue;
        if (b & BUTTON4_PRESSED) {
          push(MouseAction::kWheelUp, 0);
        } else if (b & BUTTON5_PRESSED) {
          push(MouseAction::kWheelDown, 0);
        } else if ((b & REPORT_MOUSE_POSITION) && s.buttonHeld) {
          push(MouseAction::kDrag, kLeftButton);
        }
        continue;
      }
      KeyInput key;
      if (code == KEY_ENTER) {
        s.pending.push_back(Event::Char(kAsciiEnter));
      } else if (code == KEY_BACKSPACE) {
        s.pending.push_back(Event::Char(kAsciiBackspace));
      } else if (KeypadKey(code, key)) {
        s.pending.push_back(Event{EventKind::kKey, key, {}});
      } else if (auto found = s.extraKeys.find(code); found != s.extraKeys.end()) {
        s.pending.push_back(Event{EventKind::kKey, found->second, {}});
      }
      continue;  // keys the engine does not use are dropped
    }
    if (s.tooSmall) continue;
    if (character == kAsciiEscape) {
      ReadAfterEscape();
      continue;
    }
    PushCharacter(s.pending, character);
  }
  Event event = s.pending.front();
  s.pending.pop_front();
  return event;
}

void CursesTerminal::ReadAfterEscape() {
  State& s = *state_;
  // What follows at once decides: a letter is Alt with it, "[" or "O" opens a key sequence
  // that the terminal description did not name, another printable character or Backspace
  // is Alt with a key the program does not use, and anything else leaves a lone Esc.
  timeout(0);
  wint_t next = 0;
  int nextKind = get_wch(&next);
  if (nextKind == OK && (next == '[' || next == 'O')) {
    std::string sequence(1, static_cast<char>(next));
    timeout(s.options.escDelayMs);
    KeyInput key;
    SequenceResult result = SequenceResult::kIncomplete;
    while (result == SequenceResult::kIncomplete && sequence.size() < 32) {
      wint_t more = 0;
      if (get_wch(&more) != OK || more > 127) break;
      sequence += static_cast<char>(more);
      result = DecodeEscapeSequence(sequence, key);
    }
    timeout(-1);
    if (result == SequenceResult::kKey) s.pending.push_back(Event{EventKind::kKey, key, {}});
    return;
  }
  timeout(-1);
  if (nextKind == OK && next > 32 && next < 127 && std::iswalnum(next)) {
    s.pending.push_back(Event::Key(static_cast<int>(std::towupper(next)), kAltMask));
    return;
  }
  // Taken for a lone Esc, Alt+Backspace or Alt+. would end the program from the page area.
  // (Esc followed by Tab, Enter or another control key is still Esc and that key.)
  if (nextKind == OK && ((next >= ' ' && next <= 127) || next == kAsciiBackspaceCtrlH)) return;
  if (nextKind == KEY_CODE_YES && next == KEY_BACKSPACE) return;
  s.pending.push_back(Event::Char(kAsciiEscape));
  if (nextKind == OK) {
    unget_wch(static_cast<wchar_t>(next));
  } else if (nextKind == KEY_CODE_YES) {
    ungetch(static_cast<int>(next));
  }
}

void CursesTerminal::Bell() {
  beep();
}

void CursesTerminal::Suspend() {
  if (!cursesActive) return;
  std::fputs(kMouseDragOff, stdout);
  std::fflush(stdout);
  def_prog_mode();
  endwin();
  cursesActive = false;
}

void CursesTerminal::Resume() {
  if (cursesActive) return;
  reset_prog_mode();
  cursesActive = true;
  // The terminal may have changed its size while it was the shell's.
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS))
    resize_term(size.ws_row, size.ws_col);
  std::fputs(kMouseDragOn, stdout);
  std::fflush(stdout);
  state_->repaintAll = true;
  refresh();
}

void CursesTerminal::StopProgram() {
  Suspend();
  struct sigaction stop {}, previous {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &previous);
  // Returns once the group is continued (at once when no shell can continue it: the
  // system does not stop an orphaned group).
  kill(0, SIGTSTP);
  sigaction(SIGTSTP, &previous, nullptr);
  Resume();
}

}  // namespace forms
