#pragma once
// The reader of source documents: raw bytes from a numbered file, in chunks, turned into
// the CP437 text the converter sees. A document is UTF-8 when it starts with a byte-order
// mark, declares charset utf-8 in its first 4096 bytes, or its first 4096 bytes are valid
// UTF-8 holding a multi-byte sequence; its characters then become CP437 bytes or short
// stand-ins, and a sequence split by a chunk boundary is completed from the next chunk.
// Any other document passes byte for byte.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos/file_table.h"

inline constexpr std::size_t kHeadWindow = 4096;

class SourceReader {
 public:
  // Starts reading the open file `file` from its first byte and decides its encoding.
  void Start(dos::FileTable& files, int file);
  // Starts reading the open file `file` at `position`, the first byte of a line, in the
  // encoding already decided for it (a segment of a document converted ahead).
  void StartAt(dos::FileTable& files, int file, std::int64_t position, bool utf8);
  // A read that begins before `position` ends there, so that some chunk ends right before
  // it; reads from there on are not held up.
  void ClipAt(std::int64_t position) {
    clip_ = position;
    textAtClip_ = -1;
  }
  // How many characters of text the reads gave from the clip position on; -1 when no read
  // ended there.
  std::int64_t TextSinceClip() const { return textAtClip_ < 0 ? -1 : text_ - textAtClip_; }
  // Reads no byte from `position` on: the source seems to end there.
  void EndBefore(std::int64_t position) { length_ = std::min(length_, position - 1); }
  // Goes on at `position`, the first byte of a line further on (the text before it was
  // converted elsewhere).
  void JumpTo(dos::FileTable& files, std::int64_t position);
  // Appends the next chunk of at most `size` source bytes, decoded, to `text`; false when
  // every byte had been read already (nothing is appended then).
  bool ReadChunk(dos::FileTable& files, std::size_t size, std::string& text);
  // Every byte has been read.
  bool UsedUp() const { return position_ > length_; }

  int File() const { return file_; }
  bool Utf8() const { return utf8_; }
  std::int64_t Length() const { return length_; }
  // 1-based position of the next source byte.
  std::int64_t Position() const { return position_; }

 private:
  int file_ = 0;
  bool utf8_ = false;
  std::int64_t length_ = 0;
  std::int64_t position_ = 1;
  std::int64_t clip_ = 0;
  std::int64_t text_ = 0;  // characters of text given so far
  std::int64_t textAtClip_ = -1;
  std::string partial_;  // the start of a UTF-8 sequence that the next chunk completes
  std::string bytes_;    // the raw bytes of the chunk being read, kept for its room
};

// Whether the first bytes of a document say it is UTF-8 (see above).
bool LooksLikeUtf8(std::string_view head);
// Appends UTF-8 text as CP437; returns how many bytes at the end were held back because
// they may be the start of a sequence that goes on.
std::size_t AppendUtf8AsCp437(std::string_view bytes, bool last, std::string& text);
