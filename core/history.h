#pragma once
// The history: the pages seen in this run, in order, with the position of the page on
// screen. An entry is a page position (its target, title, top line and selected link), so
// an anchor jump within a page makes an entry of its own.

#include <string>

struct Browser;

// Whether a page is on the screen: there is a current history entry. Before the first page
// (or after a first page that failed) the history is empty and the commands that work on
// the page on screen do nothing.
bool PageOnScreen(const Browser& b);

// Advances the position for a new page. The entry there starts clean (no title, top line 1,
// no link selected) even when it held a page Ahead: those are discarded only once the new
// page is shown.
void PushHistory(Browser& b);

// Keeps entries 1..count and forgets the ones after them.
void TruncateHistory(Browser& b, int count);

// What a command does before it replaces the page on screen: the stockpile step for the
// page, and its top line kept in its history entry (a followed link keeps the top line
// first, the other commands after the step). False when the user cancelled the step: the
// command is abandoned. With no page on screen there is nothing to keep.
enum class KeepTopLine { kAfterStockpile, kBeforeStockpile };
bool LeavePage(Browser& b, KeepTopLine when = KeepTopLine::kAfterStockpile);

// Makes the drive and directory of a history entry's target current, as navigation made
// them when the entry was first shown: a file's own directory, or the directory a listing
// request names.
void ChangeToEntryDirectory(Browser& b, const std::string& target);

// Shows history entry `target` at its stored top line with its selected link, scrolled
// fully left. An entry of the same file (another anchor of the page on screen) only moves;
// another file is loaded from its page file when that is current, else rebuilt by a history
// move of NavigateTo. A page file that cannot be loaded leaves the page on screen as it was.
void MoveInHistory(Browser& b, int& target);

// The Back, Ahead and Home commands. Back at the first entry and Ahead at the last play
// the error cue; Home goes to entry 1 without the stockpile step or keeping the top line.
void GoBack(Browser& b);
void GoAhead(Browser& b);
void GoHome(Browser& b);
