/*
 * Finds, escapes and measures text and turns attribute text into whole numbers, keeping no state
 * between calls. AppendPageText and PageTextWidth must count alike, two columns for each bracket
 * byte, or measured and written widths would differ. A percentage goes through ReadDecimal first
 * and RoundHalfEven after the arithmetic.
 */
#include "convert/convert_util.h"

#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "page/line_codes.h"

std::size_t FindNoCase(std::string_view text, std::string_view needle, std::size_t from) {
  if (needle.empty()) return from <= text.size() ? from : std::string_view::npos;
  const char first = needle[0];
  const bool letter = first >= 'A' && first <= 'Z';
  while (from + needle.size() <= text.size()) {
    // Jump to the next possible first character, in either case.
    const char* base = text.data() + from;
    // Only starts where the whole needle still fits are searched, which keeps the comparison below
    // inside the text: 10 characters and a needle of 3 leave 8 starts.
    std::size_t span = text.size() - needle.size() + 1 - from;
    const void* hit = std::memchr(base, first, span);
    if (letter) {
      const void* lower = std::memchr(base, first + 32, span);
      // The nearer of the two hits is taken; the other case could otherwise skip an earlier match.
      if (hit == nullptr || (lower != nullptr && lower < hit)) hit = lower;
    }
    if (hit == nullptr) break;
    std::size_t at = static_cast<const char*>(hit) - text.data();
    std::size_t i = 1;
    while (i < needle.size() && UpperAscii(text[at + i]) == needle[i]) ++i;
    if (i == needle.size()) return at;
    from = at + 1;
  }
  return std::string_view::npos;
}

namespace {

// Where the next code bracket ("«" or "»") stands in `text` from `from` on, or its size.
std::size_t NextBracket(std::string_view text, std::size_t from) {
#if defined(__SSE2__)
  // The brackets, 0xAE and 0xAF, are the only bytes that give 0xAF with their lowest bit set.
  const __m128i bracket = _mm_set1_epi8(kCodeEnd);
  for (; from + 16 <= text.size(); from += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
    const int hits = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(1)), bracket));
    if (hits != 0)
      return from + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(hits)));
  }
#endif
  while (from < text.size() && text[from] != kCodeStart && text[from] != kCodeEnd) ++from;
  return from;
}

}  // namespace

int PageTextWidth(std::string_view text) {
  int width = static_cast<int>(text.size());
  for (const char c : text)
    if (c == kCodeStart || c == kCodeEnd) ++width;
  return width;
}

int AppendPageText(std::string& line, std::string_view text) {
  // Most references stand for one character.
  if (text.size() == 1 && text[0] != kCodeStart && text[0] != kCodeEnd) {
    line += text[0];
    return 1;
  }
  int visible = 0;
  std::size_t start = 0;
  // Text between brackets is copied in one stretch. For one letter, a bracket and another letter,
  // the loop counts 1 + 2 and the rest adds 1, so 4 is returned.
  for (std::size_t i = NextBracket(text, 0); i < text.size(); i = NextBracket(text, i + 1)) {
    line.append(text.substr(start, i - start));
    line += text[i] == kCodeStart ? "<<" : ">>";
    visible += static_cast<int>(i - start) + 2;
    start = i + 1;
  }
  line.append(text.substr(start));
  return visible + static_cast<int>(text.size() - start);
}

double ReadDecimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  double sign = 1;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) sign = text[i++] == '-' ? -1 : 1;
  double value = 0;
  // The limit ends very long digit runs before the value can grow without bound. Text without
  // digits gives 0, and "12.5%" gives 12.5.
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 1e9)
    value = value * 10 + (text[i++] - '0');
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10)
      value += (text[i] - '0') * scale;
  }
  return sign * value;
}

int RoundHalfEven(double value) {
  // The limits come before the cast, because converting a double outside the range of int is
  // undefined. Between them, 37.5 and 38.5 both give 38, and -1.5 gives -2: its floor is already
  // even.
  if (value > 1e9) return 1000000000;
  if (value < -1e9) return -1000000000;
  double floor = std::floor(value);
  double fraction = value - floor;
  int result = static_cast<int>(floor);
  if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) ++result;
  return result;
}
