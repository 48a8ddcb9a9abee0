// Fitting a table's columns into the page width.

#include "convert/table_widths.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

int CellRoom(int width, int columns) {
  // Each column costs its text plus three characters, and one more closes the line: 4 columns at
  // width 80 leave 67.
  return width - 3 * columns - 1;
}

std::vector<int> FitColumns(std::vector<ColumnMeasure> columns, int room, int widestWord) {
  std::int64_t shortestSum = 0;
  std::int64_t preferredSum = 0;
  for (ColumnMeasure& c : columns) {
    if (c.percentage > 0) {
      // A share above the whole room means the whole room.
      double share = std::min(c.percentage, 1.0);
      c.shortest = c.preferred = static_cast<int>(std::floor(room * share));
    }
    c.shortest = std::min({c.shortest, c.preferred, std::max(widestWord, 1)});
    c.preferred = std::max(c.preferred, 2);
    // Keeps shortest at 1 or more and, with preferred at least 2, never above it, even when the
    // room is negative.
    c.shortest = std::max(c.shortest, 1);
    shortestSum += c.shortest;
    preferredSum += c.preferred;
  }
  std::vector<int> widths;
  widths.reserve(columns.size());
  for (const ColumnMeasure& c : columns) {
    if (room >= preferredSum) {
      widths.push_back(c.preferred);
    } else if (room < shortestSum) {
      widths.push_back(c.shortest);
    } else {
      // Here shortestSum <= room < preferredSum, so the divisor is positive. Shortest 4 and 6,
      // preferred 10 and 20, room 20 give 7 and 13. Rounding down keeps the sum within the room.
      std::int64_t share = std::int64_t{c.preferred - c.shortest} * (room - shortestSum) /
                           (preferredSum - shortestSum);
      widths.push_back(c.shortest + static_cast<int>(share));
    }
  }
  return widths;
}

int TableWidth(const std::vector<int>& widths) {
  int sum = 0;
  for (int w : widths) sum += w;
  return sum + 3 * static_cast<int>(widths.size()) + 1;
}

void AddColumns(std::vector<int>& widths, const std::vector<ColumnMeasure>& measures, int width) {
  if (measures.size() <= widths.size()) return;
  std::vector<ColumnMeasure> added(measures.begin() + static_cast<long>(widths.size()),
                                   measures.end());
  // TableWidth already counts the closing bar, so added columns cost three each. A negative room
  // yields the shortest widths.
  const int room = width - TableWidth(widths) - 3 * static_cast<int>(added.size());
  for (int w : FitColumns(added, room, width - 4)) widths.push_back(w);
}
