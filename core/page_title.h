#pragma once
// The title of the page on screen is the main window's caption.

#include <string>

struct Browser;

std::string PageTitle(const Browser& b);
void SetPageTitle(Browser& b, const std::string& title);
