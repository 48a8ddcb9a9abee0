#pragma once
// Searching the text of the page on screen: its lines are compared in upper case, codes
// included (a search for C1 finds a colour code «c1»).

struct Browser;

// Finds searchText in the lines after `start` down to the page's end, then from line 1 round
// to `start` itself, and shows the first line that holds it at the top of the screen,
// scrolled fully left. The error cue and "The text was not found" when no line holds it.
void SearchText(Browser& b, int start);
