/*
 * Turns the bytes after an Esc into a key with its shift state. One pass collects the decimal
 * parameters until a final byte selects the tilde or letter table, while the modifier parameter
 * becomes the shift mask. Nothing is kept between calls, so the caller passes the whole sequence
 * again after each added byte.
 */
#include "platform/terminal/escape_sequence.h"

#include <vector>

namespace forms {

namespace {

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl).
int ShiftOf(int modifier) {
  if (modifier < 2) return 0;
  // Modifier 6 leaves 5, which is Shift (1) plus Ctrl (4).
  int bits = modifier - 1;
  int shift = 0;
  if (bits & 1) shift |= kShiftMask;
  if (bits & 2) shift |= kAltMask;
  if (bits & 4) shift |= kCtrlMask;
  return shift;
}

int TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return kKeyHome;
    case 2:
      return kKeyInsert;
    case 3:
      return kKeyDelete;
    case 4:
    case 8:
      return kKeyEnd;
    case 5:
      return kKeyPageUp;
    case 6:
      return kKeyPageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      // The numbering skips 16, so F1 to F5 count from 11 and F6 onwards from 17: 15 gives kKeyF1
      // + 4.
      return kKeyF1 + number - 11;
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return kKeyF6 + number - 17;
    default:
      return 0;
  }
}

int LetterKey(char letter) {
  switch (letter) {
    case 'A':
      return kKeyUp;
    case 'B':
      return kKeyDown;
    case 'C':
      return kKeyRight;
    case 'D':
      return kKeyLeft;
    case 'H':
      return kKeyHome;
    case 'F':
      return kKeyEnd;
    case 'P':
      return kKeyF1;
    case 'Q':
      return kKeyF2;
    case 'R':
      return kKeyF3;
    case 'S':
      return kKeyF4;
    default:
      return 0;
  }
}

}  // namespace

SequenceResult DecodeEscapeSequence(std::string_view afterEsc, KeyInput& key) {
  if (afterEsc.empty()) return SequenceResult::kIncomplete;
  char introducer = afterEsc[0];
  if (introducer != '[' && introducer != 'O') return SequenceResult::kUnknown;
  // Starts with one zero so that digits have an entry to extend and numbers[0] exists in a
  // sequence without parameters, such as "[H".
  std::vector<int> numbers{0};
  bool unusual = false;  // private markers and intermediates: sequences no key sends
  for (std::size_t i = 1; i < afterEsc.size(); ++i) {
    char c = afterEsc[i];
    if (c >= '0' && c <= '9') {
      numbers.back() = numbers.back() * 10 + (c - '0');
      if (numbers.back() > 9999) unusual = true;
      continue;
    }
    if (c == ';') {
      numbers.push_back(0);
      continue;
    }
    if (c >= 0x20 && c < 0x40) {
      unusual = true;
      continue;
    }
    if (c < 0x40 || c > 0x7e || unusual) return SequenceResult::kUnknown;
    int modifier = numbers.size() > 1 ? numbers[1] : 0;
    // After "O" a lone number is the modifier itself: "O5P" is Ctrl+F1, whereas "[1;5P" carries it
    // second.
    if (introducer == 'O' && numbers.size() == 1 && numbers[0] > 1) modifier = numbers[0];
    int code = 0;
    if (c == '~' && introducer == '[') {
      code = TildeKey(numbers[0]);
    } else if (c == 'Z' && introducer == '[') {
      key = KeyInput{0, kKeyTab, kShiftMask};
      return SequenceResult::kKey;
    } else {
      code = LetterKey(c);
    }
    if (code == 0) return SequenceResult::kUnknown;
    key = KeyInput{0, code, ShiftOf(modifier)};
    return SequenceResult::kKey;
  }
  // Only parameter bytes so far; key is left untouched.
  return SequenceResult::kIncomplete;
}

}  // namespace forms
