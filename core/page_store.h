#pragma once
// The page on screen: its page file stays open as file 1, only the trailer's tables are held
// in memory, and the lines are fetched in packs of 100 into a 125-line buffer.

struct Browser;

// Reads the trailer of `b.page.pageFile` into the page state and leaves the file open as
// file 1. A file that cannot be opened or whose trailer is missing or damaged is reported
// and changes nothing: the previous page stays (false is returned).
bool LoadPageFile(Browser& b);

// Makes sure the pack holding page line `line` is in the line buffer.
void LoadPack(Browser& b, int line);
