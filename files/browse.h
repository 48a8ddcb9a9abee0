#pragma once
// Local files as pages and as other programs' files (module BROWSE): the listing pages of
// drives and directories, the absolute path that navigation and the launch loop use, the
// applications and the launch loop.
//
// A file reached by navigation may belong to another program: ChooseApplication decides
// from its extension whether the browser shows it, starts it (a program or script, after
// asking), or lets the user pick a registered application. A launch writes a launch script
// and the browsing state (the position file), then ends the program with exit code 105;
// the wrapper script that the program wrote at its plain start runs the application and
// starts the program again with "[", and the browsing state is restored. One run per
// initials and temporary directory lives in the loop at a time; a lock held by the wrapper
// for the whole loop keeps others out.

#include <string>

#include "platform/dos/dos_error.h"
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

// --- applications ---

// What a launch runs: a registered application with the file's path as its one argument,
// or a program file itself with the words of the link's parameters.
struct LaunchRequest {
  std::string command;     // the application's command line as typed, or the program's path
  std::string parameters;  // the file's path, or the link's parameters
  int application = 0;     // the registered application chosen, 0 for a program started itself
};

// The extension of a path's last component after its last ".", upper-cased; cut to its
// first three characters when `cut` (.html counts as HTM). Empty without a ".".
std::string ExtensionOf(const std::string& path, bool cut = true);

// Whether an application's extension list names the extension (as a substring, ignoring
// case); an empty extension is served by any application with a non-empty list.
bool ServesExtension(const std::string& appExt, const std::string& ext);

// 0 show the file here; -1 launch (command and parameters set); -99 the user cancelled,
// the navigation is abandoned without a message. On entry launch.parameters holds the text
// after the file name in the navigation target. A program or script is only started after
// the user has confirmed its whole command line.
int ChooseApplication(Browser& b, const std::string& path, LaunchRequest& launch);

// Writes the launch script and the position file and ends the program with exit code 105.
// Returns only when no launch happens: true when the file is to be shown in the browser
// instead (no launch loop in this run, after saying so), false when the page stays (the
// launch could not be prepared, or the command is not to be trusted; the user was told).
bool LaunchApplication(Browser& b, const LaunchRequest& launch);

// --- the launch loop ---

// Joins the launch loop of the user's initials: takes (or, under the wrapper, shares) the
// loop's lock in the loop's directory, which is the temporary directory of the plain start
// for the whole loop. A run that finds another one holding it is refused with a message
// and ends. When the lock cannot be taken at all, the run goes on without the loop
// (launchMode -99), after saying so.
void JoinLaunchLoop(Browser& b);

// Writes the wrapper script and hands the process over to the command processor running
// it with the start argument (made absolute, unless it is "[" or empty). Returns only when
// that failed: the user was told, and the run goes on without the loop (launchMode -99).
void WriteWrapperBatch(Browser& b, const std::string& programPath, std::string startArg);

// Writes the position file from the browsing state.
dos::Error SaveBrowsingState(Browser& b);

// Reads and deletes the position file and sets the page file, the history and the
// temporary page files from it, then makes the current entry's directory current. False,
// with the state untouched, when there is no position file or it is damaged.
bool RestoreBrowsingState(Browser& b);

// Shows the restored page at its entry's top line with its link selected. A missing page
// file is rebuilt from its entry; a page that cannot be shown says so, and the first page
// is chosen as at a normal start.
void ResumeBrowsing(Browser& b);
