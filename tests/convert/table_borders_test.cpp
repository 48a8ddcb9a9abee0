// Border sets: blanks without a border, ASCII for pages in ISO 8859-2, box lines otherwise;
// border lines and row lines line up.

#include <gtest/gtest.h>

#include "convert/table_borders.h"
#include "platform/cp437.h"

namespace {

TEST(TableBorders, TheThreeSetsDrawTheSameGeometry) {
  struct Case {
    bool border;
    int charsetFlag;
    std::vector<std::string> lines;  // top, middle, bottom, a row line
  };
  const Case cases[] = {
      {false, 0, {"          ", "          ", "          ", "  ab   c  "}},
      {false, 2, {"          ", "          ", "          ", "  ab   c  "}},
      {true, 2, {"+----+---+", "+----+---+", "+----+---+", "| ab | c |"}},
      {true, 0, {"┌────┬───┐", "├────┼───┤", "└────┴───┘", "│ ab │ c │"}},
  };
  const std::vector<int> widths{2, 1};
  for (const Case& c : cases) {
    BorderSet set = ChooseBorders(c.border, c.charsetFlag);
    std::string row;
    RowLine line(set, row);
    line.Cell("ab", 2, 2);
    line.Cell("", 0, 1);
    row.back() = 'c';  // the empty cell was filled with a blank
    line.End();
    std::vector<std::string> shown{cp437::ToUtf8(BorderLine(set, BorderKind::kTop, widths)),
                                   cp437::ToUtf8(BorderLine(set, BorderKind::kMiddle, widths)),
                                   cp437::ToUtf8(BorderLine(set, BorderKind::kBottom, widths)),
                                   cp437::ToUtf8(row)};
    EXPECT_EQ(shown, c.lines) << c.border << " " << c.charsetFlag;
  }
}

TEST(TableBorders, CellsAreFilledToTheirWidth) {
  std::string row;
  RowLine line(ChooseBorders(true, 2), row);
  line.Cell(
      "\xAE"
      "c7\xAF"
      "ab\xAE"
      "c0\xAF",
      2, 4);
  line.End();
  EXPECT_EQ(row,
            "| \xAE"
            "c7\xAF"
            "ab\xAE"
            "c0\xAF   |");
}

}  // namespace
