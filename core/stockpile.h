#pragma once
// The stockpile step: before a page on screen is replaced, it may be copied into the
// stockpile of permanent pages shared by every user of the installation.

struct Browser;

// Runs the stockpile step for the page on screen. `answer` is the caller's variable, set to
// 0 before the call; when the user is asked, it receives the button pressed (6 Yes, 7 No,
// 2 Cancel), and a caller abandons its command on 2.
void StockpileCurrentPage(Browser& b, int& answer);
