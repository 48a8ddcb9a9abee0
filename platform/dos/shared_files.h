#pragma once
// Files that every user of an installation shares, such as the stockpile's copies: who
// besides its owner may read a file, giving a new file exactly that much and no more,
// putting a file in place under a name nobody has taken yet, and whether a user may put a
// file in place of another. Paths here are host paths.

#include <sys/types.h>

#include <string>

#include "platform/dos/dos_error.h"

namespace dos {

// Who besides its owner may read a file: its read bits for the group and for others (0044
// at most), each kept only while every directory above the file lets that class of users
// through; and the file's group, which the group bit refers to.
struct ReadAccess {
  unsigned bits = 0;
  gid_t group = 0;
  bool Shared() const { return bits != 0; }
};

Error ReadAccessOf(const std::string& hostPath, ReadAccess& access);

// Gives an open file the mode 0600 plus `access`'s bits, exactly (the umask narrows
// nothing), and `access`'s group where the group may read; a file that cannot take that
// group loses the group bit instead.
Error GrantReadAccess(int fd, const ReadAccess& access);

// Renames `from` to `to` unless a file of that name exists: FileAlreadyExists then, and
// `from` stays as it was. Two users who put a file in place under one name at the same
// moment cannot both succeed.
Error RenameNoReplace(const std::string& from, const std::string& to);

// Whether the user may create the file or put a new file in its place: the directory may be
// written, and where it has the sticky bit the file is missing or the user's own (or the
// directory's).
bool MayReplace(const std::string& hostPath);

// Gives a directory exactly `mode` (01777 for one that every user adds files to), whatever
// the umask made it.
Error SetDirectoryMode(const std::string& hostPath, unsigned mode);

}  // namespace dos
