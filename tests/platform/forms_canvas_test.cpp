// Canvases clip what controls draw to their own rectangle, to their containers' and to the
// screen, for single cells, filled rectangles and whole rows of retained output alike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/canvas.h"

namespace forms {
namespace {

// Foreground 14 and background 1 travel with every letter, so a test can check that a clipped row
// keeps its colours as well as its text.
Cell Letter(char c) {
  return Cell{static_cast<unsigned char>(c), 14, 1};
}

// The screen rows 0..3, columns 0..9, as text.
std::vector<std::string> Corner(const Screen& screen) {
  std::vector<std::string> rows;
  for (int r = 0; r < 4; ++r) rows.push_back(screen.RowText(r, 0, 10));
  return rows;
}

TEST(Canvas, FillsAndRowsStayInsideEveryClip) {
  struct Case {
    // Printed when a case fails, since the loop runs all cases through one EXPECT_EQ.
    const char* what;
    void (*draw)(Canvas& inner);
    std::vector<std::string> corner;
  } cases[] = {
      {"a fill larger than the canvas",
       [](Canvas& c) { c.Fill(-1, -1, 9, 9, Letter('#')); },
       {"          ", " ###      ", " ###      ", "          "}},
      {"a fill from inside out",
       [](Canvas& c) { c.Fill(1, 1, 5, 5, Letter('#')); },
       {"          ", "          ", "  ##      ", "          "}},
      {"a row that starts left of the canvas",
       [](Canvas& c) {
         const Cell row[] = {Letter('a'), Letter('b'), Letter('c'), Letter('d'), Letter('e')};
         // The cells for columns -2 and -1 fall away, so a and b are lost and c lands in the
         // canvas's column 0, which is screen column 1.
         c.PutRow(0, -2, row, 5);
       },
       {"          ", " cde      ", "          ", "          "}},
      {"a row that runs past the canvas",
       [](Canvas& c) {
         const Cell row[] = {Letter('a'), Letter('b'), Letter('c'), Letter('d'), Letter('e')};
         c.PutRow(1, 1, row, 5);
       },
       {"          ", "          ", "  ab      ", "          "}},
      {"rows above and below the canvas",
       [](Canvas& c) {
         const Cell row[] = {Letter('a'), Letter('b')};
         c.PutRow(-1, 0, row, 2);
         // Row 2 is screen row 3, still inside the container, so here only the inner canvas's own
         // height keeps the cells out.
         c.PutRow(2, 0, row, 2);
       },
       {"          ", "          ", "          ", "          "}},
  };
  for (const Case& c : cases) {
    // A new screen for each case keeps one drawing from showing up in the next comparison.
    Screen screen;
    // A 6 x 4 container at (1, 1) clips a 3 x 2 canvas at its (0, 0).
    Canvas outer(screen, 1, 1, 4, 6);
    // The canvas covers screen rows 1 and 2, columns 1 to 3; nothing may appear elsewhere.
    Canvas inner = outer.Sub(0, 0, 2, 3);
    c.draw(inner);
    EXPECT_EQ(Corner(screen), c.corner) << c.what;
  }
}

TEST(Canvas, TheScreenEdgeClipsToo) {
  Screen screen;
  // Rows -1 to 1 and columns -2 to 1 leave only rows 0 and 1, columns 0 and 1 on the screen.
  Canvas offLeft(screen, -1, -2, 3, 4);
  offLeft.Fill(Letter('#'));
  const Cell row[] = {Letter('a'), Letter('b'), Letter('c'), Letter('d')};
  Canvas right(screen, 3, Screen::kWidth - 2, 1, 4);
  right.PutRow(0, 0, row, 4);
  EXPECT_EQ(Corner(screen),
            (std::vector<std::string>{"##        ", "##        ", "          ", "          "}));
  // The text starts one column left of the canvas, so the blank shows that a was not shifted; c
  // and d are past the edge.
  EXPECT_EQ(screen.RowText(3, Screen::kWidth - 3, 3), " ab");
  EXPECT_EQ(screen.At(3, Screen::kWidth - 1).fg, 14);
  EXPECT_EQ(screen.At(3, Screen::kWidth - 1).bg, 1);
}

}  // namespace
}  // namespace forms
