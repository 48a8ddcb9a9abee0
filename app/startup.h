#pragma once
// Start-up: from the first call into the forms engine to the first page on the screen.

#include <functional>

struct Browser;
namespace forms {
class Terminal;
}

// Sets the three screen-wide colours of the menus and frames.
void SetScreenColours(Browser& b);

// Runs the start-up sequence up to the first page on the screen: the start directory, the
// login (on the plain console), the program's own place, the storage directories, the
// user's settings and the first page's choice, the main window and the first page, which
// navigation shows as history entry 1 (a first page that fails leaves the page area and
// the history empty). `startWindows` makes the terminal the windows are shown on; it is
// called once the plain console is no longer needed. May end the program (ProgramExit).
void StartUp(Browser& b, const std::function<forms::Terminal&()>& startWindows);
