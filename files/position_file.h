#pragma once
// The position file: the browsing state saved just before a launch and restored by the
// program the wrapper starts again. CP437 lines with CR LF endings: the page file on
// screen, the history position and its entries, the temporary page files. Numbers are
// written blank-framed (" 3 "); values have their control characters blanked, so that no
// title or target can add a line.

#include <string>

#include "core/browser.h"

// The browsing state as saved.
struct BrowsingState {
  std::string pageFile;
  HistoryState history;
  TempPageState tempPages;
};

// The position file's text for the current browsing state.
std::string PositionFileText(const Browser& b);

// Reads a position file's text. False when it is damaged: truncated (every line ends with
// CR LF), a line or an entry missing, a count or an index out of range (the current entry
// within 1 to the number of entries, every entry and every temporary page file present).
bool ReadPositionFile(const std::string& text, BrowsingState& state);
