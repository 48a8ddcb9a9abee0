/*
 * Plays a queued script back as terminal input. The input helpers append steps at the back and
 * NextEvent takes them from the front, running actions on the way until it meets an event. Draw
 * keeps a copy of the screen, which Find searches and ClickText relies on, so text must be drawn
 * before it can be clicked.
 */
#include "platform/terminal/headless_terminal.h"

#include <stdexcept>

#include "platform/cp437.h"

namespace forms {

void HeadlessTerminal::Draw(const Screen& screen) {
  shown_ = screen;
  ++drawCount_;
}

Event HeadlessTerminal::NextEvent() {
  while (!script_.empty()) {
    Step step = std::move(script_.front());
    // Removed before the action runs, so the action sees only the steps still to come; what it
    // queues goes behind them.
    script_.pop_front();
    if (!step.action) return step.event;
    step.action();
  }
  return Event::End();
}

bool HeadlessTerminal::Find(std::string_view utf8Text, int& x, int& y) const {
  std::string wanted = cp437::FromUtf8(utf8Text);
  for (int r = 0; r < Screen::kHeight; ++r) {
    std::string row;
    for (int c = 0; c < Screen::kWidth; ++c) row += static_cast<char>(shown_.At(r, c).ch);
    // One byte per cell makes the match offset the column.
    std::size_t at = row.find(wanted);
    if (at != std::string::npos) {
      x = static_cast<int>(at);
      y = r;
      return true;
    }
  }
  return false;
}

void HeadlessTerminal::ClickText(std::string_view utf8Text) {
  int x, y;
  if (!Find(utf8Text, x, y))
    throw std::runtime_error("\"" + std::string(utf8Text) + "\" is not on the screen");
  // Half the length in cells, not UTF-8 bytes: a four-character text at column 10 is clicked at
  // column 12.
  Click(x + static_cast<int>(cp437::FromUtf8(utf8Text).size()) / 2, y);
}

void HeadlessTerminal::Suspend() {
  suspended_ = true;
}
void HeadlessTerminal::Resume() {
  suspended_ = false;
}

void HeadlessTerminal::Type(std::string_view utf8Text) {
  for (unsigned char byte : cp437::FromUtf8(utf8Text)) Char(byte == '\n' ? kAsciiEnter : byte);
}

void HeadlessTerminal::Char(int keyAscii) {
  Push(Event::Char(keyAscii));
}

void HeadlessTerminal::Key(int keyCode, int shift) {
  Push(Event::Key(keyCode, shift));
}

void HeadlessTerminal::Alt(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  Push(Event::Key(letter, kAltMask));
}

void HeadlessTerminal::Click(int x, int y, int button, int shift) {
  Push(Event::Mouse(MouseAction::kPress, x, y, button, shift));
  Push(Event::Mouse(MouseAction::kRelease, x, y, button, shift));
}

void HeadlessTerminal::DoubleClick(int x, int y) {
  Click(x, y);
  Click(x, y);
  // Follows the second release, the order in which CursesTerminal reports it.
  Push(Event::Mouse(MouseAction::kDoubleClick, x, y));
}

void HeadlessTerminal::Wheel(int x, int y, int steps) {
  MouseAction action = steps > 0 ? MouseAction::kWheelDown : MouseAction::kWheelUp;
  for (int i = 0; i < (steps > 0 ? steps : -steps); ++i) Push(Event::Mouse(action, x, y, 0));
}

}  // namespace forms
