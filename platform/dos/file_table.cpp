/*
 * Keeps open files under small numbers, each with a host descriptor, a read buffer, a write buffer
 * and one logical position that reading and writing share. Written bytes gather in Put and reach
 * the host in Flush; reads take bytes from the buffer that Fill loads at the position. Calls that
 * read, seek, measure, truncate, copy or lock flush first, so the host file already holds what was
 * written through that number. A failed write is remembered in the entry, stops further writes and
 * is reported by Close, which must run before an entry is dropped because only it closes the
 * descriptor.
 */
#include "platform/dos/file_table.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos/ahead_reader.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/host_path.h"
#include "platform/dos/locked_file.h"
#include "platform/host.h"

namespace dos {
namespace {

// Writes are gathered up to this size; reads fetch this much ahead, so paging through a page
// file in 4096-byte pieces costs one host read per sixteen pieces.
constexpr std::size_t kBufferSize = 64 * 1024;
// A whole file is copied in pieces of this size.
constexpr std::size_t kCopyPiece = 1 << 20;

// Copies from `in` at `read` to `out` at `written` until the end of `in`, moving both
// offsets, through a buffer.
Error CopyThroughBuffer(int in, off_t& read, int out, off_t& written) {
  std::string buffer(kCopyPiece, '\0');
  for (;;) {
    const ssize_t count = pread(in, buffer.data(), buffer.size(), read);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return count < 0 ? ErrorFromErrno(errno) : Error::None;
    // pwrite may take only part of a piece, so the loop goes on from `done`. `written` moves with
    // each part, but `read` moves only when the whole piece is out.
    for (ssize_t done = 0; done < count;) {
      const ssize_t put =
          pwrite(out, buffer.data() + done, static_cast<std::size_t>(count - done), written);
      if (put < 0 && errno == EINTR) continue;
      // A write that takes nothing and sets no error is reported as a full disk; trying again
      // could loop for ever.
      if (put <= 0) return put < 0 ? ErrorFromErrno(errno) : Error::DiskFull;
      done += put;
      written += put;
    }
    read += count;
  }
}

// The same in the host's kernel, where the file systems allow it.
Error CopyBytes(int in, off_t& read, int out, off_t& written) {
  for (;;) {
    // The call moves both offsets itself and leaves the descriptors' own offsets alone. A count
    // below the piece size is no end; only 0 is, so the loop asks again after each success.
    const ssize_t count = copy_file_range(in, &read, out, &written, kCopyPiece, 0);
    if (count == 0) return Error::None;
    if (count > 0 || errno == EINTR) continue;
    // These errors mean that this pair of files cannot be copied in the kernel, not that the data
    // is bad. The buffered copy takes over at the offsets reached so far, so nothing is copied
    // twice.
    if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)
      return CopyThroughBuffer(in, read, out, written);
    return ErrorFromErrno(errno);
  }
}

}  // namespace

// State of one open number. The two buffers never hold bytes at the same time: Put empties the
// read buffer, and the reading calls flush before they fill it. Destroying the struct does not
// close `fd`.
struct FileTable::OpenFile {
  int fd = -1;
  std::string hostPath;
  OpenMode mode = OpenMode::Input;
  bool canRead = false;
  bool canWrite = false;
  std::int64_t position = 0;  // 0-based here; the table reports it 1-based
  std::string readBuffer;     // bytes of the file from readStart on
  std::int64_t readStart = 0;
  std::string writeBuffer;  // bytes still to be written at writeStart
  std::int64_t writeStart = 0;
  bool readsAhead = false;
  std::unique_ptr<dos::AheadReader> ahead;  // started at the first read that needs it
  // The first write that failed: the file takes no more writes (they would leave a hole
  // where the lost bytes belong), and closing it reports the failure.
  Error writeFailure = Error::None;

  Error Flush();
  Error Fill();
  // Where `position` lies in the read buffer; npos when it lies outside.
  std::size_t BufferedAt() const;
  Error Put(std::string_view bytes);
};

// Sends the gathered bytes to the host and leaves the write buffer empty whether or not that
// worked. After a short write the rest follows on: if 60 of 100 bytes at offset 500 are taken, the
// next call writes 40 bytes at 560.
Error FileTable::OpenFile::Flush() {
  if (writeBuffer.empty()) return Error::None;
  Error result = Error::None;
  std::size_t done = 0;
  while (done < writeBuffer.size()) {
    const char* data = writeBuffer.data() + done;
    const std::size_t count = writeBuffer.size() - done;
    // An appending file writes at its end, wherever other users have moved that end to.
    const ssize_t written =
        mode == OpenMode::Append
            ? write(fd, data, count)
            : pwrite(fd, data, count,
                     static_cast<off_t>(writeStart + static_cast<std::int64_t>(done)));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      result = written < 0 ? ErrorFromErrno(errno) : Error::DiskFull;
      // Only the first failure is kept, as it is the one Close reports.
      if (writeFailure == Error::None) writeFailure = result;
      break;
    }
    done += static_cast<std::size_t>(written);
  }
  // Bytes that could not be written are dropped here too, so a later flush does not send them
  // again at an offset the file has moved past.
  writeBuffer.clear();
  // Other writers may have added to the file, so the position cannot be worked out from the bytes
  // written; it is read back from the host.
  if (mode == OpenMode::Append) {
    const off_t end = lseek(fd, 0, SEEK_END);
    if (end >= 0) position = end;
  }
  return result;
}

// Loads the read buffer with bytes from `position` on, without moving the position. Callers flush
// first and take an empty buffer without an error as the end of the file.
Error FileTable::OpenFile::Fill() {
  if (readsAhead) {
    // A read somewhere else starts the reading ahead afresh there.
    if (!ahead || ahead->NextOffset() != position)
      ahead = std::make_unique<dos::AheadReader>(fd, position, kBufferSize);
    AheadReader::Block block = ahead->Next();
    // The used buffer goes back to the reader before the new block takes its place, so its storage
    // can serve again.
    ahead->GiveBack(std::move(readBuffer));
    readBuffer = std::move(block.bytes);
    readStart = block.offset;
    return block.error != 0 ? ErrorFromErrno(block.error) : Error::None;
  }
  readBuffer.resize(kBufferSize);
  readStart = position;
  ssize_t got;
  do {
    got = pread(fd, readBuffer.data(), kBufferSize, static_cast<off_t>(position));
  } while (got < 0 && errno == EINTR);
  // On an error or at the end this leaves the buffer empty, so no filler bytes from the earlier
  // resize can pass for file content.
  readBuffer.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return got < 0 ? ErrorFromErrno(errno) : Error::None;
}

std::size_t FileTable::OpenFile::BufferedAt() const {
  // With readStart 65536 and 100 buffered bytes, position 65600 gives index 64, while 65636 is
  // already outside.
  if (position < readStart || position >= readStart + static_cast<std::int64_t>(readBuffer.size()))
    return std::string::npos;
  return static_cast<std::size_t>(position - readStart);
}

// Adds bytes at the position, gathering adjoining writes into one host write. A result of
// Error::None may therefore mean only that the bytes are buffered; a disk error can show up in a
// later call or at Close.
Error FileTable::OpenFile::Put(std::string_view bytes) {
  if (!canWrite) return mode == OpenMode::Binary ? Error::PermissionDenied : Error::BadFileMode;
  if (writeFailure != Error::None) return writeFailure;
  // The new bytes may overlap what was read ahead, so the read buffer can no longer be relied on.
  readBuffer.clear();
  // The write buffer covers one unbroken stretch. If it holds 100 bytes from offset 200, a write
  // at 300 joins it, but a write at 50 sends those out first and starts a new stretch.
  if (!writeBuffer.empty() &&
      writeStart + static_cast<std::int64_t>(writeBuffer.size()) != position) {
    Error error = Flush();
    if (error != Error::None) return error;
  }
  if (writeBuffer.empty()) writeStart = position;
  writeBuffer += bytes;
  position += static_cast<std::int64_t>(bytes.size());
  return writeBuffer.size() >= kBufferSize ? Flush() : Error::None;
}

FileTable::FileTable() = default;

FileTable::~FileTable() {
  CloseAll();
}

// The pointer belongs to the table and is valid until the number is closed. Numbers out of range
// and numbers not in use both give null.
FileTable::OpenFile* FileTable::Get(int number) const {
  if (number < 1 || number > kMaxFiles) return nullptr;
  return files_[number].get();
}

int FileTable::FreeFile() const {
  for (int number = 1; number <= kMaxFiles; ++number)
    if (!files_[number]) return number;
  // 0 is never a valid file number, so it can stand for a full table.
  return 0;
}

Error FileTable::Open(int number, const std::string& hostPath, OpenMode mode) {
  if (number < 1 || number > kMaxFiles) return Error::BadFileNumber;
  if (files_[number]) return Error::FileAlreadyOpen;
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::Input:
    case OpenMode::BinaryRead:
      // A pipe or a device never holds a reader up: it gives what it has, or nothing. (Regular
      // files read as ever.)
      flags |= O_RDONLY | O_NONBLOCK;
      break;
    case OpenMode::Output:
      flags |= O_WRONLY | O_CREAT | O_TRUNC;
      break;
    case OpenMode::Append:
      flags |= O_WRONLY | O_CREAT | O_APPEND;
      break;
    case OpenMode::Binary:
      flags |= O_RDWR | O_CREAT;
      break;
  }
  // The mode 0666 counts only when the file is created, and the process's umask takes bits away
  // from it.
  int fd = open(hostPath.c_str(), flags, 0666);
  bool readOnlyFallback = false;
  // Like the run time, binary access falls back to reading a file the user may not write.
  if (fd < 0 && mode == OpenMode::Binary && (errno == EACCES || errno == EROFS)) {
    fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    readOnlyFallback = fd >= 0;
  }
  if (fd < 0) return ErrorForPath(errno, hostPath);
  struct stat info {};
  // Opening a directory for reading succeeds on the host, so it has to be turned away here, and
  // the descriptor closed, before an entry exists to own it.
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(fd);
    return Error::PathFileAccessError;
  }
  auto file = std::make_unique<OpenFile>();
  file->fd = fd;
  file->hostPath = hostPath;
  file->mode = mode;
  file->canRead =
      mode == OpenMode::Input || mode == OpenMode::BinaryRead || mode == OpenMode::Binary;
  file->canWrite =
      (mode == OpenMode::Output || mode == OpenMode::Append || mode == OpenMode::Binary) &&
      !readOnlyFallback;
  // Appending starts at the present end, so Position reports size + 1: a file of 10 bytes starts
  // at 11.
  if (mode == OpenMode::Append) file->position = static_cast<std::int64_t>(info.st_size);
  files_[number] = std::move(file);
  return Error::None;
}

Error FileTable::OpenLocked(int number, const std::string& hostPath, unsigned newMode) {
  // The number is checked before the host is touched, so a bad or busy number creates no file and
  // takes no lock.
  if (number < 1 || number > kMaxFiles) return Error::BadFileNumber;
  if (files_[number]) return Error::FileAlreadyOpen;
  int fd = -1;
  bool created = false;
  Error error = OpenAndLock(hostPath, newMode, fd, created);
  if (error != Error::None) return error;
  Adopt(number, fd);
  return Error::None;
}

Error FileTable::CreateScratch(int number, const std::string& hostDirectory,
                               std::string& hostPath) {
  if (number < 1 || number > kMaxFiles) return Error::BadFileNumber;
  if (files_[number]) return Error::FileAlreadyOpen;
  std::string pattern = JoinHostPath(hostDirectory, ".qv-XXXXXX");
  // mkostemp replaces the X characters in `pattern` itself, so the string holds the real name only
  // after the call. `hostPath` is set only on success.
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return ErrorForPath(errno, pattern);
  hostPath = pattern;
  Adopt(number, fd);
  return Error::None;
}

// Takes over an open descriptor as a binary file for reading and writing, starting at offset 0.
// The caller must have checked that the number is valid and free. No host path is recorded, so
// HostPath gives an empty string for such a file.
void FileTable::Adopt(int number, int fd) {
  auto file = std::make_unique<OpenFile>();
  file->fd = fd;
  file->mode = OpenMode::Binary;
  file->canRead = true;
  file->canWrite = true;
  files_[number] = std::move(file);
}

Error FileTable::OpenScratch(int number) {
  if (number < 1 || number > kMaxFiles) return Error::BadFileNumber;
  if (files_[number]) return Error::FileAlreadyOpen;
  std::string dir = host::Variable("TMPDIR").value_or("");
  if (dir.empty()) dir = "/tmp";
  // O_TMPFILE makes a file with no name in the directory, which the host frees when its last
  // descriptor closes. Mode 0600 keeps it to its owner.
  int fd = open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // Not every file system makes unnamed files: a named one is removed at once instead.
  if (fd < 0) {
    std::string pattern = dir + "/qv-scratch-XXXXXX";
    fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return ErrorForPath(errno, pattern);
    // Once unlinked, the file lives on only through the open descriptor, just like an unnamed one.
    unlink(pattern.c_str());
  }
  Adopt(number, fd);
  return Error::None;
}

Error FileTable::Close(int number) {
  if (number < 1 || number > kMaxFiles) return Error::BadFileNumber;
  OpenFile* file = Get(number);
  // Closing a number that is not open is no error, as with the run time.
  if (file == nullptr) return Error::None;
  Error result = file->Flush();
  // An earlier flush may have failed and left the buffer empty, in which case the flush above
  // reports nothing. The remembered failure therefore takes precedence.
  if (file->writeFailure != Error::None) result = file->writeFailure;
  // The reader was given this descriptor, so it is let go before the close; afterwards the host
  // may hand the same number to another file.
  file->ahead.reset();
  // On Linux an interrupted close has already released the descriptor, so EINTR is neither
  // reported nor tried again.
  if (close(file->fd) != 0 && result == Error::None && errno != EINTR)
    result = ErrorFromErrno(errno);
  files_[number].reset();
  return result;
}

void FileTable::CloseAll() {
  for (int number = 1; number <= kMaxFiles; ++number)
    if (files_[number]) Close(number);
}

bool FileTable::IsOpen(int number) const {
  return Get(number) != nullptr;
}

std::string FileTable::HostPath(int number) const {
  const OpenFile* file = Get(number);
  return file ? file->hostPath : std::string();
}

int FileTable::OpenCount() const {
  return static_cast<int>(std::count_if(std::begin(files_), std::end(files_),
                                        [](const auto& file) { return file != nullptr; }));
}

std::int64_t FileTable::Length(int number) {
  OpenFile* file = Get(number);
  if (file == nullptr) return 0;
  // The size from the host leaves out bytes still in the write buffer. A failure here is not
  // returned but stays in the entry for Close.
  file->Flush();
  struct stat info {};
  return fstat(file->fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
}

std::int64_t FileTable::Position(int number) const {
  OpenFile* file = Get(number);
  return file == nullptr ? 0 : file->position + 1;
}

// Takes a 1-based position and moves there even when the flush fails. The read buffer is kept, as
// BufferedAt decides at the next read whether it still covers the place.
Error FileTable::Seek(int number, std::int64_t position) {
  OpenFile* file = Get(number);
  if (file == nullptr) return Error::BadFileNumber;
  if (position < 1) return Error::BadRecordNumber;
  Error error = file->Flush();
  file->position = position - 1;
  return error;
}

bool FileTable::AtEnd(int number) {
  OpenFile* file = Get(number);
  if (file == nullptr) return true;
  // A buffered byte at the position settles the question without asking the host for the size.
  if (file->BufferedAt() != std::string::npos) return false;
  return file->position >= Length(number);
}

// Reads up to a CR, an LF or a CR LF, which is consumed but not returned. From "AB\r\nC" at offset
// 0 it gives "AB" and leaves the position at 4. A last line without an ending is returned
// normally; InputPastEnd comes only when no byte was left to read.
Error FileTable::LineInput(int number, std::string& line) {
  line.clear();
  OpenFile* file = Get(number);
  if (file == nullptr) return Error::BadFileNumber;
  if (!file->canRead) return Error::BadFileMode;
  Error error = file->Flush();
  if (error != Error::None) return error;
  bool readAny = false;
  for (;;) {
    std::size_t at = file->BufferedAt();
    if (at == std::string::npos) {
      error = file->Fill();
      if (error != Error::None) return error;
      if (file->readBuffer.empty()) return readAny ? Error::None : Error::InputPastEnd;
      at = 0;
    }
    readAny = true;
    const std::string& buffer = file->readBuffer;
    const std::size_t end = buffer.find_first_of("\r\n", at);
    // The line runs past the buffer: its part is kept and the position moved to the buffer's end,
    // so the next round fills from there.
    if (end == std::string::npos) {
      line.append(buffer, at, std::string::npos);
      file->position += static_cast<std::int64_t>(buffer.size() - at);
      continue;
    }
    line.append(buffer, at, end - at);
    file->position += static_cast<std::int64_t>(end - at + 1);
    if (buffer[end] == '\r') {
      // The LF of a CR LF may lie in the next piece of the file.
      at = file->BufferedAt();
      if (at == std::string::npos) {
        error = file->Fill();
        if (error != Error::None) return error;
        at = file->readBuffer.empty() ? std::string::npos : 0;
      }
      // A lone CR also ends a line, so the byte after it is skipped only if it is an LF.
      if (at != std::string::npos && file->readBuffer[at] == '\n') ++file->position;
    }
    return Error::None;
  }
}

Error FileTable::Print(int number, std::string_view text, bool endLine) {
  OpenFile* file = Get(number);
  if (file == nullptr) return Error::BadFileNumber;
  Error error = file->Put(text);
  if (error == Error::None && endLine) error = file->Put("\r\n");
  return error;
}

Error FileTable::Write(int number, std::string_view bytes) {
  OpenFile* file = Get(number);
  if (file == nullptr) return Error::BadFileNumber;
  return file->Put(bytes);
}

// Gives fewer than `count` bytes, without an error, when the file ends first; callers tell by the
// size of `bytes`.
Error FileTable::Read(int number, std::size_t count, std::string& bytes) {
  bytes.clear();
  OpenFile* file = Get(number);
  if (file == nullptr) return Error::BadFileNumber;
  if (!file->canRead) return Error::BadFileMode;
  Error error = file->Flush();
  if (error != Error::None) return error;
  while (bytes.size() < count) {
    std::size_t at = file->BufferedAt();
    if (at == std::string::npos) {
      error = file->Fill();
      if (error != Error::None || file->readBuffer.empty()) return error;
      at = 0;
    }
    const std::size_t take = std::min(count - bytes.size(), file->readBuffer.size() - at);
    bytes.append(file->readBuffer, at, take);
    file->position += static_cast<std::int64_t>(take);
  }
  return Error::None;
}

// Takes what the read buffer holds and reads the rest straight into the caller's memory, which
// saves a copy. With 536 bytes left in the buffer, a request for 1000 takes those and reads 464
// from the host. `got` also counts the bytes delivered before an error.
Error FileTable::Read(int number, std::size_t count, char* into, std::size_t& got) {
  got = 0;
  OpenFile* file = Get(number);
  if (file == nullptr) return Error::BadFileNumber;
  if (!file->canRead) return Error::BadFileMode;
  Error error = file->Flush();
  if (error != Error::None) return error;
  if (std::size_t at = file->BufferedAt(); at != std::string::npos) {
    got = std::min(count, file->readBuffer.size() - at);
    std::copy_n(file->readBuffer.data() + at, got, into);
    file->position += static_cast<std::int64_t>(got);
  }
  // A file read ahead takes its bytes from the reading thread.
  if (file->readsAhead) {
    std::string rest;
    error = Read(number, count - got, rest);
    std::copy(rest.begin(), rest.end(), into + got);
    got += rest.size();
    return error;
  }
  while (got < count) {
    const ssize_t n = pread(file->fd, into + got, count - got, static_cast<off_t>(file->position));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ErrorFromErrno(errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    file->position += n;
  }
  return Error::None;
}

Error FileTable::ReadAhead(int number) {
  OpenFile* file = Get(number);
  if (file == nullptr) return Error::BadFileNumber;
  // Writable files are refused, so no write through this number can make blocks already fetched
  // out of date.
  if (!file->canRead || file->canWrite) return Error::BadFileMode;
  file->readsAhead = true;
  return Error::None;
}

// Makes the file end at the current position: after Seek to 101 it is 100 bytes long. A position
// past the end lengthens the file with zero bytes.
Error FileTable::Truncate(int number) {
  OpenFile* file = Get(number);
  if (file == nullptr) return Error::BadFileNumber;
  if (!file->canWrite)
    return file->mode == OpenMode::Binary ? Error::PermissionDenied : Error::BadFileMode;
  Error error = file->Flush();
  if (error != Error::None) return error;
  file->readBuffer.clear();
  if (ftruncate(file->fd, static_cast<off_t>(file->position)) != 0) return ErrorFromErrno(errno);
  return Error::None;
}

Error FileTable::Lock(int number, bool exclusive) {
  OpenFile* file = Get(number);
  if (file == nullptr) return Error::BadFileNumber;
  Error error = file->Flush();
  if (error != Error::None) return error;
  int result;
  do {
    // Waits until the lock is granted. flock locks are advisory: they hold back only programs that
    // also ask for one.
    result = flock(file->fd, exclusive ? LOCK_EX : LOCK_SH);
  } while (result != 0 && errno == EINTR);
  if (result != 0) return ErrorFromErrno(errno);
  // What the previous holder wrote must be read afresh.
  file->readBuffer.clear();
  if (file->mode == OpenMode::Append) {
    const off_t end = lseek(file->fd, 0, SEEK_END);
    if (end >= 0) file->position = end;
  }
  return Error::None;
}

Error FileTable::Unlock(int number) {
  OpenFile* file = Get(number);
  if (file == nullptr) return Error::BadFileNumber;
  // The next holder must find everything written under the lock.
  Error error = file->Flush();
  // The lock is released even when the flush failed, so that others are not kept waiting; the
  // flush error is the one returned.
  if (flock(file->fd, LOCK_UN) != 0 && error == Error::None) error = ErrorFromErrno(errno);
  return error;
}

// Copies the source from its first byte, whatever its position, and leaves that position alone.
// The bytes land at the target's position, which moves past them.
Error FileTable::CopyWhole(int from, int to) {
  OpenFile* in = Get(from);
  OpenFile* out = Get(to);
  if (in == nullptr || out == nullptr) return Error::BadFileNumber;
  if (!in->canRead) return Error::BadFileMode;
  if (!out->canWrite)
    return out->mode == OpenMode::Binary ? Error::PermissionDenied : Error::BadFileMode;
  Error error = in->Flush();
  if (error == Error::None) error = out->Flush();
  if (error != Error::None) return error;
  out->readBuffer.clear();
  off_t read = 0;
  off_t written = static_cast<off_t>(out->position);
  error = CopyBytes(in->fd, read, out->fd, written);
  out->position = static_cast<std::int64_t>(written);
  // The copy is as old as what it holds.
  struct stat info {};
  if (error == Error::None && fstat(in->fd, &info) != 0) error = ErrorFromErrno(errno);
  // The first entry is the access time, which is left as it is; the second is the modification
  // time, taken from the source.
  const struct timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
  if (error == Error::None && futimens(out->fd, times) != 0) error = ErrorFromErrno(errno);
  // A copy that broke off leaves a partial target, so it counts as a failed write: Put refuses
  // more bytes and Close reports the error.
  if (error != Error::None && out->writeFailure == Error::None) out->writeFailure = error;
  return error;
}

Error FileTable::GrantReadAccess(int number, const ReadAccess& access) {
  OpenFile* file = Get(number);
  if (file == nullptr) return Error::BadFileNumber;
  // The namespace is needed because this method's own name hides the free function.
  return dos::GrantReadAccess(file->fd, access);
}

Error FileTable::TimeStamp(int number, DosTime& stamp) {
  OpenFile* file = Get(number);
  if (file == nullptr) return Error::BadFileNumber;
  // Buffered bytes change the modification time once written, so they go out before it is read. If
  // that fails, the stamp is still filled in and the error returned.
  Error error = file->Flush();
  struct stat info {};
  if (fstat(file->fd, &info) != 0) return ErrorFromErrno(errno);
  stamp = LocalTimeOf(static_cast<std::int64_t>(info.st_mtime));
  return error;
}

Error FileTable::Identity(int number, FileIdentity& identity) {
  identity = FileIdentity();
  OpenFile* file = Get(number);
  if (file == nullptr) return Error::BadFileNumber;
  Error error = file->Flush();
  struct stat info {};
  if (fstat(file->fd, &info) != 0) return ErrorFromErrno(errno);
  identity.device = static_cast<std::uint64_t>(info.st_dev);
  identity.inode = static_cast<std::uint64_t>(info.st_ino);
  identity.length = static_cast<std::int64_t>(info.st_size);
  identity.modifiedNs =
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return error;
}

}  // namespace dos
