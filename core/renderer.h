#pragma once
// Drawing the page: the lines from the top line down into the page area, with the page's
// colour and link codes, the horizontal scroll position and the selected link.

struct Browser;

// Draws from page line `top` (0 is taken as 1, and the caller's variable is set to 1) at
// visible column `left`, then sets the scroll bars to them. A top line beyond the page's
// end draws nothing.
void RenderPage(Browser& b, int& left, int& top);

// Back is enabled unless the first history entry is shown, Ahead unless the last one is.
void UpdateHistoryMenus(Browser& b);

// The colour a «cN» code stands for under the user's settings.
int CodeColour(const Browser& b, int code);
