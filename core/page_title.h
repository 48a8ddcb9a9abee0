#pragma once
// The title of the page on screen lives in the page state; the main window's caption shows
// it wherever it is set.

#include <string>

struct Browser;

void SetPageTitle(Browser& b, const std::string& title);
