#pragma once
// The table layout: a table's text, from its "<TABLE" tag on, read in portions of a little
// over 8000 characters, its cells formatted by the line builder at their columns' widths,
// and the table written to the page file (file 1) row by row between border lines.

#include <cstdint>
#include <string>

struct Browser;
struct ConversionContext;

inline constexpr char kNestedTableMessage[] =
    "Nested tables are not supported! Some formatting or data may be lost.";

// Lays out the table whose text starts with its TABLE tag, reading further chunks of the
// source as it needs them; returns the text after the table's "</TABLE>" (empty when the
// source ended first). Pending page output must have been written to file 1.
std::string LayoutTable(ConversionContext& cx, std::string tableText);

// The table rows of the progress window: shown while a table is laid out.
void ShowTableProgress(Browser& b, bool visible);
void SetTableProgress(Browser& b, int permille);
// "Output bytes: " and the page file's length; with `redraw` the window is drawn at once.
void SetTableOutputBytes(Browser& b, std::int64_t bytes, bool redraw);
