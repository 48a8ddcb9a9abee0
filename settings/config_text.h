#pragma once
// What the configuration files share: KEY=VALUE text files of CR LF lines, keys compared
// upper-cased, numbers read the way the run time reads them.

#include <functional>
#include <string>
#include <vector>

#include "platform/dos/dos_error.h"

struct Browser;

// Upper case of the ASCII letters only, as DOS compares names and keys.
std::string UpperAscii(std::string text);

// The value with CR, LF, NUL and the other control characters (below 32, and 127) turned
// into blanks, so that a value written into a line-based file stays on its own line.
std::string WithoutControls(std::string value);

// Reads a whole file under a shared lock, so a writer holding the exclusive lock is never
// seen half-way. None on success.
dos::Error ReadSharedBytes(Browser& b, const std::string& path, std::string& bytes);
// The same, split into lines (CR LF, a lone LF or a lone CR ends each).
dos::Error ReadSharedLines(Browser& b, const std::string& path, std::vector<std::string>& lines);

// Permission bits of a configuration file made anew: the user's own file is private, the
// installation's directory file is read by every user.
inline constexpr unsigned kPrivateFileMode = 0600;
inline constexpr unsigned kSharedFileMode = 0644;

// Rewrites a configuration file under its exclusive lock without ever emptying it in place:
// `change` gets the lines the file holds now (none when it is missing), read afresh under the
// lock, and leaves the lines it is to hold; they are written (CR LF endings) to a scratch file
// that is flushed and renamed over the file. On any failure the old file stays as it was.
// None on success. A new file gets `newMode`.
dos::Error RewriteLines(Browser& b, const std::string& path,
                        const std::function<void(std::vector<std::string>&)>& change,
                        unsigned newMode);

// RewriteLines with every line replaced by the given ones.
dos::Error ReplaceLines(Browser& b, const std::string& path, const std::vector<std::string>& lines,
                        unsigned newMode);

// The decimal number at the start of text (leading blanks skipped, reading stops at the
// first character that cannot continue the number, none gives 0), unrounded.
double ReadNumber(const std::string& text);

// ReadNumber rounded to the nearest integer, halves to the even neighbour, held within the
// range of int.
int RoundedNumber(const std::string& text);
