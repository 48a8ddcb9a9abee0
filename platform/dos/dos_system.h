#pragma once
// The DOS services over the host file system: drives, the current drive and a current
// directory per drive, DOS paths resolved to host paths (case-insensitive, short-name
// aliases), attributes, time stamps, directories and the numbered file table.
// All paths and names here are CP437 strings; host paths are UTF-8.

#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_time.h"
#include "platform/dos/drive_table.h"
#include "platform/dos/file_table.h"
#include "platform/dos/find.h"

namespace dos {

class DosSystem {
 public:
  // `hostWorkingDirectory` (absolute, UTF-8) gives the current drive and directory.
  DosSystem(DriveTable drives, const std::string& hostWorkingDirectory);

  const DriveTable& Drives() const { return drives_; }

  // Current drive letter, upper case.
  char CurrentDrive() const { return currentDrive_; }
  Error ChangeDrive(char letter);
  // "C:\WORK", or "C:\" at a drive root.
  std::string CurrentDirectory() const;
  std::string CurrentDirectoryOf(char letter) const;
  Error ChangeDirectory(const std::string& dosPath);

  // An absolute DOS path "X:\A\B" for any DOS path (relative ones against the current drive
  // and directory; "." and ".." resolved, never above the root; "/" taken as "\").
  std::string FullPath(const std::string& dosPath) const;
  // The host path for a DOS path; nullopt when its drive is not mapped. Components are
  // resolved case-insensitively and through short-name aliases; a missing component keeps
  // its spelling so that files can be created.
  std::optional<std::string> HostPath(const std::string& dosPath) const;
  // The DOS path of an absolute host path; nullopt when no drive holds it.
  std::optional<std::string> DosPath(const std::string& hostPath) const;

  // Attribute word of a file or directory, -1 when it cannot be read.
  int GetAttributes(const std::string& dosPath) const;
  Error GetTimeStamp(const std::string& dosPath, DosTime& stamp) const;
  bool FileExists(const std::string& dosPath) const;
  Error MakeDirectory(const std::string& dosPath);
  Error RemoveFile(const std::string& dosPath);
  // Deletes every file matching a wildcard pattern; returns how many were deleted.
  int DeleteMatching(const std::string& dosPattern);

  // Opens a DOS path on a file number of the file table.
  Error Open(int number, const std::string& dosPath, OpenMode mode);
  FileTable& Files() { return files_; }

 private:
  DriveTable drives_;
  char currentDrive_ = 'C';
  std::string currentDirs_[26];  // per drive, "\WORK" form relative to the drive root
  FileTable files_;
};

}  // namespace dos
