#pragma once
// What the configuration files share: KEY=VALUE text files of CR LF lines, keys compared
// upper-cased, numbers read the way the run time reads them.

#include <string>
#include <vector>

#include "platform/dos/dos_error.h"

struct Browser;

// Upper case of the ASCII letters only, as DOS compares names and keys.
std::string UpperAscii(std::string text);

// The value with CR, LF, NUL and the other control characters (below 32, and 127) turned
// into blanks, so that a value written into a line-based file stays on its own line.
std::string WithoutControls(std::string value);

// Reads every line of a text file under a shared lock, so a writer holding the exclusive
// lock is never seen half-way. None on success.
dos::Error ReadSharedLines(Browser& b, const std::string& path, std::vector<std::string>& lines);

// Replaces a file by the given lines (CR LF endings) while holding an exclusive lock on it.
dos::Error WriteLockedLines(Browser& b, const std::string& path,
                            const std::vector<std::string>& lines);

// The decimal number at the start of text (leading blanks skipped, reading stops at the
// first character that cannot continue the number, none gives 0), unrounded.
double ReadNumber(const std::string& text);

// ReadNumber rounded to the nearest integer, halves to the even neighbour, held within the
// range of int.
int RoundedNumber(const std::string& text);
