#pragma once
// The numbered file table: files are opened on numbers 1..255 for input, output, append or
// binary access, read and written through their numbers, and closed one by one or all at
// once. Positions are 1-based (the first byte of a file is position 1). Text output ends
// lines with CR LF; line input accepts CR LF, LF or a lone CR. Writes are buffered; a file's
// buffer is flushed on close, seek, length, lock and unlock.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "platform/dos/dos_time.h"
#include "platform/dos/shared_files.h"

namespace dos {

// Tells one version of a file from another: a file replaced through a rename has another
// inode, one written again in place another time stamp (to the nanosecond) or length.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t length = -1;  // -1: unknown
  std::int64_t modifiedNs = 0;

  bool Known() const { return length >= 0; }
  bool operator==(const FileIdentity&) const = default;
};

enum class OpenMode {
  Input,   // read only; the file must exist
  Output,  // created or emptied
  Append,  // created if missing; writes go to the end
  // Read and write, created if missing; a file the user may not write is opened for
  // reading, and writes to it give PermissionDenied.
  Binary,
  BinaryRead,  // read only; the file must exist
};

class FileTable {
 public:
  static constexpr int kMaxFiles = 255;

  FileTable();
  ~FileTable();
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  // The lowest free file number, 0 when all are in use.
  int FreeFile() const;
  // `hostPath` is a host path (the DOS layer resolves DOS paths before calling this).
  // BadFileNumber outside 1..255, FileAlreadyOpen for a number in use, PathFileAccessError
  // for a directory, FileNotFound or PathNotFound for what is missing.
  Error Open(int number, const std::string& hostPath, OpenMode mode);
  // Opens a shared file for reading and writing under an exclusive advisory lock, waiting for
  // other programs' locks, as OpenAndLock (locked_file.h) does: a missing file is created
  // with exactly `newMode`, and a file replaced while this program waited is locked afresh.
  // The lock lasts until Unlock or Close.
  Error OpenLocked(int number, const std::string& hostPath, unsigned newMode);
  // Opens a new, empty file with a hidden name of its own in `hostDirectory` for binary
  // reading and writing, readable and writable by the user alone; `hostPath` receives its
  // name. It stays when it is closed: it is to be renamed into place or removed.
  Error CreateScratch(int number, const std::string& hostDirectory, std::string& hostPath);
  // Opens a new, empty file without a name in $TMPDIR (else /tmp) for binary reading and
  // writing: it vanishes when it is closed or the process ends, however it ends.
  // BadFileNumber and FileAlreadyOpen as for Open; the host's error when none can be made.
  Error OpenScratch(int number);
  // Flushes and closes; a write that failed, earlier or only now (a full disk), is reported
  // here. After a failed write a file takes no more writes. Closing a number that is not
  // open is no error.
  Error Close(int number);
  void CloseAll();
  bool IsOpen(int number) const;
  int OpenCount() const;
  // The host path file `number` was opened with: empty for a closed number or a scratch
  // file. Another reader of the same file (a thread of its own) opens it there.
  std::string HostPath(int number) const;

  std::int64_t Length(int number);
  // The position of the next byte to read or write, 1-based; 0 for a closed number.
  std::int64_t Position(int number) const;
  // BadRecordNumber for a position below 1; a position past the end is allowed.
  Error Seek(int number, std::int64_t position);
  bool AtEnd(int number);

  // Reads the next line without its line ending. At the end of the file: InputPastEnd.
  Error LineInput(int number, std::string& line);
  // Writes text, then CR LF when `endLine`.
  Error Print(int number, std::string_view text, bool endLine = true);
  // Binary write at the current position.
  Error Write(int number, std::string_view bytes);
  // Binary read of up to `count` bytes at the current position (fewer at the end).
  Error Read(int number, std::size_t count, std::string& bytes);
  // The same into `into`, which has room for `count` bytes; `got` tells how many came. What
  // the table's buffer does not hold is read straight from the file, in one host read where
  // the host allows, so a large read costs no copy through the buffer.
  Error Read(int number, std::size_t count, char* into, std::size_t& got);

  // From now on the file is read ahead on a thread of its own, for a reader that goes
  // through it from start to end (a read elsewhere restarts the reading ahead there). For
  // files opened only for reading: BadFileMode for others.
  Error ReadAhead(int number);

  // Cuts the file off at the current position, so that a shared file can be rewritten in
  // place under its lock instead of being emptied by Output before the lock is taken.
  Error Truncate(int number);

  // Advisory whole-file lock for a read-modify-write or append of a shared file; waits for
  // other processes' locks. `exclusive` false takes a shared (reading) lock.
  Error Lock(int number, bool exclusive = true);
  Error Unlock(int number);

  // Copies every byte of file `from`, from its first, to file `to` at its position (which
  // moves past them), and gives `to` the last-write time of `from`; `from`'s own position
  // stays. The copy is made by the host's kernel where it can.
  Error CopyWhole(int from, int to);

  // Gives an open file exactly the read access of `access` (shared_files.h).
  Error GrantReadAccess(int number, const ReadAccess& access);

  // Last-write time of an open file.
  Error TimeStamp(int number, DosTime& stamp);
  // Which version of a file is open.
  Error Identity(int number, FileIdentity& identity);

 private:
  struct OpenFile;
  OpenFile* Get(int number) const;
  // Puts an open descriptor on a free number, for binary reading and writing.
  void Adopt(int number, int fd);
  std::unique_ptr<OpenFile> files_[kMaxFiles + 1];
};

}  // namespace dos
