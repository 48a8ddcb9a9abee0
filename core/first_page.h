#pragma once
// Start-up: from the first call into the forms engine to the first page on the screen.

#include <functional>
#include <string>

struct Browser;
namespace forms {
class Terminal;
}

// Sets the three screen-wide colours of the menus and frames.
void SetScreenColours(Browser& b);

// Runs the start-up sequence up to the first page on the screen: the start directory, the
// login (on the plain console), the program's own place, the storage directories, the
// user's settings and the first page's choice, the main window and the first page.
// `startWindows` makes the terminal the windows are shown on; it is called once the plain
// console is no longer needed. May end the program (ProgramExit).
void StartUp(Browser& b, const std::function<forms::Terminal&()>& startWindows);

// Converts the first page into the first temporary page file and shows it as history
// entry 1. A page that cannot be converted leaves the page area and the history empty.
bool OpenFirstPage(Browser& b, const std::string& target);

// Makes the page being opened history entry 1, at its top line and with no link selected.
void MakeFirstHistoryEntry(Browser& b, const std::string& path);

// Allocates the next temporary page file for `path`; pageFile names it.
void NewTempPageFile(Browser& b, const std::string& path);

// Shows a page file as the page on screen, scrolled to its top left.
bool ShowPageFile(Browser& b, const std::string& dosPageFile);
