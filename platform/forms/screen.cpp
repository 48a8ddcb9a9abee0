/*
 * Holds the screen as one array, row after row, with cell (row, col) at row * kWidth + col. The
 * drawing methods clip to the screen first, so callers may pass positions partly or wholly outside
 * it, and the text and colour readers go through At, which gives a default cell there.
 */
#include "platform/forms/screen.h"

#include <algorithm>

#include "platform/cp437.h"

namespace forms {

void Screen::Clear() {
  cells_.fill(Cell{});
}

void Screen::Fill(int row, int col, int height, int width, Cell cell) {
  const int top = std::max(row, 0), bottom = std::min(row + height, kHeight);
  const int left = std::max(col, 0), right = std::min(col + width, kWidth);
  // A rectangle wholly beside the screen would hand std::fill a reversed range; rows need no such
  // test, as the loop simply does not run.
  if (left >= right) return;
  for (int r = top; r < bottom; ++r)
    std::fill(cells_.begin() + r * kWidth + left, cells_.begin() + r * kWidth + right, cell);
}

void Screen::Put(int row, int col, Cell cell) {
  if (Inside(row, col)) cells_[row * kWidth + col] = cell;
}

void Screen::PutRow(int row, int col, const Cell* cells, int count) {
  if (row < 0 || row >= kHeight) return;
  const int left = std::max(col, 0), right = std::min(col + count, kWidth);
  // The source is shifted by what was cut off at the left: col -2 with 5 cells copies cells 2 to 4
  // to columns 0 to 2.
  if (left < right)
    std::copy(cells + (left - col), cells + (right - col), cells_.begin() + row * kWidth + left);
}

void Screen::Text(int row, int col, std::string_view cp437Text, int fg, int bg) {
  // Read as unsigned char so that CP437 bytes from 128 up keep their value.
  for (unsigned char ch : cp437Text) {
    Put(row, col++,
        Cell{ch, static_cast<std::uint8_t>(fg & 15), static_cast<std::uint8_t>(bg & 15)});
  }
}

Cell Screen::At(int row, int col) const {
  return Inside(row, col) ? cells_[row * kWidth + col] : Cell{};
}

std::string Screen::RowText(int row, int col, int count) const {
  std::string bytes;
  // Columns off the screen add blanks, so the row has `count` glyphs wherever it starts.
  for (int c = col; c < col + count; ++c) bytes += static_cast<char>(At(row, c).ch);
  return cp437::ToUtf8(bytes);
}

std::string Screen::AllText() const {
  std::string text;
  for (int r = 0; r < kHeight; ++r) {
    if (r > 0) text += '\n';
    text += RowText(r);
  }
  return text;
}

namespace {
char HexDigit(int value) {
  return "0123456789abcdef"[value & 15];
}
}  // namespace

std::string Screen::RowForeColors(int row) const {
  std::string digits;
  for (int c = 0; c < kWidth; ++c) digits += HexDigit(At(row, c).fg);
  return digits;
}

std::string Screen::RowBackColors(int row) const {
  std::string digits;
  for (int c = 0; c < kWidth; ++c) digits += HexDigit(At(row, c).bg);
  return digits;
}

}  // namespace forms
