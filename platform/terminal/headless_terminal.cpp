#include "platform/terminal/headless_terminal.h"

#include "platform/cp437.h"

namespace forms {

void HeadlessTerminal::Draw(const Screen& screen) {
  shown_ = screen;
  ++drawCount_;
}

Event HeadlessTerminal::NextEvent() {
  if (script_.empty()) return Event::End();
  Event event = script_.front();
  script_.pop_front();
  return event;
}

void HeadlessTerminal::Suspend() { suspended_ = true; }
void HeadlessTerminal::Resume() { suspended_ = false; }

void HeadlessTerminal::Type(std::string_view utf8Text) {
  for (unsigned char byte : cp437::FromUtf8(utf8Text)) Char(byte == '\n' ? kAsciiEnter : byte);
}

void HeadlessTerminal::Char(int keyAscii) { Push(Event::Char(keyAscii)); }

void HeadlessTerminal::Key(int keyCode, int shift) { Push(Event::Key(keyCode, shift)); }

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
  Push(Event::Mouse(MouseAction::kDoubleClick, x, y));
}

void HeadlessTerminal::Wheel(int x, int y, int steps) {
  MouseAction action = steps > 0 ? MouseAction::kWheelDown : MouseAction::kWheelUp;
  for (int i = 0; i < (steps > 0 ? steps : -steps); ++i) Push(Event::Mouse(action, x, y, 0));
}

}  // namespace forms
