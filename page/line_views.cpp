/*
 * Next cuts lines out of the buffer and calls Refill while the bytes read hold no CR, or only one
 * at their very end. begin_ and end_ bound the bytes not yet handed out, and unread_ counts those
 * still in the file. Refill moves or replaces the buffer, which is why a view lasts only until the
 * next call.
 */
#include "page/line_views.h"

#include <string.h>

#include <algorithm>

LineViews::LineViews(dos::FileTable& files, int file, std::int64_t position, std::size_t firstPiece)
    : files_(files),
      file_(file),
      unread_(std::max<std::int64_t>(0, files.Length(file) - position)),
      pieceSize_(std::max<std::size_t>(firstPiece, 1)) {
  // Seek counts from 1, position from 0. After a failed seek Next finds no lines.
  if (files.Seek(file, position + 1) != dos::Error::None) unread_ = 0;
}

bool LineViews::Next(std::string_view& line) {
  for (;;) {
    const char* data = buffer_.get();
    const void* found = begin_ < end_ ? memchr(data + begin_, '\r', end_ - begin_) : nullptr;
    const auto cr = static_cast<std::size_t>(found ? static_cast<const char*>(found) - data
                                                   : static_cast<std::ptrdiff_t>(end_));
    // A CR at the end of the bytes read may have its LF in the next piece.
    if ((found == nullptr || cr + 1 == end_) && unread_ > 0) {
      Refill();
      continue;
    }
    if (found == nullptr) {
      line = begin_ < end_ ? std::string_view(data + begin_, end_ - begin_) : std::string_view();
      begin_ = end_;
      if (!line.empty() && line.back() == '\x1a') line.remove_suffix(1);
      // An empty rest means the end, whereas an empty line closed by a CR still returns true
      // below.
      return !line.empty();
    }
    line = std::string_view(data + begin_, cr - begin_);
    begin_ = cr + (cr + 1 < end_ && data[cr + 1] == '\n' ? 2 : 1);
    return true;
  }
}

void LineViews::Refill() {
  const std::size_t kept = end_ - begin_;
  // A line longer than the buffer gets a larger one.
  const std::size_t capacity = std::max(pieceSize_, 2 * kept);
  if (capacity > capacity_) {
    auto larger = std::make_unique_for_overwrite<char[]>(capacity);
    if (kept > 0) std::copy_n(buffer_.get() + begin_, kept, larger.get());
    buffer_ = std::move(larger);
    capacity_ = capacity;
  } else if (kept > 0) {
    std::copy_n(buffer_.get() + begin_, kept, buffer_.get());
  }
  pieceSize_ = kPieceSize;
  begin_ = 0;
  end_ = kept;
  std::size_t got = 0;
  const std::size_t want = std::min(capacity_ - kept, static_cast<std::size_t>(unread_));
  if (files_.Read(file_, want, buffer_.get() + kept, got) != dos::Error::None || got == 0) {
    // Next then hands out the kept bytes as the last of the file.
    unread_ = 0;
    return;
  }
  end_ += got;
  unread_ -= static_cast<std::int64_t>(got);
}
