#pragma once
// The main window's event handlers: its load event, the scroll bars, and the keys, mouse
// and wheel of the page area.

struct Browser;

// Connects the main window's events to the handlers below.
void ConnectMainWindow(Browser& b);
// Connects the commands of bookmarks, contents, printing, colours and storage directories.
void ConnectSettingsCommands(Browser& b);

void MainWindowLoad(Browser& b);
void ScrollBarChanged(Browser& b, bool vertical);

// Character keys of the page area (Esc exits; the key may be discarded by setting it to 0).
void PageKeyPress(Browser& b, int& keyAscii);
// Navigation keys of the page area, once per press.
void PageKeyUp(Browser& b, int keyCode, int shift);
// The mouse wheel over the page area scrolls three lines a step.
void PageWheel(Browser& b, int steps);

// The stockpile mode commands: 0 never, 1 ask, 2 always; the check mark follows. The mode
// reaches the configuration file with its next save.
void SetStockpileMode(Browser& b, int mode);

// The Open File command: the file chosen in the file open dialog is shown.
void OpenFileCommand(Browser& b);
// The Stockpile Permanently command: the page on screen is copied into the stockpile at once,
// whatever the stockpile mode, while the item carries its check mark.
void StockpileCommand(Browser& b);
// The Browse Intranet command: the listing of the current directory is shown.
void BrowseIntranetCommand(Browser& b);

// The Colors command: the colours dialog, then the page redrawn in the new colours.
void ColorsCommand(Browser& b);

// The About command: the program's name and version.
void ShowAbout(Browser& b);

// The Exit command: the user's temporary files are removed and the program ends.
[[noreturn]] void ExitCommand(Browser& b);
