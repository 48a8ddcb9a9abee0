/*
 * Turns a numbered source file into the converter's text, chunk by chunk, and decides once whether
 * its bytes need decoding from UTF-8. Start or StartAt has to come first: they set the file, its
 * length and the encoding that each later read uses. ReadChunk reads at position_ and keeps the
 * bytes of a cut-off sequence in partial_, so chunk boundaries do not change the text. JumpTo
 * moves the position but keeps the encoding.
 */
#include "convert/source_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/cp437.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kReadAheadFrom = 256 * 1024;

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// "charset", optional blanks, "=", optional blanks and quotes, then "utf-8" or "utf8".
bool DeclaresUtf8(std::string_view head) {
  // Has to be in capitals, since the head's bytes are upper-cased before they are compared with
  // it.
  static constexpr std::string_view kCharset = "CHARSET";
  for (std::size_t at = 0; at + kCharset.size() <= head.size(); ++at) {
    std::size_t i = 0;
    while (i < kCharset.size() && Upper(head[at + i]) == kCharset[i]) ++i;
    if (i < kCharset.size()) continue;
    std::size_t p = at + i;
    while (p < head.size() && head[p] == ' ') ++p;
    if (p >= head.size() || head[p] != '=') continue;
    ++p;
    while (p < head.size() && (head[p] == ' ' || head[p] == '"' || head[p] == '\'')) ++p;
    // Five characters are enough: "utf-8" fills them, while "utf8" takes the following character
    // along, as in "UTF8;", and so is tested as a prefix.
    std::string value;
    while (p < head.size() && value.size() < 5) value += Upper(head[p++]);
    if (value == "UTF-8" || value.starts_with("UTF8")) return true;
  }
  return false;
}

// Pure ASCII gives false, as it reads the same either way; a single malformed byte decides against
// UTF-8.
bool ValidWithMultiByte(std::string_view head) {
  bool multiByte = false;
  std::size_t pos = 0;
  while (pos < head.size()) {
    if (static_cast<unsigned char>(head[pos]) < 0x80) {
      ++pos;
      continue;
    }
    char32_t character;
    std::size_t length = cp437::DecodeUtf8(head, pos, character);
    if (length == 0) break;  // cut off by the end of the window
    // The length tells a malformed byte from a real U+FFFD in the document, which is three bytes
    // long.
    if (character == 0xFFFD && length == 1) return false;
    multiByte = true;
    pos += length;
  }
  return multiByte;
}

}  // namespace

bool LooksLikeUtf8(std::string_view head) {
  return head.starts_with(kByteOrderMark) || DeclaresUtf8(head) || ValidWithMultiByte(head);
}

std::size_t AppendUtf8AsCp437(std::string_view bytes, bool last, std::string& text) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t ascii = pos;
    // ASCII passes as it is, sixteen or eight bytes at a time.
#if defined(__SSE2__)
    while (ascii + 16 <= bytes.size()) {
      const int high = _mm_movemask_epi8(
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + ascii)));
      if (high != 0) {
        // Bit n of the mask is the top bit of byte n, so the trailing zeros count the ASCII bytes
        // in front: a mask of 8 means three.
        ascii += static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(high)));
        break;
      }
      ascii += 16;
    }
#endif
    while (ascii + 8 <= bytes.size()) {
      std::uint64_t word;
      std::memcpy(&word, bytes.data() + ascii, 8);
      if (word & 0x8080808080808080ULL) break;
      ascii += 8;
    }
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    text.append(bytes.substr(pos, ascii - pos));
    pos = ascii;
    if (pos >= bytes.size()) break;
    char32_t character;
    std::size_t length = cp437::DecodeUtf8(bytes, pos, character);
    if (length == 0) {
      // The caller has to put these bytes in front of the next chunk, or the character is lost.
      if (!last) return bytes.size() - pos;
      text += '?';  // a sequence the document never finishes
      break;
    }
    pos += length;
    int byte = cp437::ByteOf(character);
    if (byte >= 0) {
      text += static_cast<char>(byte);
    } else if (!cp437::IsZeroWidth(character)) {
      std::string_view standIn = cp437::StandIn(character);
      text.append(standIn.empty() ? std::string_view("?") : standIn);
    }
  }
  return 0;
}

void SourceReader::Start(dos::FileTable& files, int file) {
  file_ = file;
  length_ = files.Length(file);
  partial_.clear();
  clip_ = 0;
  files.Seek(file, 1);
  std::string head;
  files.Read(file, kHeadWindow, head);
  utf8_ = LooksLikeUtf8(head);
  // A byte-order mark is no part of the document.
  position_ = utf8_ && head.starts_with(kByteOrderMark) ? 1 + kByteOrderMark.size() : 1;
  // The head was read only to decide the encoding, so reading goes back to byte 1, or to byte 4
  // after a mark.
  files.Seek(file, position_);
  // A document long enough to take a while is read ahead while it is converted.
  if (length_ > static_cast<std::int64_t>(kReadAheadFrom)) files.ReadAhead(file);
}

void SourceReader::StartAt(dos::FileTable& files, int file, std::int64_t position, bool utf8) {
  file_ = file;
  // Replaces any limit set by EndBefore, which therefore has to be called after this.
  length_ = files.Length(file);
  utf8_ = utf8;
  clip_ = 0;
  JumpTo(files, position);
}

void SourceReader::JumpTo(dos::FileTable& files, std::int64_t position) {
  // A line starts after a line feed, where no UTF-8 sequence can be unfinished.
  partial_.clear();
  position_ = position;
  files.Seek(file_, position_);
}

// May return true with nothing appended, when the read comes back empty or all its bytes are held;
// only false means the end.
bool SourceReader::ReadChunk(dos::FileTable& files, std::size_t size, std::string& text) {
  if (UsedUp()) return false;
  std::string& bytes = bytes_;
  // Positions count from 1, hence the added 1: at position 8 of 10, three bytes are left.
  std::int64_t count =
      std::min<std::int64_t>(static_cast<std::int64_t>(size), length_ - position_ + 1);
  if (position_ < clip_) count = std::min(count, clip_ - position_);
  files.Read(file_, static_cast<std::size_t>(count), bytes);
  if (bytes.empty()) {
    // The file ended before its length said (it shrank while being read).
    position_ = length_ + 1;
  } else {
    position_ += static_cast<std::int64_t>(bytes.size());
  }
  const std::size_t before = text.size();
  if (!utf8_) {
    text += bytes;
  } else {
    if (!partial_.empty()) bytes.insert(0, partial_);
    // position_ has already moved past this chunk, so UsedUp() is true for the final one and an
    // unfinished sequence becomes "?" instead of being held.
    std::size_t held = AppendUtf8AsCp437(bytes, UsedUp(), text);
    partial_.assign(bytes, bytes.size() - held, held);
  }
  text_ += static_cast<std::int64_t>(text.size() - before);
  if (position_ == clip_) textAtClip_ = text_;
  return true;
}
