/*
 * Exercises the table of numbered DOS-style files against real files in a temporary directory. A
 * test opens a path under a number, reads or writes through that number, and then compares the
 * results with the bytes on disk. Positions count from 1, and the table buffers both reads and
 * writes, so many cases aim at buffer edges, at switching between reading and writing, and at the
 * moment when bytes reach the disk or an error shows. Locks are checked against a separate opening
 * of the same file and against a second process.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/dos/file_table.h"
#include "tests/support/test_support.h"

namespace {

using dos::Error;
using dos::FileTable;
using dos::OpenMode;
using testing_support::ReadFileBytes;
using testing_support::TempDir;

// Gives each test its own directory and an empty table. Members are destroyed in reverse order, so
// the table declared last goes before the directory that holds its files.
class FileTableTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_.Path() / name).string(); }

  // Every line of a file by line input, up to the end.
  std::vector<std::string> ReadLines(const std::string& bytes) {
    // Uses number 1 and closes it again, so a test can call this several times, but not while it
    // has number 1 open itself.
    dir_.Write("lines.txt", bytes);
    EXPECT_EQ(files_.Open(1, Path("lines.txt"), OpenMode::Input), Error::None);
    std::vector<std::string> lines;
    std::string line;
    Error error;
    while ((error = files_.LineInput(1, line)) == Error::None) lines.push_back(line);
    // The loop stops at any error, so this check keeps a read failure from passing as the end of
    // the file.
    EXPECT_EQ(error, Error::InputPastEnd);
    EXPECT_TRUE(files_.AtEnd(1));
    files_.Close(1);
    return lines;
  }

  TempDir dir_;
  FileTable files_;
};

using LineList = std::vector<std::string>;

TEST_F(FileTableTest, PrintEndsLinesWithCrLfAndAppendAddsAtTheEnd) {
  ASSERT_EQ(files_.Open(3, Path("out.txt"), OpenMode::Output), Error::None);
  EXPECT_EQ(files_.Print(3, "first"), Error::None);
  // With false no line end is written; the empty Print that follows supplies it, and the two calls
  // make one line.
  EXPECT_EQ(files_.Print(3, "no end", false), Error::None);
  EXPECT_EQ(files_.Print(3, ""), Error::None);
  EXPECT_EQ(files_.Close(3), Error::None);
  EXPECT_EQ(ReadFileBytes(Path("out.txt")), "first\r\nno end\r\n");

  ASSERT_EQ(files_.Open(3, Path("out.txt"), OpenMode::Append), Error::None);
  // The two lines take 7 and 8 bytes, so appending starts at position 16, one past the 15 bytes
  // present.
  EXPECT_EQ(files_.Position(3), 16);
  EXPECT_EQ(files_.Print(3, "more"), Error::None);
  EXPECT_EQ(files_.Close(3), Error::None);
  EXPECT_EQ(ReadFileBytes(Path("out.txt")), "first\r\nno end\r\nmore\r\n");

  // Append creates a file that does not exist, and CloseAll has to write out what is still
  // buffered, just as Close does.
  ASSERT_EQ(files_.Open(3, Path("new.txt"), OpenMode::Append), Error::None);
  files_.Print(3, "created");
  files_.CloseAll();
  EXPECT_EQ(ReadFileBytes(Path("new.txt")), "created\r\n");

  // Output empties an existing file.
  ASSERT_EQ(files_.Open(3, Path("out.txt"), OpenMode::Output), Error::None);
  EXPECT_EQ(files_.Close(3), Error::None);
  EXPECT_EQ(ReadFileBytes(Path("out.txt")), "");
}

TEST_F(FileTableTest, LineInputAcceptsEveryLineEnding) {
  EXPECT_EQ(ReadLines("a\r\nb\nc\rd"), (LineList{"a", "b", "c", "d"}));
  EXPECT_EQ(ReadLines("\r\n\r\n"), (LineList{"", ""}));
  // Only CR followed by LF is one line end. LF then CR makes two, and "\r\r\n" is a lone CR
  // followed by a CR LF, which also makes two.
  EXPECT_EQ(ReadLines("\n\r"), (LineList{"", ""}));
  // A line end at the very end of the file does not start another, empty line.
  EXPECT_EQ(ReadLines("x\r"), (LineList{"x"}));
  EXPECT_EQ(ReadLines("\r\r\n"), (LineList{"", ""}));
  EXPECT_EQ(ReadLines(""), LineList{});
  EXPECT_EQ(ReadLines("KEY=value with blanks  \r\n"), (LineList{"KEY=value with blanks  "}));
}

// The read-ahead buffer holds 64 KB: line endings and lines must survive its edges.
TEST_F(FileTableTest, LinesAcrossTheReadAheadBuffer) {
  const std::string edge(65535,
                         'a');  // its CR is the buffer's last byte, the LF the next one's first
  EXPECT_EQ(ReadLines(edge + "\r\nnext\r\n"), (LineList{edge, "next"}));
  // Longer than two buffers of 65536 bytes, so one line has to be put together from at least three
  // fills.
  const std::string longLine(150000, 'b');
  EXPECT_EQ(ReadLines("x\r\n" + longLine + "\r\ny"), (LineList{"x", longLine, "y"}));
}

TEST_F(FileTableTest, BinaryReadsInPiecesAndSeeksOneBased) {
  std::string bytes;
  for (int i = 0; i < 10000; ++i) bytes += static_cast<char>(i * 7 % 256);
  dir_.Write("page.bin", bytes);
  ASSERT_EQ(files_.Open(1, Path("page.bin"), OpenMode::BinaryRead), Error::None);
  EXPECT_EQ(files_.Length(1), 10000);
  EXPECT_EQ(files_.Position(1), 1);

  std::string all, piece;
  std::vector<std::size_t> sizes;
  // Reading at the end is no error for binary reads: it gives an empty piece with Error::None, and
  // that ends the loop. The sizes add up as 4096 + 4096 + 1808 = 10000.
  do {
    ASSERT_EQ(files_.Read(1, 4096, piece), Error::None);
    sizes.push_back(piece.size());
    all += piece;
  } while (!piece.empty());
  EXPECT_EQ(sizes, (std::vector<std::size_t>{4096, 4096, 1808, 0}));
  EXPECT_EQ(all, bytes);
  EXPECT_TRUE(files_.AtEnd(1));

  ASSERT_EQ(files_.Seek(1, 5000), Error::None);
  EXPECT_EQ(files_.Position(1), 5000);
  EXPECT_FALSE(files_.AtEnd(1));
  ASSERT_EQ(files_.Read(1, 4096, piece), Error::None);
  // Position 5000 is offset 4999 in the string, and reading 4096 bytes from there leaves the
  // position at 9096.
  EXPECT_EQ(piece, bytes.substr(4999, 4096));
  EXPECT_EQ(files_.Position(1), 9096);

  ASSERT_EQ(files_.Seek(1, 1), Error::None);
  ASSERT_EQ(files_.Read(1, 3, piece), Error::None);
  EXPECT_EQ(piece, bytes.substr(0, 3));
  EXPECT_EQ(files_.Seek(1, 0), Error::BadRecordNumber);
  // Seeking past the end is allowed, and a read there gives nothing. Position 0 is refused because
  // the first byte is 1.
  ASSERT_EQ(files_.Seek(1, 20001), Error::None);
  ASSERT_EQ(files_.Read(1, 10, piece), Error::None);
  EXPECT_EQ(piece, "");
}

// A read into the caller's memory takes what the table's buffer holds, then the rest
// straight from the file, and stops at the end.
TEST_F(FileTableTest, BinaryReadsIntoTheCallersMemory) {
  std::string bytes;
  for (int i = 0; i < 300000; ++i) bytes += static_cast<char>(i * 13 % 256);
  dir_.Write("big.bin", bytes);
  // The same reads run with and without reading ahead, and both ways must give equal bytes and
  // positions.
  for (bool readsAhead : {false, true}) {
    ASSERT_EQ(files_.Open(1, Path("big.bin"), OpenMode::BinaryRead), Error::None);
    if (readsAhead) {
      ASSERT_EQ(files_.ReadAhead(1), Error::None);
    }
    std::string piece;
    ASSERT_EQ(files_.Read(1, 10, piece), Error::None);  // the buffer now holds what follows
    std::vector<char> into(200000);
    std::size_t got = 0;
    ASSERT_EQ(files_.Read(1, into.size(), into.data(), got), Error::None);
    ASSERT_EQ(got, into.size());
    EXPECT_EQ(std::string(into.data(), got), bytes.substr(10, got)) << readsAhead;
    // 10 and 200000 bytes have been read, so the next one is number 200011.
    EXPECT_EQ(files_.Position(1), 200011);
    ASSERT_EQ(files_.Read(1, into.size(), into.data(), got), Error::None);
    EXPECT_EQ(got, 300000u - 200010u) << "fewer at the end";
    EXPECT_EQ(std::string(into.data(), got), bytes.substr(200010)) << readsAhead;
    ASSERT_EQ(files_.Read(1, into.size(), into.data(), got), Error::None);
    EXPECT_EQ(got, 0u);
    files_.Close(1);
  }
  // Number 1 is closed by now. The count starts at 7 to show that a failed read sets it to 0 and
  // does not leave the old value.
  std::size_t got = 7;
  char byte = 0;
  EXPECT_EQ(files_.Read(1, 1, &byte, got), Error::BadFileNumber);
  EXPECT_EQ(got, 0u);
}

TEST_F(FileTableTest, ReadingAheadGivesTheSameBytesWhereverTheReadsGo) {
  // Many more blocks than may wait at once, and an end inside a block.
  std::string bytes;
  // The pattern repeats every 251 bytes, which does not divide 65536, so a 64 KB block that is
  // skipped, repeated or swapped with its neighbour changes the result.
  for (int i = 0; i < 700001; ++i) bytes += static_cast<char>(i * 31 % 251);
  dir_.Write("big.bin", bytes);
  ASSERT_EQ(files_.Open(2, Path("big.bin"), OpenMode::BinaryRead), Error::None);
  ASSERT_EQ(files_.ReadAhead(2), Error::None);
  std::string all, piece;
  // The sizes mix reads far below 64 KB with one of exactly 65536 bytes and one of two such blocks
  // plus a byte, so reads start and end at changing places within the blocks.
  const std::size_t sizes[] = {4096, 1, 70000, 65536, 3, 131073};
  for (int k = 0; !files_.AtEnd(2); ++k) {
    ASSERT_EQ(files_.Read(2, sizes[k % 6], piece), Error::None);
    all += piece;
  }
  EXPECT_EQ(all, bytes);
  ASSERT_EQ(files_.Read(2, 10, piece), Error::None);
  EXPECT_EQ(piece, "");

  // A seek back, or past the blocks read ahead, reads there.
  for (std::int64_t position : {1, 400000, 200000, 699990}) {
    ASSERT_EQ(files_.Seek(2, position), Error::None);
    ASSERT_EQ(files_.Read(2, 100, piece), Error::None);
    // The last position leaves only 12 of the 700001 bytes, and substr is cut short at the end in
    // the same way as the read.
    EXPECT_EQ(piece, bytes.substr(static_cast<std::size_t>(position - 1), 100));
  }
  // Closing while blocks are read ahead.
  ASSERT_EQ(files_.Seek(2, 1), Error::None);
  // One byte is taken so that reading has started again after the seek, with nearly the whole file
  // still unread at the close.
  ASSERT_EQ(files_.Read(2, 1, piece), Error::None);
  EXPECT_EQ(files_.Close(2), Error::None);

  // Line input through the reading ahead.
  dir_.Write("lines.txt", std::string(100000, 'x') + "\r\n" + std::string(200000, 'y') + "\ny");
  ASSERT_EQ(files_.Open(2, Path("lines.txt"), OpenMode::Input), Error::None);
  ASSERT_EQ(files_.ReadAhead(2), Error::None);
  std::string line;
  ASSERT_EQ(files_.LineInput(2, line), Error::None);
  EXPECT_EQ(line, std::string(100000, 'x'));
  ASSERT_EQ(files_.LineInput(2, line), Error::None);
  EXPECT_EQ(line, std::string(200000, 'y'));
  ASSERT_EQ(files_.LineInput(2, line), Error::None);
  EXPECT_EQ(line, "y");
  EXPECT_EQ(files_.LineInput(2, line), Error::InputPastEnd);

  // Only files opened for reading alone are read ahead.
  EXPECT_EQ(files_.ReadAhead(5), Error::BadFileNumber);
  // Binary allows writing as well, and blocks fetched in advance could then be out of date, so
  // ReadAhead is refused with BadFileMode.
  ASSERT_EQ(files_.Open(3, Path("big.bin"), OpenMode::Binary), Error::None);
  EXPECT_EQ(files_.ReadAhead(3), Error::BadFileMode);
}

TEST_F(FileTableTest, BinaryWritesAreSeenByReadsLengthAndOtherReaders) {
  dir_.Write("data.bin", "0123456789");
  ASSERT_EQ(files_.Open(2, Path("data.bin"), OpenMode::Binary), Error::None);
  std::string piece;
  // Only 4 bytes are asked for, but the buffer may hold more. The write must go to the caller's
  // position 5, not to wherever the system's file offset has got to.
  ASSERT_EQ(files_.Read(2, 4, piece), Error::None);
  EXPECT_EQ(files_.Write(2, "ab"), Error::None);  // at position 5, over a buffered read
  EXPECT_EQ(files_.Position(2), 7);
  ASSERT_EQ(files_.Seek(2, 1), Error::None);
  ASSERT_EQ(files_.Read(2, 100, piece), Error::None);
  EXPECT_EQ(piece, "0123ab6789");

  ASSERT_EQ(files_.Seek(2, 11), Error::None);
  // Position 11 is one past the ten bytes, so this write extends the file to 13.
  EXPECT_EQ(files_.Write(2, "XYZ"), Error::None);
  EXPECT_EQ(files_.Length(2), 13);
  // Number 2 is still open here, so the bytes must already have reached the disk and not just the
  // table's buffer.
  EXPECT_EQ(ReadFileBytes(Path("data.bin")), "0123ab6789XYZ");

  // Large writes go through the buffer in full.
  std::string big;
  for (int i = 0; i < 200000; ++i) big += static_cast<char>('a' + i % 26);
  ASSERT_EQ(files_.Seek(2, 1), Error::None);
  // Pieces of 999 bytes do not line up with a 64 KB buffer, so some writes cross its edge; the
  // last piece has 200 bytes.
  for (std::size_t at = 0; at < big.size(); at += 999)
    ASSERT_EQ(files_.Write(2, big.substr(at, 999)), Error::None);
  EXPECT_EQ(files_.Close(2), Error::None);
  EXPECT_EQ(ReadFileBytes(Path("data.bin")), big);
}

TEST_F(FileTableTest, RewriteInPlaceUnderTheLock) {
  dir_.Write("QVDIR.CFG", "TEMPDIR=C:\\A LONG OLD VALUE\r\nPERMDIR=C:\\P\r\n");
  ASSERT_EQ(files_.Open(1, Path("QVDIR.CFG"), OpenMode::Binary), Error::None);
  ASSERT_EQ(files_.Lock(1), Error::None);
  EXPECT_EQ(files_.Print(1, "TEMPDIR=C:\\T"), Error::None);
  // Cuts the file at the current position, just after the new line. The new text is shorter than
  // the old, so without this the tail of the old value and the PERMDIR line would remain.
  EXPECT_EQ(files_.Truncate(1), Error::None);
  EXPECT_EQ(files_.Length(1), 14);
  EXPECT_EQ(files_.Unlock(1), Error::None);
  // Compared before the Close: what was written under the lock must be on disk once Unlock
  // returns.
  EXPECT_EQ(ReadFileBytes(Path("QVDIR.CFG")), "TEMPDIR=C:\\T\r\n");
  files_.Close(1);
  ASSERT_EQ(files_.Open(1, Path("QVDIR.CFG"), OpenMode::Input), Error::None);
  EXPECT_EQ(files_.Truncate(1), Error::BadFileMode);
}

TEST_F(FileTableTest, NumbersAndModesAreChecked) {
  dir_.Write("in.txt", "line\r\n");
  EXPECT_EQ(files_.FreeFile(), 1);
  EXPECT_EQ(files_.Open(0, Path("in.txt"), OpenMode::Input), Error::BadFileNumber);
  // Valid numbers run from 1 to 255, so 0 and 256 are the nearest ones outside.
  EXPECT_EQ(files_.Open(256, Path("in.txt"), OpenMode::Input), Error::BadFileNumber);
  ASSERT_EQ(files_.Open(1, Path("in.txt"), OpenMode::Input), Error::None);
  EXPECT_EQ(files_.Open(1, Path("in.txt"), OpenMode::Input), Error::FileAlreadyOpen);
  ASSERT_EQ(files_.Open(2, Path("out.txt"), OpenMode::Output), Error::None);
  ASSERT_EQ(files_.Open(255, Path("in.txt"), OpenMode::BinaryRead), Error::None);
  // FreeFile gives the lowest number not in use. With 1, 2 and 255 open that is 3.
  EXPECT_EQ(files_.FreeFile(), 3);
  EXPECT_EQ(files_.OpenCount(), 3);

  std::string text;
  EXPECT_EQ(files_.Print(1, "x"), Error::BadFileMode);
  EXPECT_EQ(files_.Write(255, "x"), Error::BadFileMode);
  EXPECT_EQ(files_.LineInput(2, text), Error::BadFileMode);
  EXPECT_EQ(files_.Read(2, 1, text), Error::BadFileMode);
  EXPECT_EQ(files_.LineInput(7, text), Error::BadFileNumber);
  EXPECT_EQ(files_.Print(7, "x"), Error::BadFileNumber);
  EXPECT_EQ(files_.Seek(7, 1), Error::BadFileNumber);
  // On a number that is not open, Position gives 0, which no open file can have, and Close counts
  // as success. The other calls report BadFileNumber.
  EXPECT_EQ(files_.Position(7), 0);
  EXPECT_EQ(files_.Close(7), Error::None);

  files_.CloseAll();
  EXPECT_EQ(files_.OpenCount(), 0);
  EXPECT_FALSE(files_.IsOpen(1));
  EXPECT_EQ(files_.FreeFile(), 1);
}

TEST_F(FileTableTest, OpenErrorsSayWhatIsWrong) {
  dir_.Write("folder/file.txt", "x");
  // FileNotFound means that only the last part of the path is missing. If an earlier part is
  // missing, or is a file and not a folder, the result is PathNotFound.
  struct Case {
    std::string path;
    OpenMode mode;
    Error error;
  } cases[] = {
      {Path("missing.txt"), OpenMode::Input, Error::FileNotFound},
      {Path("missing.txt"), OpenMode::BinaryRead, Error::FileNotFound},
      {Path("nowhere/missing.txt"), OpenMode::Input, Error::PathNotFound},
      {Path("nowhere/new.txt"), OpenMode::Output, Error::PathNotFound},
      {Path("folder/file.txt/below"), OpenMode::Append, Error::PathNotFound},
      {Path("folder"), OpenMode::Input, Error::PathFileAccessError},
      {Path("folder"), OpenMode::Output, Error::PathFileAccessError},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files_.Open(1, c.path, c.mode), c.error) << c.path;
    // A failed open must leave the number free, or the next case would get FileAlreadyOpen instead
    // of its own error.
    EXPECT_FALSE(files_.IsOpen(1)) << c.path;
  }
}

// A full disk must not pass for a successful save.
TEST_F(FileTableTest, AFullDiskIsReported) {
  // On Linux this device can be opened, but writing to it fails for lack of space, so a full disk
  // can be tested without filling one.
  ASSERT_EQ(files_.Open(1, "/dev/full", OpenMode::Output), Error::None);
  EXPECT_EQ(files_.Print(1, "page line"), Error::None);  // still in the buffer
  // The close writes out the buffer and so is the first call to meet the error. The number is
  // released all the same.
  EXPECT_EQ(files_.Close(1), Error::DiskFull);
  EXPECT_FALSE(files_.IsOpen(1));
}

// After a write that failed, nothing more is written (it would leave a hole), and closing
// reports the failure even when the last writes seemed to go well.
TEST_F(FileTableTest, AFailedWriteIsReportedAtTheClose) {
  ASSERT_EQ(files_.Open(1, "/dev/full", OpenMode::Output), Error::None);
  // 71680 bytes are more than the 64 KB buffer holds, so this call has to write to the device and
  // sees the failure itself.
  EXPECT_EQ(files_.Write(1, std::string(70 * 1024, 'x')), Error::DiskFull);
  EXPECT_EQ(files_.Print(1, "more"), Error::DiskFull);
  EXPECT_EQ(files_.Close(1), Error::DiskFull);
}

// A pipe (or a device) is read without waiting: it gives what it has, or nothing.
TEST_F(FileTableTest, APipeNeverHoldsAReaderUp) {
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
  // Opening a pipe for reading normally waits for a writer. There is none here, so an open that
  // waits would hang the test.
  ASSERT_EQ(files_.Open(1, Path("pipe"), OpenMode::BinaryRead), Error::None);
  // The text put in beforehand shows that a read with nothing to give empties the string.
  std::string bytes = "before";
  files_.Read(1, 1024, bytes);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(files_.Close(1), Error::None);
}

TEST_F(FileTableTest, LocksExcludeOtherOpenings) {
  dir_.Write("shared.cfg", "");
  const std::string path = Path("shared.cfg");
  // flock locks belong to the opening of a file, not to the process, so this separate descriptor
  // conflicts with the table's lock even within one process. LOCK_NB makes the attempts below fail
  // at once where they would otherwise wait.
  const int other = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  ASSERT_EQ(files_.Open(1, path, OpenMode::Append), Error::None);
  ASSERT_EQ(files_.Open(2, path, OpenMode::Input), Error::None);

  ASSERT_EQ(files_.Lock(1), Error::None);
  EXPECT_NE(flock(other, LOCK_SH | LOCK_NB), 0);
  ASSERT_EQ(files_.Unlock(1), Error::None);
  EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  // Must be released before the next Lock, which would otherwise have to wait for a lock that this
  // same thread holds.
  EXPECT_EQ(flock(other, LOCK_UN), 0);

  // Readers share.
  ASSERT_EQ(files_.Lock(1, false), Error::None);
  ASSERT_EQ(files_.Lock(2, false), Error::None);
  EXPECT_EQ(flock(other, LOCK_SH | LOCK_NB), 0);
  EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
  close(other);
  EXPECT_EQ(files_.Unlock(1), Error::None);
  EXPECT_EQ(files_.Unlock(2), Error::None);
  EXPECT_EQ(files_.Lock(9), Error::BadFileNumber);
}

// Two processes appending to one shared file under the lock lose nothing: the child waits for
// the parent's lock, and what the parent wrote is on disk before the child may write.
TEST_F(FileTableTest, AppendsUnderTheLockFromTwoProcesses) {
  const std::string path = Path("index.lst");
  ASSERT_EQ(files_.Open(1, path, OpenMode::Append), Error::None);
  // Taken before the fork, so the child cannot write first and the order of the lines is certain.
  ASSERT_EQ(files_.Lock(1), Error::None);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child needs its own table and its own opening. The descriptor inherited from the parent
    // shares the parent's lock and would not wait for it.
    FileTable own;
    bool ok = own.Open(1, path, OpenMode::Append) == Error::None && own.Lock(1) == Error::None &&
              own.Print(1, "child") == Error::None && own.Unlock(1) == Error::None &&
              own.Close(1) == Error::None;
    // _exit skips the destructors and the rest of the test run, so the child does not clean up the
    // directory the parent still uses. The exit status carries the child's result, as a failed
    // expectation there would not reach the parent.
    _exit(ok ? 0 : 1);
  }
  EXPECT_EQ(files_.Print(1, "parent"), Error::None);
  EXPECT_EQ(files_.Unlock(1), Error::None);
  int status = 0;
  // Waiting for the child before locking again puts its line ahead of "parent again".
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(files_.Lock(1), Error::None);
  // The file has grown through the child since this table last wrote, so the line must go to the
  // present end and not to the position remembered from before.
  EXPECT_EQ(files_.Print(1, "parent again"), Error::None);
  // Closed while still locked; the last line has to be written all the same.
  EXPECT_EQ(files_.Close(1), Error::None);
  EXPECT_EQ(ReadFileBytes(path), "parent\r\nchild\r\nparent again\r\n");
}

TEST_F(FileTableTest, TimeStampOfAnOpenFile) {
  dir_.Write("stamp.txt", "x");
  std::tm local{};
  local.tm_year = 1999 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 31;
  local.tm_hour = 10;
  local.tm_min = 0;
  local.tm_sec = 2;
  // Lets mktime work out whether summer time applies, so the stamp stands for 10:00:02 local time
  // in whatever zone the test runs.
  local.tm_isdst = -1;
  // utimensat takes the access time first and the modification time second; both are set to the
  // same moment.
  const timespec times[2] = {{mktime(&local), 0}, {mktime(&local), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, Path("stamp.txt").c_str(), times, 0), 0);
  ASSERT_EQ(files_.Open(4, Path("stamp.txt"), OpenMode::BinaryRead), Error::None);
  dos::DosTime stamp;
  EXPECT_EQ(files_.TimeStamp(4, stamp), Error::None);
  // Month and year come back in plain form: tm_mon 11 is 12 here, and tm_year 99 is 1999.
  EXPECT_EQ(stamp, (dos::DosTime{1999, 12, 31, 10, 0, 2}));
  EXPECT_EQ(files_.TimeStamp(5, stamp), Error::BadFileNumber);
}

TEST(DosErrors, EveryErrorHasTheRunTimesText) {
  struct Case {
    Error error;
    const char* text;
  } cases[] = {
      {Error::None, ""},
      {Error::OutOfMemory, "Out of memory"},
      {Error::BadFileNumber, "Bad file name or number"},
      {Error::FileNotFound, "File not found"},
      {Error::BadFileMode, "Bad file mode"},
      {Error::FileAlreadyOpen, "File already open"},
      {Error::DeviceIoError, "Device I/O error"},
      {Error::FileAlreadyExists, "File already exists"},
      {Error::DiskFull, "Disk full"},
      {Error::InputPastEnd, "Input past end of file"},
      {Error::BadRecordNumber, "Bad record number"},
      {Error::BadFileName, "Bad file name"},
      {Error::TooManyFiles, "Too many files"},
      {Error::DeviceUnavailable, "Device unavailable"},
      {Error::PermissionDenied, "Permission denied"},
      {Error::DiskNotReady, "Disk not ready"},
      {Error::PathFileAccessError, "Path/File access error"},
      {Error::PathNotFound, "Path not found"},
  };
  // The texts are compared exactly, and None gives an empty one, so a caller can show the result
  // without testing for success first.
  for (const Case& c : cases) EXPECT_EQ(dos::ErrorText(c.error), c.text);
}

}  // namespace
