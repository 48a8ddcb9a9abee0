#include "page/line_reader.h"

#include <algorithm>

namespace {

constexpr std::size_t kPieceSize = 4096;

}  // namespace

std::string LineReader::EndRead(int& readerState, std::string line) {
  inProgress_ = false;
  buffer_ = std::string();
  next_ = 0;
  readerState = kReaderEnd;
  return line;
}

std::string LineReader::EndWithRest(int& readerState) {
  std::string line = buffer_.substr(next_);
  if (!line.empty() && line.back() == '\x1a') line.pop_back();
  return EndRead(readerState, std::move(line));
}

std::string LineReader::ReadPageLine(int file, int& readerState) {
  if (!inProgress_ || readerState == kReaderRestart || file_ != file) {
    inProgress_ = true;
    file_ = file;
    buffer_.clear();
    next_ = 0;
    skipLineFeed_ = false;
    readerState = 0;
  }
  for (;;) {
    if (next_ >= buffer_.size()) {
      // No unread line start: the next piece.
      std::string piece;
      if (files_.Read(file, kPieceSize, piece) != dos::Error::None || piece.empty())
        return EndRead(readerState, std::string());
      buffer_ = std::move(piece);
      next_ = 0;
      if (skipLineFeed_ && buffer_[0] == '\n') next_ = 1;
      skipLineFeed_ = false;
      continue;
    }
    std::size_t cr = buffer_.find('\r', next_);
    if (cr != std::string::npos) {
      std::string line = buffer_.substr(next_, cr - next_);
      if (cr + 1 < buffer_.size()) {
        // The LF after the CR is skipped unread.
        next_ = cr + (buffer_[cr + 1] == '\n' ? 2 : 1);
      } else {
        next_ = cr + 1;
        skipLineFeed_ = true;  // the LF opens the next piece
      }
      readerState = static_cast<int>(buffer_.size() - std::min(next_, buffer_.size()));
      return line;
    }
    if (files_.AtEnd(file)) return EndWithRest(readerState);
    // The line goes on in the next piece: keep its start and add the piece to it. (Lines
    // longer than a piece are returned whole.)
    std::string piece;
    if (files_.Read(file, kPieceSize, piece) != dos::Error::None || piece.empty())
      return EndWithRest(readerState);
    buffer_.erase(0, next_);
    buffer_ += piece;
    next_ = 0;
  }
}
