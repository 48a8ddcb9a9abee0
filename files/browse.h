#pragma once
// Local files as pages, and the full path of a file (module BROWSE): the listing pages of
// drives and directories, and the absolute path that navigation and the launch loop use.

#include <string>

#include "platform/dos/dos_time.h"
#include "platform/one_based.h"

struct Browser;

// The first character of a directory-listing request ("╡", byte 181); any byte of 128 or
// more in that place is taken as one.
inline constexpr char kListingRequest = '\xB5';

inline bool IsListingRequest(const std::string& target) {
  return !target.empty() && static_cast<unsigned char>(target[0]) >= 128;
}

// The full path of a file path against the current drive and directory: "\" or "/" first
// gets the current drive in front; "X:\..." stays as it is; "X:NAME" gets the current
// directory of drive X; anything else gets the current directory. "." and ".." stay.
std::string MakeAbsolutePath(Browser& b, const std::string& path);

// Writes the listing of the current directory as a page to file 1 (open for output and
// empty), which is closed at the end: a title line, the drives (at a root) or the parent
// directory, the subdirectories and the files as links, each HTML file with its title.
// An empty request is set to the listing request of the current directory.
void WriteListingPage(Browser& b, std::string& request);

// The time a listing was made, as its first line shows it: "05 Mar 1998 2:07:09 pm".
std::string ListingTime(const dos::DosTime& when);

// Sorts names in ascending order ignoring letter case (by byte value where they differ
// only in case), so that the names a Linux directory holds list alphabetically.
void SortNames(OneBased<std::string>& names);

// The title of an HTML file from its first 1024 bytes: its own name + " Inaccessible" when
// it cannot be read, "No Title" without a <TITLE>, "Invalid Title" without a </TITLE> after
// it; otherwise the text between them, line breaks and tabs dropped, blanks trimmed and
// character references replaced.
std::string ReadHtmlTitle(Browser& b, const std::string& fileName);
