#pragma once
// File-system services the rest of the program builds on: whether a path names a
// directory, the entries of a directory that match a pattern, a file's DOS attributes, its
// last-write time stamp and the comparison of two stamps. They keep no state between calls.

#include <string>

#include "platform/dos/dos_time.h"
#include "platform/one_based.h"

struct Browser;

// Attribute masks of the two listings: directories (hidden ones included) and files of
// every kind.
inline constexpr int kDirectoryMask = 19;
inline constexpr int kFileMask = 39;

// 0 when the path names an existing directory or an accessible drive root ("C:", "C:\"),
// -99 otherwise (also for a path with a trailing backslash or naming a file).
int DirectoryExists(Browser& b, const std::string& path);

// Appends the names matching `pattern` to names(count + 1 ...) and raises count. With the
// directory bit in `mask`: the subdirectories without "." and "..", else the files that are
// not hidden. Names come in the order the search returns them.
void ListDirectoryEntries(Browser& b, int& count, const std::string& pattern,
                          OneBased<std::string>& names, int mask);

// The two lists of ListDirectoryEntries at once, from one directory search: the
// subdirectories (mask 19) and the files (mask 39) that match `pattern`, appended.
void ListDirectoriesAndFiles(Browser& b, const std::string& pattern,
                             OneBased<std::string>& directories, OneBased<std::string>& files);

// The DOS attribute word, -1 when it cannot be read.
int GetFileAttributes(Browser& b, const std::string& name);

// The file's last-write date and time (local, whole seconds). A file that cannot be opened
// is fatal: a message, then EndProgram.
void GetFileTimeStamp(Browser& b, const std::string& path, dos::DosTime& stamp);

// -1 when the second file was written at the same time as the first or later (full
// modification times, to the nanosecond), 0 when the first is newer or either time cannot
// be read: a page file is then built again rather than trusted.
int IsNotOlder(Browser& b, const std::string& first, const std::string& second);

// Whether a path may name a local file: it holds no colon but a drive's ("C:..."), so it is
// no URL such as http://host/page.htm or mailto:someone.
bool IsLocalPath(const std::string& path);

enum class FileSearch { Found, NotFound, Failed };

// Looks for a file by a directory search, as opening it will find it: Found sets `found` to
// the path with its last name spelt as the file system spells it (index.html for
// "Index.HTM"). Plain, read-only and hidden files count; directories and devices, pipes or
// sockets do not. Failed when the path cannot be searched at all: wildcards or a NUL byte
// in it, a drive that is not there, or a path that is not local (a URL) and names no file.
FileSearch SearchFile(Browser& b, const std::string& path, std::string& found);
