#pragma once
// The title of the page on screen lives in the page state; the main window's caption and
// the current history entry show it wherever it is set.

#include <string>

struct Browser;

void SetPageTitle(Browser& b, const std::string& title);
