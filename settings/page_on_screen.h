#pragma once
// What the commands that read the page on screen share: whether there is one, its target,
// and its page lines read from the open page file.

#include <functional>
#include <string>

struct Browser;

// Whether a page is on the screen: a current history entry whose page file is open as file
// 1. When there is none the error cue plays, and the caller does nothing.
bool RequirePage(Browser& b);

// The target of the page on screen, historyFile(historyIndex).
const std::string& CurrentTarget(const Browser& b);

// Hands every page line of the page on screen to `visit`: the pageLineCount lines, which are
// counted because page text may itself hold a line that looks like the end marker, then any
// line before the end marker that follows them. File 1 is put back where it was.
void ForEachPageLine(Browser& b, const std::function<void(const std::string& line)>& visit);
