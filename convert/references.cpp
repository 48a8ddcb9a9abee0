// Character references: one fixed table of distinct names, compared exactly, then
// numeric references above 100.

#include <limits>

#include "convert/htmparse.h"
#include "convert/name_table.h"
#include "platform/cp437.h"

namespace {

struct Reference {
  std::string_view name;
  std::string_view text;
};

// Names include the "&" and ";" and are case-sensitive. The numeric entries win over the numeric
// rule in DecodeReference: "&#160;" becomes a blank here instead of byte 160.
constexpr Reference kReferences[] = {
    {"&lt;", "<"},        {"&gt;", ">"},        {"&amp;", "&"},          {"&nbsp;", " "},
    {"&#160;", " "},      {"&#8201;", " "},     {"&#8194;", " "},        {"&#8195;", "  "},
    {"&#8211;", "\xC4"},  {"&#151;", "\xC4"},   {"&#8212;", "\xC4\xC4"}, {"&quot;", "\""},
    {"&copy;", "(c)"},    {"&#169;", "(c)"},    {"&reg;", "(R)"},        {"&Aring;", "\x8F"},
    {"&Auml;", "\x8E"},   {"&aacute;", "\xA0"}, {"&agrave;", "\x85"},    {"&auml;", "\x84"},
    {"&aring;", "\x86"},  {"&Eacute;", "\x90"}, {"&eacute;", "\x82"},    {"&egrave;", "\x8A"},
    {"&euml;", "\x89"},   {"&iacute;", "\xA1"}, {"&igrave;", "\x8D"},    {"&Ouml;", "\x99"},
    {"&oacute;", "\xA2"}, {"&ograve;", "\x95"}, {"&ouml;", "\x94"},      {"&Uuml;", "\x9A"},
    {"&uacute;", "\xA3"}, {"&ugrave;", "\x97"}, {"&uuml;", "\x81"},      {"&aelig;", "\x91"},
    {"&Aelig;", "\x92"},  {"&#146;", "'"},      {"&#167;", "\x15"},      {"&#176;", "\xF8"},
    {"&#183;", "\xF9"},   {"&middot;", "\xF9"},
};

// The decimal number after "&#", stopping at the first non-digit; saturates instead of
// overflowing.
long long NumberAfterHash(std::string_view reference) {
  long long value = 0;
  // Starts behind "&#". A hexadecimal form such as "&#x41;" stops at the "x" with 0, which
  // DecodeReference then leaves undecoded.
  for (std::size_t i = 2; i < reference.size(); ++i) {
    char c = reference[i];
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  }
  return value;
}

// A character beyond code page 437's 256 bytes: its CP437 byte (kept in `byte`), a
// stand-in, or "?".
std::string_view WideCharacter(long long value, char& byte) {
  // Surrogates and numbers past the last Unicode code point are no characters; a saturated number
  // ends here too.
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return "?";
  char32_t character = static_cast<char32_t>(value);
  if (int found = cp437::ByteOf(character); found >= 0) {
    byte = static_cast<char>(found);
    // The view points into the caller's `byte`, so it is valid only as long as that variable lives
    // and keeps its value.
    return std::string_view(&byte, 1);
  }
  // An empty text still counts as decoded: the reference vanishes from the page instead of staying
  // as written.
  if (cp437::IsZeroWidth(character)) return "";
  std::string_view standIn = cp437::StandIn(character);
  return standIn.empty() ? "?" : standIn;
}

constexpr NameTable kNames(kReferences);

}  // namespace

std::optional<std::string_view> DecodeReference(std::string_view reference, char& byte) {
  if (const Reference* known = kNames.Find(reference)) return known->text;
  if (!reference.starts_with("&#")) return std::nullopt;
  long long value = NumberAfterHash(reference);
  // Numbers up to 100 that the table lacks stay as written, so "&#65;" is not turned into "A".
  if (value <= 100) return std::nullopt;
  if (value > 255) return WideCharacter(value, byte);
  // From 101 to 255 the number is taken directly as the output byte, without a code page lookup:
  // "&#233;" gives byte 0xE9.
  byte = static_cast<char>(value);
  return std::string_view(&byte, 1);
}

void DecodeEntity(std::string& text, int& recognised) {
  char byte = 0;
  const std::optional<std::string_view> decoded = DecodeReference(text, byte);
  recognised = decoded ? -1 : 0;
  // Copied into a string of its own because the view may point at the local `byte`. An unknown
  // reference leaves `text` unchanged.
  if (decoded) text = std::string(*decoded);
}

std::string ReplaceEntities(const std::string& text) {
  std::string result = text;
  std::size_t search = 0;
  for (;;) {
    std::size_t amp = result.find('&', search);
    if (amp == std::string::npos) break;
    std::size_t semi = result.find(';', amp);
    if (semi == std::string::npos) break;  // no later "&" has a ";" either
    std::string reference = result.substr(amp, semi - amp + 1);
    int recognised = 0;
    DecodeEntity(reference, recognised);
    if (recognised) result.replace(amp, semi - amp + 1, reference);
    // Goes on just behind this "&", so "&amp;lt;" becomes "&lt;" and is not decoded a second time.
    // After a stray "&", as in "A & B &lt;", the unknown piece "& B &lt;" stays and the search
    // still finds "&lt;" inside it.
    search = amp + 1;
  }
  return result;
}
