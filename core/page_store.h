#pragma once
// The page on screen: its page file stays open as file 1, only the trailer's tables are held
// in memory, and the lines are fetched in packs of 100 into a 125-line buffer.

#include <string>

struct Browser;

// Reads the trailer of `b.page.pageFile` into the page state and leaves the file open as
// file 1. A file that cannot be opened or whose trailer is missing or damaged is reported
// and changes nothing: the previous page stays (false is returned).
bool LoadPageFile(Browser& b);

// Whether a file is a page file that LoadPageFile would take: it can be opened and read,
// and its end marker and trailer are sound. Nothing is shown.
bool IsSoundPageFile(Browser& b, const std::string& path);

// Makes sure the pack holding page line `line` is in the line buffer.
void LoadPack(Browser& b, int line);
