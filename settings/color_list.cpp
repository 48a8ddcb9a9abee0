/*
 * Translates between rows of the colour list and colour numbers through one table. Its order must
 * match the names row by row; the static_assert checks only the length.
 */
#include <iterator>

#include "settings/colors_dialog.h"
#include "settings/qvcolor.h"

namespace {

// Red (4) and yellow (14) are missing: links are drawn in them whatever the settings say.
constexpr int kListColors[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
static_assert(std::size(kListColors) == kColorCount);

}  // namespace

const char* const kColorNames[kColorCount] = {
    "Black", "Blue",        "Green",        "Cyan",        "Magenta",    "Brown", "White",
    "Gray",  "Bright Blue", "Bright Green", "Bright Cyan", "Bright Red", "Pink",  "Bright White"};

// Row 4 gives colour 5, since 4 is left out. A position outside the list, such as -1, gives 0.
int ListIndexToColor(int position) {
  return position >= 0 && position < kColorCount ? kListColors[position] : 0;
}

// A colour missing from the table, such as 14, falls back to row 0.
int ColorToListIndex(int color) {
  for (int position = 0; position < kColorCount; ++position)
    if (kListColors[position] == color) return position;
  return 0;
}
