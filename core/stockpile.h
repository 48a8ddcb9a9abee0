#pragma once
// The stockpile: permanent copies of converted pages in permDir, listed in the index
// QVPF.LST (core/stockpile_index.h) and shared by every user of the installation. A page is
// copied there by the Stockpile Permanently command or, by the stockpile mode, when the user
// leaves it; every later visit by any user shows the copy while it is current.
//
// Several users add copies at the same moment, so the index is changed only under its
// exclusive lock; a copy is written whole under a scratch name and checked before it gets
// its number, and a copy gets only the read access its source has.

#include <string>

struct Browser;

// Runs the stockpile step for the page on screen. `answer` is the caller's variable, set to
// 0 before the call; when the user is asked, it receives the button pressed (6 Yes, 7 No,
// 2 Cancel), and a caller abandons its command on 2. While mnuFPerm carries its check mark
// the page is copied at once, and what stands in the way is said; the automatic modes pass
// over a page that cannot be stockpiled without a word.
void StockpileCurrentPage(Browser& b, int& answer);

// Whether a page file is a stockpile copy (its name holds "QVPF.").
bool IsStockpileCopy(const std::string& pageFile);

// The stockpile's part of the page file lookup for a source path: the copy that the first
// record for the path names while it is current and a sound page file; "+" and the copy when
// it is missing, older than its source or damaged and this user may build it again; empty
// when the stockpile has no copy this user can use, so that a temporary page serves.
std::string LookUpStockpileCopy(Browser& b, const std::string& path);
