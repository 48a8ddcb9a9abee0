#pragma once
// Start-up: from the first call into the forms engine to the first page on the screen.

#include <string>

struct Browser;

// Sets the three screen-wide colours of the menus and frames.
void SetScreenColours(Browser& b);

// Shows a page file as the page on screen, scrolled to its top left.
bool ShowPageFile(Browser& b, const std::string& dosPageFile);
