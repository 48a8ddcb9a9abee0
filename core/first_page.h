#pragma once
// The first page on the screen, and the steps of opening a page that start-up shares with
// the rest of the program: the first history entry and the next temporary page file.

#include <string>

struct Browser;

// Converts the first page into the first temporary page file and shows it as history
// entry 1. A page that cannot be converted leaves the page area and the history empty.
bool OpenFirstPage(Browser& b, const std::string& target);

// Makes the page being opened history entry 1, at its top line and with no link selected.
void MakeFirstHistoryEntry(Browser& b, const std::string& path);

// Allocates the next temporary page file for `path`; pageFile names it.
void NewTempPageFile(Browser& b, const std::string& path);

// Shows a page file as the page on screen, scrolled to its top left.
bool ShowPageFile(Browser& b, const std::string& dosPageFile);
