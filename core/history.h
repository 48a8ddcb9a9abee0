#pragma once
// The history: the pages seen in this run, in order, with the position of the page on
// screen. An entry is a page position (its target, title, top line and selected link), so
// an anchor jump within a page makes an entry of its own.

struct Browser;

// Advances the position for a new page. The entry there starts clean (no title, top line 1,
// no link selected) even when it held a page Ahead: those are discarded only once the new
// page is shown.
void PushHistory(Browser& b);

// Keeps entries 1..count and forgets the ones after them.
void TruncateHistory(Browser& b, int count);
