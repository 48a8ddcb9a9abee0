#pragma once
// A picture box: a rectangle of retained text output (the page area) and a container for
// other controls. Print writes at the current position and clips at the right edge; rows
// below the bottom are dropped.

#include <string_view>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class PictureBox : public Control {
 public:
  explicit PictureBox(std::string name, int index = 0);

  bool border = false;

  // Fills the box with blanks in the background colour; the position goes to the top left.
  void Cls();
  void SetForeColor(int colour) { foreColor = colour & 15; }
  // The colour Cls fills with and Print writes behind the text.
  void SetBackColor(int colour) { backColor = colour & 15; }
  // Prints CP437 text at the current position; with endRow the next print starts at the
  // left of the next row, otherwise it continues on the same row.
  void Print(std::string_view cp437Text, bool endRow);
  int CurrentX() const { return currentX_; }
  int CurrentY() const { return currentY_; }
  // What the box holds at a cell (a blank in the background colour when never printed).
  Cell At(int row, int col) const;

  void Paint(Canvas& canvas) override;
  int InnerTop() const override { return border ? 1 : 0; }
  int InnerLeft() const override { return border ? 1 : 0; }
  int InnerHeight() const override { return border ? height - 2 : height; }
  int InnerWidth() const override { return border ? width - 2 : width; }
  bool Focusable() const override { return Children().empty(); }
  // The page area reads Tab and Shift+Tab itself (to move between links).
  bool KeepsTab() const override { return true; }

 private:
  void Fit();

  std::vector<Cell> cells_;
  int cellsWidth_ = 0;
  int cellsHeight_ = 0;
  int currentX_ = 0;
  int currentY_ = 0;
};

}  // namespace forms
