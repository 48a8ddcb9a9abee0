#pragma once
// The links of the page on screen: they are codes inside its lines («h12» starts link 12,
// «h0» ends it) and rows of the link table; the selected link is the number kept in the
// current history entry. Selecting by letter, by Tab and by the mouse, following a link and
// jumping to an anchor of the page.

#include <string>

struct Browser;

// Whether `number` names a link of the page on screen (1..hrefCount): a code with any other
// number in the page text is no link.
bool IsLinkNumber(const Browser& b, int number);

// The selected link of the page on screen, 0 when none is (or no page is shown).
int SelectedLink(const Browser& b);

// Selects the next link on the screen whose text starts with `letter` (upper case): after
// the selected link when it is on the screen, then from the top row round to it. The error
// cue when no link on the screen starts with the letter.
void SelectLinkByLetter(Browser& b, char letter);

// The line buffer index of screen row `row` (0-based) of the page area.
int RowToBufferIndex(const Browser& b, int row);

// The link at visible column `column` (1-based, the left column counted in) of screen row
// `row` (0-based): the last link code at or before the column, 0 after a link's end, beside
// the page's last line, or when there is none. A click beyond the end of a row finds the
// link its row ends in.
int LinkAtPosition(const Browser& b, int column, int row);

// Tab (forward) and Shift+Tab: selects the next or previous link, keeping the selection
// near the screen, and scrolls to it when it lies outside. A page without links says so.
void SelectLinkByTab(Browser& b, bool forward);

// Follows link `number`: the page's top line is kept and the stockpile step runs (Cancel
// stops here); then a "#name" target jumps within the page, any other is navigated to.
void FollowLink(Browser& b, int number);

// Shows the page on screen from the line of its anchor `name` (letter case ignored) in a
// new history entry after the current one (the entries Ahead are discarded). An anchor the
// page does not have plays the error cue and says "This link does not work.".
void JumpToAnchor(Browser& b, const std::string& name);
