// Column widths: preferred widths when they fit, shortest ones when not even those fit, a
// share in between otherwise; requested percentages; columns added by a later portion.

#include <gtest/gtest.h>

#include "convert/table_widths.h"

namespace {

TEST(FitColumns, TableOfCases) {
  struct Case {
    const char* what;
    std::vector<ColumnMeasure> columns;
    std::vector<int> widths;
  };
  // A table of n columns spends 3n + 1 characters outside its cells' text, so 78 - 3 * 2 - 1 = 71
  // are left.
  const int w2 = CellRoom(78, 2);  // 71
  // For two columns of {10, 50} the shortest widths take 20 of 71; the other 51 meet a wish for 40
  // + 40, so each gets 10 + 40 * 51 / 80 = 35. Division rounds down: the unequal pair becomes 55
  // and 15, one short of the room.
  const std::vector<Case> cases = {
      {"short cells get their preferred widths", {{2, 2, 0}, {2, 2, 0}}, {2, 2}},
      {"preferred widths that fit", {{3, 10, 0}, {5, 20, 0}}, {10, 20}},
      {"not even the shortest fit: wider than the page", {{40, 60, 0}, {40, 60, 0}}, {40, 40}},
      {"in between: the rest shared by what each could use", {{10, 50, 0}, {10, 50, 0}}, {35, 35}},
      {"unequal shares", {{10, 100, 0}, {10, 20, 0}}, {10 + 90 * 51 / 100, 10 + 10 * 51 / 100}},
      {"an empty column is two wide", {{0, 0, 0}, {2, 2, 0}}, {2, 2}},
      {"fifty per cent is half the room, rounded down", {{1, 2, 0.5}, {2, 2, 0}}, {w2 / 2, 2}},
      {"a share above the whole room is the whole room", {{1, 2, 50.0}, {2, 2, 0}}, {w2, 2}},
      {"a word longer than a page-wide column is cut", {{100000, 100000, 0}, {2, 2, 0}}, {74, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitColumns(c.columns, w2, 74), c.widths) << c.what;
}

TEST(FitColumns, ManyColumnsGetTheirShortestWidths) {
  std::vector<ColumnMeasure> columns(30, ColumnMeasure{1, 5, 0});
  EXPECT_EQ(CellRoom(78, 30), -13);
  EXPECT_EQ(FitColumns(columns, CellRoom(78, 30), 74), std::vector<int>(30, 1));
  // 30 + 3 * 30 + 1 = 121, wider than the page.
  EXPECT_EQ(TableWidth(std::vector<int>(30, 1)), 121);
}

TEST(AddColumns, LaterColumnsTakeTheRoomLeftOrTheirShortestWidth) {
  std::vector<int> widths{10, 20};  // 37 wide
  // The list measures the old columns too, but their widths stay. The third finds 78 - 37 = 41
  // characters, enough for its preferred 8.
  AddColumns(widths, {{9, 9, 0}, {9, 9, 0}, {5, 8, 0}}, 78);
  EXPECT_EQ(widths, (std::vector<int>{10, 20, 8}));
  std::vector<int> full{35, 35};  // 77 wide
  // One character is left, so the new column takes its shortest 5 and the table grows to 85.
  AddColumns(full, {{1, 1, 0}, {1, 1, 0}, {5, 8, 0}}, 78);
  EXPECT_EQ(full, (std::vector<int>{35, 35, 5}));
  std::vector<int> same{4};
  AddColumns(same, {{9, 9, 0}}, 78);
  EXPECT_EQ(same, std::vector<int>{4});
}

}  // namespace
