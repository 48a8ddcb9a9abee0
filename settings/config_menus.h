#pragma once
// The parts of the user configuration that live in the main window's menus: the two print
// commands and the bookmarks of the Pages menu. The main window must exist before the
// configuration is loaded; without it (a browser with no windows) the menus are left out.

#include "settings/user_config_file.h"

struct Browser;

// Shows the print commands when the file asks for them and fills the bookmark items.
void ShowConfiguredMenus(Browser& b, const UserConfigFile& config);

// Takes the print commands' visibility and the bookmark captions from the menus.
void ReadConfiguredMenus(const Browser& b, UserConfigFile& config);
