#pragma once
// The exclusive advisory lock on a shared file (QVPF.LST, QVDIR.CFG, a configuration) that
// its writers take turns under. Paths here are host paths.

#include <string>

#include "platform/dos/dos_error.h"

namespace dos {

// Opens the file a host path names for reading and writing and takes an exclusive advisory
// lock on it, waiting for other programs' locks; a missing file is created exclusively with
// exactly `newMode` (the umask narrows nothing), and `created` says so. When whoever held the
// lock before renamed another file over the name meanwhile, the lock is taken again on the
// file the name holds now, so the bytes under the lock are always the ones the name gives.
// A file the user may not write is refused (PermissionDenied), and so is anything but a
// plain file (PathFileAccessError). The lock goes with the descriptor.
Error OpenAndLock(const std::string& hostPath, unsigned newMode, int& fd, bool& created);

}  // namespace dos
