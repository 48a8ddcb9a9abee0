#pragma once
// The buffered reader of page lines: the lines of an open file one at a time, without their
// CR LF, read in pieces of 4096 bytes. Each reader object keeps its own read, so readers of
// different pages (the page store, the trailer, the contents) never disturb one another.

#include <string>

#include "platform/dos/file_table.h"

// Reader states: -99 restarts a read at the file's position, -999 reports the end.
inline constexpr int kReaderRestart = -99;
inline constexpr int kReaderEnd = -999;

class LineReader {
 public:
  explicit LineReader(dos::FileTable& files) : files_(files) {}

  // The next line of the open file `file`. A read starts at the file's position on the
  // first call, with `readerState` -99, or for another file; `readerState` is then the
  // number of buffered bytes after the line, or -999 at the end of the file (the text
  // returned then is what followed the last CR LF, a final Ctrl-Z dropped).
  std::string ReadPageLine(int file, int& readerState);

 private:
  std::string EndRead(int& readerState, std::string line);
  // The read ends with the text after the last CR LF, less a final Ctrl-Z.
  std::string EndWithRest(int& readerState);

  dos::FileTable& files_;
  bool inProgress_ = false;
  int file_ = 0;
  std::string buffer_;
  std::size_t next_ = 0;       // where the next line starts in the buffer
  bool skipLineFeed_ = false;  // a piece ended on a CR: its LF opens the next piece
};
