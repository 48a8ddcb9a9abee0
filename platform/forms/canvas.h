#pragma once
// A control's view of the screen: its own cell coordinates from (0, 0), clipped to its
// rectangle and to the rectangles of the containers it sits in.

#include <string_view>

#include "platform/forms/screen.h"

namespace forms {

class Canvas {
 public:
  // The rectangle at screen (row, col) of height x width, clipped to the screen.
  Canvas(Screen& screen, int row, int col, int height, int width);
  // A part of this canvas (coordinates relative to it), clipped to it.
  Canvas Sub(int row, int col, int height, int width) const;

  int Height() const { return height_; }
  int Width() const { return width_; }
  int ScreenRow() const { return row_; }
  int ScreenCol() const { return col_; }

  void Put(int row, int col, Cell cell);
  void Put(int row, int col, unsigned char ch, int fg, int bg) {
    Put(row, col, Cell{ch, Colour(fg), Colour(bg)});
  }
  // `count` cells side by side from (row, col): a row of retained output in one go.
  void PutRow(int row, int col, const Cell* cells, int count);
  void Text(int row, int col, std::string_view cp437Text, int fg, int bg);
  void Fill(int row, int col, int height, int width, Cell cell);
  void Fill(Cell cell) { Fill(0, 0, height_, width_, cell); }
  // A single-line box around the whole canvas, with an optional title centred in its top.
  void Box(int fg, int bg, std::string_view cp437Title = {});

 private:
  static std::uint8_t Colour(int colour) { return static_cast<std::uint8_t>(colour & 15); }
  bool Visible(int row, int col) const;

  Screen& screen_;
  int row_, col_, height_, width_;
  // Visible part in screen coordinates.
  int clipTop_, clipLeft_, clipBottom_, clipRight_;
};

}  // namespace forms
