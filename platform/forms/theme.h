#pragma once
// The three screen-wide colour settings that give menus, frames and dialogs their theme.
// The program sets them by number at start-up; the numbers are the slots below.

namespace forms {

constexpr int kThemeHighlightSlot = 16;  // background of the chosen menu item and the focus
constexpr int kThemeMenuSlot = 5;        // background of menus, the menu bar and dialog frames
constexpr int kThemeAccentSlot = 0;      // access letters and frame lines

struct Theme {
  int highlight = 5;
  int menu = 1;
  int accent = 14;
  int menuText = 15;     // captions in menus and on the bar
  int disabledText = 7;  // disabled menu items
  int dialogBack = 7;    // message and input boxes
  int dialogText = 0;

  // Sets a slot; false for a slot number the engine does not know.
  bool Set(int slot, int colour);
  // The colour of an access letter on a control's background: the accent is meant for dark
  // backgrounds; on grey and bright ones red stands out.
  int AccessColour(int backColor) const { return backColor == 7 || backColor >= 8 ? 4 : accent; }
};

}  // namespace forms
