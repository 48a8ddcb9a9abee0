#pragma once
// One input event from a terminal: a key, a mouse action, a change of the terminal's size,
// or the end of input (a closed terminal, or a test script that has run dry).

#include "platform/forms/keys.h"

namespace forms {

// A key: a character key has keyAscii (CP437 code 1-255) and keyCode 0; a navigation key,
// function key or Alt+letter has keyCode (see keys.h) and keyAscii 0.
struct KeyInput {
  int keyAscii = 0;
  int keyCode = 0;
  int shift = 0;
};

// The letter (upper case) or digit of an Alt+letter key, 0 for every other key. F1..F10
// share codes with lower-case letters, so only the upper-case range counts.
inline char AltLetter(const KeyInput& key) {
  bool letter = key.keyCode >= 'A' && key.keyCode <= 'Z';
  bool digit = key.keyCode >= '0' && key.keyCode <= '9';
  return key.keyAscii == 0 && key.shift == kAltMask && (letter || digit)
             ? static_cast<char>(key.keyCode)
             : 0;
}

enum class MouseAction { kPress, kRelease, kDoubleClick, kDrag, kWheelUp, kWheelDown };

// x and y are screen cells (column and row from 0).
struct MouseInput {
  MouseAction action = MouseAction::kPress;
  int button = kLeftButton;
  int shift = 0;
  int x = 0;
  int y = 0;
};

enum class EventKind { kKey, kMouse, kResize, kEnd };

struct Event {
  EventKind kind = EventKind::kEnd;
  KeyInput key;
  MouseInput mouse;

  static Event Char(int keyAscii) { return Event{EventKind::kKey, {keyAscii, 0, 0}, {}}; }
  static Event Key(int keyCode, int shift = 0) {
    return Event{EventKind::kKey, {0, keyCode, shift}, {}};
  }
  static Event Mouse(MouseAction action, int x, int y, int button = kLeftButton, int shift = 0) {
    return Event{EventKind::kMouse, {}, {action, button, shift, x, y}};
  }
  static Event Resize() { return Event{EventKind::kResize, {}, {}}; }
  static Event End() { return Event{EventKind::kEnd, {}, {}}; }
};

}  // namespace forms
