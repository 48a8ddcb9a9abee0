#pragma once
// Files that only their owner may change: the scripts the launch loop runs and the browsing
// state it restores. They are written whole under a scratch name and renamed into place,
// created exclusively (a name or a symbolic link planted in advance is never followed), in
// a directory where no other user can swap them, and read back only while they are still
// the user's own. Paths here are host paths.

#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"

namespace host {

// Whether a directory keeps the user's files to the user: it is the user's own, or it has
// the sticky bit (others may add files there but not remove or rename the user's).
bool DirectoryIsPrivate(const std::string& directory);

// Writes `bytes` as directory/name with exactly the permissions `mode` (0600, 0700): first
// into a new scratch file beside it, then renamed over the name (dos::PutInPlace), so the
// name holds either its old content or the whole new one, and whatever stood there (a
// symbolic link too) is replaced rather than written through. PermissionDenied when the
// directory is not private.
dos::Error WritePrivateFile(const std::string& directory, const std::string& name,
                            std::string_view bytes, int mode);

// Removes a file if it is there; a symbolic link is removed, not followed. None when there
// was nothing to remove.
dos::Error RemoveFileIfPresent(const std::string& path);

// Reads a whole regular file owned by the user, not through a symbolic link. FileNotFound
// when it is missing, PermissionDenied when it is a link, not a plain file or another
// user's.
dos::Error ReadPrivateFile(const std::string& path, std::string& bytes);

// Whether the commands a file holds may be run: it must belong to the user (or to the
// administrator) and be writable by nobody else.
enum class FileTrust { kTrusted, kMissing, kOtherOwner, kWritableByOthers };
FileTrust TrustOfFile(const std::string& path);

}  // namespace host
