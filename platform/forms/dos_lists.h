#pragma once
// What the drive, directory and file list boxes ask of the DOS layer.

#include <string>
#include <vector>

#include "platform/dos/dos_system.h"

namespace forms {

// The directory a DOS path names, spelt as the host spells it ("C:\DOCS\Reports"); relative
// paths count from the drive's current directory. Errors: DeviceUnavailable for a drive that
// is not mapped, DiskNotReady for a drive whose root cannot be read, PathNotFound otherwise.
// The current directories are left as they were.
dos::Error ResolveDirectory(dos::DosSystem& dos, const std::string& path, std::string& resolved);

// Names of the entries of a directory that a find with `mask` matches for one of the
// patterns (separated by ";"), sorted ignoring case, "." and ".." left out.
std::vector<std::string> ListNames(dos::DosSystem& dos, const std::string& directory,
                                   const std::string& patterns, int mask);

// "C:\DOCS" + "A.TXT" as "C:\DOCS\A.TXT" (no doubled "\" after a drive root).
std::string JoinPath(const std::string& directory, const std::string& name);

}  // namespace forms
