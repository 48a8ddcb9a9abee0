#pragma once
// The text screen the forms are drawn on: 80 x 25 cells, each a CP437 byte with a foreground
// and a background colour in DOS colour numbers (0 black, 1 blue, ... 15 bright white).
// The terminal backends show it; tests read it back as text and colours.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace forms {

struct Cell {
  unsigned char ch = ' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 25;

  Screen() { Clear(); }

  // Every cell a blank in grey on black.
  void Clear();
  // The part of the rectangle that lies on the screen.
  void Fill(int row, int col, int height, int width, Cell cell);

  // Cells outside the screen are neither written nor read (reads give a blank).
  void Put(int row, int col, Cell cell);
  // `count` cells side by side on one row from (row, col), the part on the screen.
  void PutRow(int row, int col, const Cell* cells, int count);
  // CP437 text from (row, col) on one row, clipped at the right edge.
  void Text(int row, int col, std::string_view cp437Text, int fg, int bg);
  Cell At(int row, int col) const;

  // A row as UTF-8, every byte shown as its glyph.
  std::string RowText(int row) const { return RowText(row, 0, kWidth); }
  // `count` cells of a row from `col` on, as UTF-8.
  std::string RowText(int row, int col, int count) const;
  // The whole screen as UTF-8, rows joined by "\n".
  std::string AllText() const;
  // A row's foreground or background colours, one hexadecimal digit per cell ("0".."f").
  std::string RowForeColors(int row) const;
  std::string RowBackColors(int row) const;

  bool operator==(const Screen&) const = default;

 private:
  static bool Inside(int row, int col) {
    return row >= 0 && row < kHeight && col >= 0 && col < kWidth;
  }
  std::array<Cell, kWidth * kHeight> cells_;
};

}  // namespace forms
