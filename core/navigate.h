#pragma once
// Navigation: the one road by which every page reaches the screen (the start page, a link,
// the Open dialog, a bookmark, a contents entry, a directory listing, a history entry whose
// page file must be rebuilt). A target is a DOS path, optionally followed by "#" and an
// anchor and, after the file name, by a blank and parameters; a first byte of 128 or more
// ("╡") makes it a directory-listing request.

#include <string>

struct Browser;

// Resolves the target, finds or builds its page file, records it in the history, loads it
// and draws it; the page's directory becomes the current one. Called with navMode -98 it
// works for a history move: it lands on entry historyTarget and shows it at its stored top
// line with its selected link. A failure puts back the page on screen, the history (less
// any entries Ahead), the temporary page list and the current drive and directory. A
// "file:///" prefix is removed from the caller's variable.
void NavigateTo(Browser& b, std::string& target);

// Splits a target into path, anchor and parameters. "file:///C|/DOCS/A.HTM" loses its
// prefix and becomes C:/DOCS/A.HTM; "file:///home/u/a.html" is a host path and becomes its
// DOS form (both in the caller's target too). The anchor follows the "#" that StripAnchor
// cuts at. The parameters are what follows a blank after the first "." of the path, unless
// the whole path names an existing file or directory.
// path keeps its previous value when the target starts with "#".
void SplitTarget(Browser& b, std::string& target, std::string& path, std::string& anchor,
                 std::string& params);

// The page file for a target path: empty when a new temporary page file must be made,
// a path when that page file is current, "+" and a path when that file must be (re)built.
// A stockpile copy comes first (never for a listing), then the temporary page of this run.
std::string FindPageFile(Browser& b, const std::string& path);

// Whether two target paths (or two listing requests) name the same source: equal ignoring
// case, as DOS names are, and the same file or directory on the host, where names that
// differ only in case are different files.
bool SameSource(Browser& b, const std::string& one, const std::string& other);

// Allocates the next temporary page file for `path` (tempDir\qv$XX.n); pageFile and
// tempPageCurrent name it.
void NewTempPageFile(Browser& b, const std::string& path);

// Sets `result` to the first of Home.HTM, Index.HTM, Index~1.HTM in the directory `path`
// (the parent directory when it is empty), spelt as found; leaves it unchanged otherwise.
void FindDefaultPage(Browser& b, const std::string& path, std::string& result);

// Sets `result` to the file that a long or spaced name stands for under its DOS short name
// (blanks removed, cut to eight characters, or six and "~1"), spelt as found; leaves it
// unchanged when there is none.
void FindShortName(Browser& b, const std::string& path, std::string& result);

// Makes the drive and directory of a file path current (a path without a separator leaves
// the directory as it is).
void ChangeToFileDir(Browser& b, const std::string& path);

// The target without its "#" part. A "#" that belongs to the name of an existing file or
// directory ("a#b.txt", "C# Notes\a.htm") starts no anchor; SplitTarget reads it the same way.
std::string StripAnchor(Browser& b, const std::string& target);
