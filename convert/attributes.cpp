// Attribute values of a tag, found by a plain substring search for the name.

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "convert/htmparse.h"

namespace {

// The first ">" or double quote from `from` on, and with `blankEnds` also the first blank;
// the text's size when there is none.
std::size_t ValueEnd(std::string_view text, std::size_t from, bool blankEnds) {
#if defined(__SSE2__)
  const __m128i blank = _mm_set1_epi8(blankEnds ? ' ' : '>');
  while (from + 16 <= text.size()) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
    const __m128i stops = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('>')), _mm_cmpeq_epi8(v, _mm_set1_epi8('"'))),
        _mm_cmpeq_epi8(v, blank));
    const unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(stops));
    if (hits != 0) return from + static_cast<std::size_t>(std::countr_zero(hits));
    from += 16;
  }
#endif
  while (from < text.size() && text[from] != '>' && text[from] != '"' &&
         !(blankEnds && text[from] == ' '))
    ++from;
  return from;
}

}  // namespace

std::string_view AttributeValue(std::string_view tagText, std::string_view name) {
  std::size_t at = tagText.find(name);
  if (at == std::string_view::npos) return {};
  // Blanks and "=" before the value are skipped; a double quote opens a quoted value, in
  // which blanks belong to it. The value ends at ">", at a double quote, or (unquoted) at a
  // blank; so it is always one stretch of the tag.
  std::size_t i = at + name.size();
  while (i < tagText.size() && (tagText[i] == ' ' || tagText[i] == '=')) ++i;
  if (i >= tagText.size() || tagText[i] == '>') return {};
  const bool quoted = tagText[i] == '"';
  if (quoted) ++i;
  return tagText.substr(i, ValueEnd(tagText, i, !quoted) - i);
}

std::string GetAttribute(std::string_view tagText, std::string_view name) {
  return std::string(AttributeValue(tagText, name));
}
