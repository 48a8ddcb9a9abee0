#pragma once
// Keeping, listing, printing and moving what the user has: bookmarks, the history list, the
// table of contents built from a page's links, printing to the printer or a file, and the
// storage directories dialog. The commands that work on the page on screen do nothing but
// play the error cue when there is none.

#include <string>

struct Browser;

// The "Bookmark this page" command: the page on screen becomes the last item of the Pages
// menu, captioned with its title (control characters as blanks, more than 40 characters
// shortened to 40 and "...", an "&" shown as itself), and the user's configuration is saved. A save
// that fails keeps the bookmark for this run.
void AddBookmark(Browser& b);

// The "History" command: the titles of the history's pages in the selection window, the page
// on screen selected; OK (or a double click) shows the chosen entry as Back and Ahead do.
// With an empty history a message says so and the list does not open.
void ShowHistoryList(Browser& b);

// The "Make Table of Contents" command: after the questions for a page of more than 20 links
// and for replacing a table, every link of the page becomes an item of the Contents menu.
void MakeTableOfContents(Browser& b);
// The building step on its own, the questions answered: reads the page's lines, and when
// they hold links, replaces the Contents menu's items by them and enables the menu. False
// (and nothing changed) when the lines hold no link.
bool BuildTableOfContents(Browser& b);

// Print modes.
inline constexpr int kPrintToPrinter = 1;
inline constexpr int kPrintToFile = 2;

// Prints the page on screen without its codes, lines cut after every 250th character: to
// the print command (mode 1), or (mode 2) to a file the user names, `defaultName` proposed.
// An existing file is replaced only after the user agrees. The success cue plays only when
// every line arrived; otherwise the error cue and the mode's message.
void PrintPage(Browser& b, int mode, const std::string& defaultName);

// The file name Print to File proposes for a page: a listing's directory + "\LISTING.DOC";
// else the target without its "#" part (as StripAnchor reads it), the extension of its last
// component replaced by ".DOC" (appended when it has none), and ".DOC" appended once more
// when that would name the source itself.
std::string ProposedPrintName(Browser& b, const std::string& target);

// The menu commands "Print to LPT1" and "Print to File ...".
void PrintToPrinter(Browser& b);
void PrintToFile(Browser& b);

// Storage directory kinds.
inline constexpr int kTemporaryFiles = 1;
inline constexpr int kStockpileFiles = 2;
inline constexpr int kConfigurationFiles = 3;

// The three Location commands of the Setup menu: after a question, the user types the new
// directory (made absolute; wildcards refused; it must exist). It is used at once and
// recorded for every user in QVDIR.CFG. A new stockpile directory receives the stockpile
// index and the copies it lacks, and the index moves with it; a new configuration directory
// receives the user's file at once.
void ChangeStorageDirectory(Browser& b, int kind);
