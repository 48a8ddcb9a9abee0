#pragma once
// Start-up settings and the end of the program: where the program lives, who the user is,
// the three storage directories (QVDIR.CFG), the user configuration file (qv-XX.cfg), the
// choice of the first page, the clean-up at exit and EndProgram.

#include <string>

#include "core/program_exit.h"

struct Browser;

// Sets programDir and programFileName from the running executable.
void FindProgramPath(Browser& b);

// Sets userInitials, startArg and (for the wrapper's marker) launchMode from the command
// tail, else from USER, else from the login screen. Ends the program when no initials come.
void LoginUser(Browser& b);

// Sets tempDir, permDir, configDir and stockpileIndexPath from QVDIR.CFG; at the first start
// of an installation creates TEMP, PERM and QVDIR.CFG. What it finds wrong (an invalid
// directory, a file it cannot write) is shown in message boxes unless `report` is false.
void ReadDirectoryConfig(Browser& b, bool report = true);

// Rewrites QVDIR.CFG from tempDir, permDir and configDir under an exclusive lock, through a
// scratch file renamed over it, so users starting at the same moment never read half a file.
// False when it cannot be written.
bool WriteDirectoryConfig(Browser& b);

// Records one storage directory (kind 1 tempDir, 2 permDir, 3 configDir) in QVDIR.CFG for
// every user: under the file's lock it is read afresh and only that key's lines change (one
// is added when there is none), so what other users wrote meanwhile, and entries that this
// run replaced by the program directory, stay as the file has them. False when it cannot be
// written.
bool RecordStorageDirectory(Browser& b, int kind);

// Deletes the user's temporary files tempDir\qv$XX.* (page files, launch batch, position),
// and this run's page files in a temporary directory the user has left since.
void RemoveLaunchFiles(Browser& b);

// Closes every file, leaves the windowed display, prints the closing banner on the console
// and ends the program by throwing ProgramExit: with exit code 0 at a normal end, with
// kFailureExitCode when a fatal error ("... Closing Quorvane.") or a refused start ends it.
[[noreturn]] void EndProgram(Browser& b, int exitCode = 0);
inline constexpr int kFailureExitCode = 1;

// The end when the terminal has gone (its input ended) without an Exit command: this run's
// temporary files go as at any end, once the user and the temporary directory are known.
// Returns kFailureExitCode, the program's exit code.
int EndWithoutTerminal(Browser& b);

// Reads the user's settings, bookmarks and applications, then replaces startArg by the
// first page to show (unless it is "[", the return from a launched application, which the
// caller restores). Ends the program when no first page can be chosen.
void LoadUserConfig(Browser& b, std::string& startArg);

// Rewrites the user's configuration file from the settings (under its lock, through a
// scratch file renamed over it), then plays the success cue. A file that cannot be written
// keeps what it held; the error cue and a message naming the file and the reason follow, and
// the settings stay in effect for this run. True when the file was written.
bool SaveUserConfig(Browser& b);

// The first-page choice: the start argument, startFile, the default pages of the current
// directory, then the file open dialog. Ends the program when that dialog is cancelled.
void ChooseFirstPage(Browser& b, std::string& startArg);

// Asks for a file name in an input box; warns when the file does not exist but still
// returns the answer. Empty when cancelled.
std::string AskForSettingFile(Browser& b, const std::string& title, const std::string& current,
                              const std::string& prompt);

// The Setup menu's "Start Up File" and "Help File" commands.
void SetupStartFile(Browser& b);
void SetupHelpFile(Browser& b);
