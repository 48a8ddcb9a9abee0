#pragma once
// Drawing the page: the lines from the top line down into the page area, with the page's
// colour and link codes, the horizontal scroll position and the selected link.

struct Browser;

// Draws from page line `top` at visible column `left`, then sets the scroll bars, topLine
// and leftColumn to them. A top line outside the page is brought into 1..pageLineCount
// (the caller's variable too), so what is drawn is always what the state says.
void RenderPage(Browser& b, int& left, int& top);

// Back is enabled unless the first history entry is shown, Ahead unless the last one is;
// with an empty history all three history commands are disabled.
void UpdateHistoryMenus(Browser& b);

// The colour a «cN» code stands for under the user's settings.
int CodeColour(const Browser& b, int code);
