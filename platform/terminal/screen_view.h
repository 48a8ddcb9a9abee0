#pragma once
// What a terminal of a given height shows of the 80 x 25 screen.

#include "platform/forms/screen.h"

namespace forms {

// The screen as a terminal of `rows` rows shows it. With 25 rows or more it is the screen
// itself. With 24 rows the caption row (row 24) is left out and its text, trimmed of
// blanks, is placed at the right end of row 0, after the menu bar's last item.
Screen ScreenForRows(const Screen& screen, int rows);

}  // namespace forms
