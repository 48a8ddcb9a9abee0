#pragma once
// The colours dialog "Setup Quorvane Colors": the ten text colours are picked from a list and
// seen at once on sample lines; "Save Color Settings" takes the samples into the settings,
// and leaving the dialog saves the user's configuration.

struct Browser;

// Shows the dialog modally until the user leaves it through Exit (Esc counts as Exit).
void ShowColorsDialog(Browser& b);

// The colour at a position of the colour list (0 for a position outside it), and the
// position of a colour (0, "Black", for 4 and 14, which links use, and for anything outside
// the 16 colours).
int ListIndexToColor(int position);
int ColorToListIndex(int color);
