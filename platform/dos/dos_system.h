#pragma once
// The DOS services over the host file system: drives, the current drive and a current
// directory per drive, DOS paths resolved to host paths (case-insensitive, short-name
// aliases), attributes, time stamps, directories and the numbered file table.
// All paths and names here are CP437 strings; host paths are UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_time.h"
#include "platform/dos/drive_table.h"
#include "platform/dos/file_table.h"
#include "platform/dos/find.h"
#include "platform/dos/replace_file.h"

namespace dos {

class DosSystem {
 public:
  // `hostWorkingDirectory` (absolute, UTF-8) gives the current drive and directory.
  DosSystem(DriveTable drives, const std::string& hostWorkingDirectory);

  const DriveTable& Drives() const { return drives_; }
  // Whether a drive is mapped and its root is a directory that can be searched: what asking
  // for the first file of a bare drive ("C:" or "C:\") finds out. An empty drive is ready.
  bool DriveReady(char letter) const;

  // Current drive letter, upper case.
  char CurrentDrive() const { return currentDrive_; }
  // DeviceUnavailable for an unmapped drive, DiskNotReady when its root cannot be searched.
  Error ChangeDrive(char letter);
  // "C:\WORK", or "C:\" at a drive root.
  std::string CurrentDirectory() const;
  std::string CurrentDirectoryOf(char letter) const;
  // Changes the current directory of the path's drive (not the current drive); the names are
  // kept as the host spells them. PathNotFound unless the path names a directory.
  Error ChangeDirectory(const std::string& dosPath);

  // An absolute DOS path "X:\A\B" for any DOS path (relative ones against the current drive
  // and directory, "X:NAME" against the current directory of X; "." and ".." resolved, never
  // above the root; "/" taken as "\"; repeated separators collapsed; case kept as given).
  std::string FullPath(const std::string& dosPath) const;
  // The host path for a DOS path; nullopt when its drive is not mapped. Components are
  // resolved case-insensitively and through short-name aliases; a missing component keeps
  // its spelling so that files can be created.
  std::optional<std::string> HostPath(const std::string& dosPath) const;
  // The DOS path of an absolute host path; nullopt when no drive holds it.
  std::optional<std::string> DosPath(const std::string& hostPath) const;

  // A path as a Linux user types it: one that begins with "/" is a host absolute path and
  // comes back in its DOS form; any other text comes back as it is.
  std::string TypedPath(const std::string& typed) const;

  // Attribute word of a file or directory, -1 when it cannot be read.
  int GetAttributes(const std::string& dosPath) const;
  Error GetTimeStamp(const std::string& dosPath, DosTime& stamp) const;
  // The full last-write time (nanoseconds since 1970), for telling which of two files was
  // written last; an error when it cannot be read.
  Error GetModificationTime(const std::string& dosPath, std::int64_t& nanoseconds) const;
  // Whether the entries of a directory can be listed (the user may read and search it).
  bool DirectoryReadable(const std::string& dosPath) const;
  // Whether the path names an existing file (a directory is no file).
  bool FileExists(const std::string& dosPath) const;
  Error MakeDirectory(const std::string& dosPath);
  Error RemoveFile(const std::string& dosPath);
  // Gives a file a new name, replacing a file of that name (in one step: a reader sees the
  // old file or the new one, never a part).
  Error RenameFile(const std::string& fromDosPath, const std::string& toDosPath);
  // Deletes every plain file matching a wildcard pattern (hidden, system and read-only files
  // and directories stay, as DOS leaves them); returns how many were deleted.
  int DeleteMatching(const std::string& dosPattern);

  // Rewrites a file through a scratch file renamed over it, under its lock (replace_file.h);
  // a new file gets `newMode`.
  Error ReplaceFile(const std::string& dosPath, const Rewrite& rewrite, unsigned newMode);

  // Shared files of an installation (shared_files.h, locked_file.h):
  // a directory every user adds files to and nobody removes another's from (mode 01777);
  Error MakeSharedDirectory(const std::string& dosPath);
  // a shared file opened under its exclusive lock, made with exactly `newMode` if missing;
  Error OpenLocked(int number, const std::string& dosPath, unsigned newMode);
  // a new scratch file of the user's alone in a directory, and its DOS path;
  Error CreateScratch(int number, const std::string& dosDirectory, std::string& dosPath);
  // who besides its owner may read a file;
  Error GetReadAccess(const std::string& dosPath, ReadAccess& access) const;
  // a rename that never replaces a file (FileAlreadyExists);
  Error RenameNew(const std::string& fromDosPath, const std::string& toDosPath);
  // whether the user may create the file or put another file in its place.
  bool MayReplace(const std::string& dosPath) const;

  // Opens a DOS path on a file number of the file table.
  Error Open(int number, const std::string& dosPath, OpenMode mode);
  FileTable& Files() { return files_; }

 private:
  struct Resolution {
    std::string hostPath;
    std::vector<std::string> dosNames;  // the components as the host spells them, in CP437
  };
  // The drive letter and the components of the absolute form of a DOS path.
  char Split(const std::string& dosPath, std::vector<std::string>& components) const;
  std::optional<Resolution> Resolve(const std::string& dosPath) const;
  // The host path spelt exactly as the DOS path is given, there or not; nullopt when its
  // drive is not mapped.
  std::optional<std::string> AsGiven(const std::string& dosPath) const;

  DriveTable drives_;
  char currentDrive_ = 'C';
  std::string currentDirs_[26];  // per drive, "\WORK" form; empty at the drive root
  FileTable files_;
};

}  // namespace dos
