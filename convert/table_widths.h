#pragma once
// Column widths of a table: each column's shortest and preferred width (or its requested
// share of the room) fitted into the room the page width leaves for cell text.

#include <vector>

#include "convert/table_scan.h"

// The room for cell text when `columns` columns stand between bars at `width`.
int CellRoom(int width, int columns);
// Widths for `columns` fitted into `room`: preferred widths when they fit, shortest ones
// when not even those fit (the table is wider than the page), else shared in between.
// No column is made wider than `widestWord` for a word: a longer word is cut in its cell.
std::vector<int> FitColumns(std::vector<ColumnMeasure> columns, int room, int widestWord);
// The table's width: the columns, their bars and blanks.
int TableWidth(const std::vector<int>& widths);
// Widths for columns that a later portion adds: they get the room the table leaves at
// `width`, and the table grows past the page when there is none.
void AddColumns(std::vector<int>& widths, const std::vector<ColumnMeasure>& measures, int width);
