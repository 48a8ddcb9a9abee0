/*
 * Keeps printed text in a grid of cells so that it can be redrawn at will. Cls, Print and Paint
 * first call Fit, which brings the grid to the current inner size; At reads the grid as the last
 * Fit left it.
 */
#include "platform/forms/picture_box.h"

#include <algorithm>

namespace forms {

PictureBox::PictureBox(std::string boxName, int boxIndex) : Control(std::move(boxName), boxIndex) {}

// Keeps the part common to the old and new size and blanks the rest in the current colours. A box
// too small for its border counts as 0 cells.
void PictureBox::Fit() {
  int w = InnerWidth() > 0 ? InnerWidth() : 0;
  int h = InnerHeight() > 0 ? InnerHeight() : 0;
  if (w == cellsWidth_ && h == cellsHeight_) return;
  std::vector<Cell> resized(static_cast<std::size_t>(w * h),
                            Cell{' ', static_cast<std::uint8_t>(foreColor & 15),
                                 static_cast<std::uint8_t>(backColor & 15)});
  // The old rows are addressed with the old cellsWidth_, so the sizes may change only after this
  // copy.
  for (int r = 0; r < h && r < cellsHeight_; ++r)
    for (int c = 0; c < w && c < cellsWidth_; ++c) resized[r * w + c] = cells_[r * cellsWidth_ + c];
  cells_ = std::move(resized);
  cellsWidth_ = w;
  cellsHeight_ = h;
}

void PictureBox::Cls() {
  Fit();
  std::fill(cells_.begin(), cells_.end(),
            Cell{' ', static_cast<std::uint8_t>(foreColor & 15),
                 static_cast<std::uint8_t>(backColor & 15)});
  currentX_ = currentY_ = 0;
}

void PictureBox::Print(std::string_view cp437Text, bool endRow) {
  Fit();
  Cell cell{' ', static_cast<std::uint8_t>(foreColor & 15),
            static_cast<std::uint8_t>(backColor & 15)};
  for (unsigned char ch : cp437Text) {
    if (currentY_ < cellsHeight_ && currentX_ < cellsWidth_) {
      cell.ch = ch;
      cells_[currentY_ * cellsWidth_ + currentX_] = cell;
    }
    // The position advances even for clipped characters: "ABCDEFG" in a box 5 wide stores A to E
    // and leaves currentX_ at 7.
    ++currentX_;
  }
  if (endRow) {
    ++currentY_;
    currentX_ = 0;
  }
}

Cell PictureBox::At(int row, int col) const {
  if (row < 0 || col < 0 || row >= cellsHeight_ || col >= cellsWidth_)
    return Cell{' ', static_cast<std::uint8_t>(foreColor & 15),
                static_cast<std::uint8_t>(backColor & 15)};
  return cells_[row * cellsWidth_ + col];
}

void PictureBox::Paint(Canvas& canvas) {
  Fit();
  Canvas inner = canvas.Sub(InnerTop(), InnerLeft(), InnerHeight(), InnerWidth());
  for (int r = 0; r < cellsHeight_; ++r)
    inner.PutRow(r, 0, cells_.data() + r * cellsWidth_, cellsWidth_);
  if (border) canvas.Box(foreColor, backColor);
}

}  // namespace forms
