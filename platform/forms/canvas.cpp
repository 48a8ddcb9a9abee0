/*
 * Turns drawing calls in a control's own coordinates into writes to the shared screen. A canvas
 * keeps its origin and size apart from its clip rectangle, which Sub can only narrow, so a nested
 * canvas never reaches outside the outer one. Cells outside the clip, negative coordinates
 * included, are dropped without an error.
 */
#include "platform/forms/canvas.h"

#include <algorithm>

namespace forms {

Canvas::Canvas(Screen& screen, int row, int col, int height, int width)
    : screen_(screen),
      row_(row),
      col_(col),
      height_(std::max(height, 0)),
      width_(std::max(width, 0)) {
  // A canvas at row -2 with height 5 gets clip rows 0 to 2, so its own rows 2 to 4 show. One
  // wholly off the screen gets an empty or reversed clip, which no cell passes.
  clipTop_ = std::max(row_, 0);
  clipLeft_ = std::max(col_, 0);
  clipBottom_ = std::min(row_ + height_, Screen::kHeight);
  clipRight_ = std::min(col_ + width_, Screen::kWidth);
}

Canvas Canvas::Sub(int row, int col, int height, int width) const {
  Canvas sub(screen_, row_ + row, col_ + col, height, width);
  sub.clipTop_ = std::max(sub.clipTop_, clipTop_);
  sub.clipLeft_ = std::max(sub.clipLeft_, clipLeft_);
  sub.clipBottom_ = std::min(sub.clipBottom_, clipBottom_);
  sub.clipRight_ = std::min(sub.clipRight_, clipRight_);
  return sub;
}

bool Canvas::Visible(int row, int col) const {
  int r = row_ + row;
  int c = col_ + col;
  return r >= clipTop_ && r < clipBottom_ && c >= clipLeft_ && c < clipRight_;
}

void Canvas::Put(int row, int col, Cell cell) {
  if (Visible(row, col)) screen_.Put(row_ + row, col_ + col, cell);
}

void Canvas::Text(int row, int col, std::string_view cp437Text, int fg, int bg) {
  for (unsigned char ch : cp437Text) Put(row, col++, ch, fg, bg);
}

void Canvas::PutRow(int row, int col, const Cell* cells, int count) {
  const int r = row_ + row;
  if (r < clipTop_ || r >= clipBottom_) return;
  const int c = col_ + col;
  const int left = std::max(c, clipLeft_), right = std::min(c + count, clipRight_);
  // Cells cut off on the left are skipped in the source too: 10 cells from screen column -3 leave
  // at most 7, starting at cells[3].
  if (left < right) screen_.PutRow(r, left, cells + (left - c), right - left);
}

void Canvas::Fill(int row, int col, int height, int width, Cell cell) {
  const int top = std::max(row_ + row, clipTop_);
  const int bottom = std::min(row_ + row + height, clipBottom_);
  const int left = std::max(col_ + col, clipLeft_);
  const int right = std::min(col_ + col + width, clipRight_);
  if (top < bottom && left < right) screen_.Fill(top, left, bottom - top, right - left, cell);
}

void Canvas::Box(int fg, int bg, std::string_view cp437Title) {
  if (height_ < 2 || width_ < 2) return;
  const unsigned char kHorizontal = 196, kVertical = 179;
  for (int c = 1; c < width_ - 1; ++c) {
    Put(0, c, kHorizontal, fg, bg);
    Put(height_ - 1, c, kHorizontal, fg, bg);
  }
  for (int r = 1; r < height_ - 1; ++r) {
    Put(r, 0, kVertical, fg, bg);
    Put(r, width_ - 1, kVertical, fg, bg);
  }
  Put(0, 0, 218, fg, bg);
  Put(0, width_ - 1, 191, fg, bg);
  Put(height_ - 1, 0, 192, fg, bg);
  Put(height_ - 1, width_ - 1, 217, fg, bg);
  if (!cp437Title.empty() && width_ > 4) {
    // Four columns stay free for the corners and the spaces around the title. In width 20 "Open"
    // has its spaces at columns 7 and 12 and its text from 8 to 11.
    std::string_view title = cp437Title.substr(0, static_cast<std::size_t>(width_ - 4));
    int start = (width_ - static_cast<int>(title.size()) - 2) / 2;
    Put(0, start, ' ', fg, bg);
    Text(0, start + 1, title, fg, bg);
    Put(0, start + 1 + static_cast<int>(title.size()), ' ', fg, bg);
  }
}

}  // namespace forms
