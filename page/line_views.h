#pragma once
// Page lines as views into one buffer: the lines of an open file from a position on, split
// as the page line reader splits them (each ends at a CR and the LF after it is skipped; a
// last line without CR LF loses a final Ctrl-Z, and is no line when nothing is left of
// it), but read in large pieces straight into the buffer and handed out without a string
// each. For readers that go through many lines at once: the trailer, a pack of lines.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/dos/file_table.h"

class LineViews {
 public:
  static constexpr std::size_t kPieceSize = 64 * 1024;

  // Lines of `file` from the 0-based `position` on; the first piece read is at most
  // `firstPiece` bytes (a reader that knows how far it goes reads no more), the others
  // kPieceSize.
  LineViews(dos::FileTable& files, int file, std::int64_t position,
            std::size_t firstPiece = kPieceSize);

  // The next line; false at the end of the file. A line stays valid until the next is taken.
  bool Next(std::string_view& line);

  // Bytes from the next line's start to the end of the file.
  std::int64_t BytesLeft() const { return unread_ + static_cast<std::int64_t>(end_ - begin_); }

 private:
  // Keeps the unread bytes and reads the next piece after them; a read that fails ends the
  // file here.
  void Refill();

  dos::FileTable& files_;
  int file_;
  std::int64_t unread_;  // bytes of the file after those read
  std::size_t pieceSize_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t begin_ = 0;  // the unread bytes of the buffer
  std::size_t end_ = 0;
};
