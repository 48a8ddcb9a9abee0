/*
 * Fits the screen to a terminal with fewer rows by copying the bottom row's caption,
 * right-aligned, into row 0, and cutting its end when the menu bar leaves too little room.
 */
#include "platform/terminal/screen_view.h"

#include <algorithm>

namespace forms {

Screen ScreenForRows(const Screen& screen, int rows) {
  Screen view = screen;
  if (rows >= Screen::kHeight) return view;
  const int captionRow = Screen::kHeight - 1;
  auto blank = [](Cell cell) { return cell.ch == ' ' || cell.ch == 0; };
  int first = -1, last = -1;
  for (int c = 0; c < Screen::kWidth; ++c) {
    if (blank(screen.At(captionRow, c))) continue;
    if (first < 0) first = c;
    last = c;
  }
  if (first < 0) return view;
  int barEnd = -1;
  for (int c = 0; c < Screen::kWidth; ++c)
    if (!blank(screen.At(0, c))) barEnd = c;
  // One blank stays at the right edge, two between the last menu item and the caption.
  const int rightmost = Screen::kWidth - 2;
  int length = last - first + 1;
  // With 80 columns a 10-character caption starts at 69; a bar ending at 70 pushes it to 73,
  // leaving room for 6 characters.
  int start = std::max(barEnd + 3, rightmost - length + 1);
  for (int c = start; c <= rightmost && first + (c - start) <= last; ++c)
    view.Put(0, c, screen.At(captionRow, first + (c - start)));
  return view;
}

}  // namespace forms
