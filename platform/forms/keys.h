#pragma once
// Key codes, shift bits and message-box numbers as the forms' handlers receive them.
// Character keys arrive as key presses with their CP437 code; navigation keys arrive as
// key-up events with these codes, once per press.

namespace forms {

// Character codes of key presses.
constexpr int kAsciiBackspaceCtrlH = 8;
constexpr int kAsciiEnter = 13;
constexpr int kAsciiCtrlZ = 26;  // stops the program, as in any terminal program
constexpr int kAsciiEscape = 27;
constexpr int kAsciiBackspace = 127;

// Key codes of key-up events.
constexpr int kKeyTab = 9;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyEnd = 35;
constexpr int kKeyHome = 36;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyInsert = 45;
constexpr int kKeyDelete = 46;
constexpr int kKeyF1 = 112;
constexpr int kKeyF2 = 113;
constexpr int kKeyF3 = 114;
constexpr int kKeyF4 = 115;
constexpr int kKeyF5 = 116;
constexpr int kKeyF6 = 117;
constexpr int kKeyF7 = 118;
constexpr int kKeyF8 = 119;
constexpr int kKeyF9 = 120;
constexpr int kKeyF10 = 121;
// Alt+letter arrives as the upper-case letter's code with kAltMask.

// Shift state bits.
constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

// Mouse buttons.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

// Message box buttons and answers.
constexpr int kOkOnly = 0;
constexpr int kYesNoCancel = 3;
constexpr int kYesNo = 4;
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

}  // namespace forms
