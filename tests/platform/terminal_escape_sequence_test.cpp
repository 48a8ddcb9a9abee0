// Key sequences decoded from the bytes after Esc.

#include <gtest/gtest.h>

#include "platform/terminal/escape_sequence.h"

namespace forms {
namespace {

// The bytes are given without the leading Esc. The number after the semicolon is one more than a
// sum of Shift 1, Alt 2 and Ctrl 4: in "[1;6C", 6 - 1 = 5 means Ctrl and Shift.
TEST(EscapeSequence, DecodesTheKeysTerminalsSend) {
  struct Case {
    const char* bytes;
    int keyCode, shift;
  } cases[] = {
      {"[A", kKeyUp, 0},
      {"OB", kKeyDown, 0},
      {"[1;5H", kKeyHome, kCtrlMask},
      {"[1;5F", kKeyEnd, kCtrlMask},
      {"[1~", kKeyHome, 0},
      {"[7~", kKeyHome, 0},
      {"[4~", kKeyEnd, 0},
      {"[8~", kKeyEnd, 0},
      {"[5~", kKeyPageUp, 0},
      {"[6;2~", kKeyPageDown, kShiftMask},
      {"[3~", kKeyDelete, 0},
      {"[Z", kKeyTab, kShiftMask},
      {"OP", kKeyF1, 0},
      {"[15~", kKeyF5, 0},
      {"[21~", kKeyF10, 0},
      {"[1;3D", kKeyLeft, kAltMask},
      {"[1;6C", kKeyRight, kCtrlMask | kShiftMask},
  };
  for (const Case& c : cases) {
    KeyInput key;
    ASSERT_EQ(DecodeEscapeSequence(c.bytes, key), SequenceResult::kKey) << c.bytes;
    EXPECT_EQ(key.keyCode, c.keyCode) << c.bytes;
    EXPECT_EQ(key.shift, c.shift) << c.bytes;
    // These keys carry no character, so only the key code and the shift mask identify them.
    EXPECT_EQ(key.keyAscii, 0) << c.bytes;
  }
}

// A sequence is incomplete while further bytes could still finish it, and unknown once they
// cannot. "[1;5" waits for its final letter, but with the control byte \x01 in that place it is
// dropped.
TEST(EscapeSequence, UnknownSequencesAreDroppedAndPartOnesWaitForMore) {
  KeyInput key;
  for (const char* unknown : {"[99~", "[?1;2c", "[200~", "[X", "x", "[1;5\x01"})
    EXPECT_EQ(DecodeEscapeSequence(unknown, key), SequenceResult::kUnknown) << unknown;
  for (const char* partial : {"", "[", "[1", "[1;", "[1;5", "O"})
    EXPECT_EQ(DecodeEscapeSequence(partial, key), SequenceResult::kIncomplete) << partial;
}

}  // namespace
}  // namespace forms
