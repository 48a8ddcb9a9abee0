#pragma once
// The main window's event handlers: its load event, the scroll bars, and the keys, mouse
// and wheel of the page area. With no page on screen (the history is empty), the commands
// that work on a page play the error cue and do nothing; those that open a page still work.

#include <string>

struct Browser;

// Connects the main window's events to the handlers below.
void ConnectMainWindow(Browser& b);
// Connects the commands of bookmarks, contents, printing, colours and storage directories.
void ConnectSettingsCommands(Browser& b);

void MainWindowLoad(Browser& b);
void ScrollBarChanged(Browser& b, bool vertical);

// Character keys of the page area: Enter follows the selected link, Esc exits, a printable
// character selects the next link on the screen starting with it (and is discarded).
void PageKeyPress(Browser& b, int& keyAscii);
// Navigation keys of the page area, once per press: Tab and Shift+Tab move the selection
// between links, the others scroll.
void PageKeyUp(Browser& b, int keyCode, int shift);
// The mouse wheel over the page area scrolls three lines a step.
void PageWheel(Browser& b, int steps);
// A mouse button released over the page area at cell (x, y): the right button goes Back,
// any other selects the link there (or clears the selection beside one) and follows it.
void PageMouseUp(Browser& b, int button, int shift, int x, int y);

// Shows another page by `target`, after the stockpile step and keeping the top line of the
// page left (nothing to keep with an empty history); a cancelled step changes nothing.
void ShowTarget(Browser& b, std::string target);

// Find Word(s) asks for the text and searches from the top line; Find Next searches for the
// last text again, or asks as Find does when there is none.
void FindCommand(Browser& b);
void FindNextCommand(Browser& b);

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
// The Help File command: the help page is shown, or a message says why it cannot be.
void HelpFileCommand(Browser& b);
// Shell to DOS: the screen goes to the user's shell until it exits, then comes back.
void ShellCommand(Browser& b);

// The Colors command: the colours dialog, then the page redrawn in the new colours.
void ColorsCommand(Browser& b);

// The About command: the program's name and version.
void ShowAbout(Browser& b);

// The Exit command: the stockpile step for the page on screen (the program ends whatever
// the answer), the user's temporary files are removed and the program ends.
[[noreturn]] void ExitCommand(Browser& b);
