#pragma once
// The real terminal through ncursesw: raw mode (Ctrl+C is a key), keypad, xterm mouse,
// 16 colours. The terminal is restored when the object goes away, when the program exits
// and when a fatal signal arrives. A terminal of 24 rows leaves out the caption row and
// shows the caption at the right end of the menu bar; a terminal smaller than 80 x 24 shows
// a plain message until it is made large enough.

#include <memory>
#include <optional>
#include <string>

#include "platform/terminal/terminal.h"

namespace forms {

struct CursesOptions {
  // How long to wait for the rest of an escape sequence before a lone Esc counts as the
  // Esc key. Long enough that an arrow key over a slow link is never taken for Esc.
  int escDelayMs = 1000;
};

// The Esc delay from the ESCDELAY variable's value (null when it is not set), else the
// default; a value that is not a positive number is ignored.
CursesOptions CursesOptionsFromEnvironment(const char* escDelayVariable);

class CursesTerminal : public Terminal {
 public:
  explicit CursesTerminal(CursesOptions options);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Draw(const Screen& screen) override;
  Event NextEvent() override;
  void Bell() override;
  void Suspend() override;
  void Resume() override;
  // Stops the whole process group (a wrapper script that waits for the program is in it, so
  // the shell sees its job stop), with the terminal restored until the group is continued.
  void StopProgram() override;

 private:
  void ReadAfterEscape();

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace forms
