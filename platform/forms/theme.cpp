/*
 * Stores a colour, cut to 0..15, in the setting its slot number picks, and refuses other slot
 * numbers.
 */
#include "platform/forms/theme.h"

namespace forms {

bool Theme::Set(int slot, int colour) {
  colour &= 15;
  switch (slot) {
    case kThemeHighlightSlot:
      highlight = colour;
      return true;
    case kThemeMenuSlot:
      menu = colour;
      return true;
    case kThemeAccentSlot:
      accent = colour;
      return true;
    default:
      return false;
  }
}

}  // namespace forms
