#include "page/line_printer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <ostream>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "page/line_codes.h"
#include "platform/cp437.h"

namespace {

// Printed text goes out in pieces of about this size.
constexpr std::size_t kPiece = 1 << 16;

bool PrintableByte(unsigned char byte) {
  return byte >= 0x20 && byte < 0x7F;
}

std::array<LinePrinter::Glyph, 256> MakeGlyphTable() {
  std::array<LinePrinter::Glyph, 256> table;
  for (int byte = 0; byte < 256; ++byte) {
    std::string text;
    cp437::AppendUtf8(text, cp437::Glyph(static_cast<unsigned char>(byte)));
    table[byte].length = std::min(text.size(), table[byte].bytes.size());
    std::copy_n(text.begin(), table[byte].length, table[byte].bytes.begin());
  }
  return table;
}

// Copies the printable ASCII from p[i] on to `out` and returns where it ends: sixteen bytes
// are stored at a time (the buffer has room for them) and `out` moves on by those that
// count.
std::size_t CopyPrintable(const char* p, std::size_t i, std::size_t n, char*& out) {
#if defined(__SSE2__)
  while (i + 16 <= n) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
    const __m128i high = _mm_cmpeq_epi8(_mm_max_epu8(v, _mm_set1_epi8(0x7F)), v);
    const int others = _mm_movemask_epi8(_mm_or_si128(control, high));
    if (others != 0) {
      const auto taken = static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(others)));
      out += taken;
      return i + taken;
    }
    i += 16;
    out += 16;
  }
#endif
  while (i < n && PrintableByte(static_cast<unsigned char>(p[i]))) *out++ = p[i++];
  return i;
}

}  // namespace

LinePrinter::LinePrinter(std::ostream& out) : glyphs_(MakeGlyphTable()), out_(out) {}

void LinePrinter::Take(std::string_view piece) {
  const char* p = piece.data();
  const std::size_t n = piece.size();
  // Room for the piece however it turns out: a glyph takes at most three bytes.
  if (printed_.size() < used_ + 3 * n + 16) printed_.resize(2 * (used_ + 3 * n + 16));
  char* out = printed_.data() + used_;
  std::size_t i = 0;
  while (i < n) {
    if (skipLineFeed_) {
      skipLineFeed_ = false;
      if (p[i] == '\n') {
        ++i;
        continue;
      }
    }
    if (inCode_) {
      // The code goes on to its "»" or the line's end, perhaps in the next piece.
      bool closed = false;
      i = CodeEnd(piece, i, closed);
      inCode_ = !closed && i == n;
      continue;
    }
    i = CopyPrintable(p, i, n, out);
    if (i == n) break;
    const unsigned char byte = static_cast<unsigned char>(p[i++]);
    if (byte == '\r') {
      *out++ = '\n';
      ++lines_;
      skipLineFeed_ = true;
      lineStart_ = static_cast<std::size_t>(out - printed_.data());
      if (lineStart_ >= kPiece) {
        Finish();
        out = printed_.data();
      }
    } else if (byte == static_cast<unsigned char>(kCodeStart)) {
      inCode_ = true;
    } else {
      std::memcpy(out, glyphs_[byte].bytes.data(), glyphs_[byte].bytes.size());
      out += glyphs_[byte].length;
    }
  }
  used_ = static_cast<std::size_t>(out - printed_.data());
}

void LinePrinter::Finish() {
  out_.write(printed_.data(), static_cast<std::streamsize>(lineStart_));
  used_ = 0;
  lineStart_ = 0;
}
