#pragma once
// Rewriting a file that people keep (a configuration) so that no failure can leave it empty
// or half written: the new bytes go to a scratch file beside it, which is flushed to the disk
// and renamed over it, all under an exclusive advisory lock on the file, so two programs that
// rewrite it at once take turns and neither loses the other's change.

#include <functional>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"

namespace dos {

// Turns the bytes the file holds now (empty when it does not exist yet) into the bytes it is
// to hold; anything but None abandons the rewrite with that error.
using Rewrite = std::function<Error(const std::string& current, std::string& replacement)>;

// Rewrites the file at a host path. A file that exists keeps its permission bits; a new one
// gets `newMode`. A file the user may not write is refused (PermissionDenied) even where the
// directory would let it be replaced. On any failure the old file is left as it was (and a
// file that did not exist before is not left behind).
Error ReplaceHostFile(const std::string& hostPath, const Rewrite& rewrite, unsigned newMode);

// Writes the bytes into a new scratch file in the file's directory with the permission bits
// `mode`, flushed to the disk, and renames it over the file: whatever the name held (a
// symbolic link too) is replaced, never written through. The scratch file goes again when
// anything fails.
Error PutInPlace(const std::string& hostPath, std::string_view bytes, unsigned mode);

}  // namespace dos
