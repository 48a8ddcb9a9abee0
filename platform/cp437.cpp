/*
 * Converts text between CP437 bytes and UTF-8 by tables fixed at compile time. Outward, ToUtf8
 * looks bytes up in kGlyphs and AppendUtf8 encodes the result. Inward, FromUtf8 has DecodeUtf8
 * take one character at a time and tries in order a byte of its own (ByteOf), dropping it
 * (IsZeroWidth) and a spelling in other characters (StandIn), with a question mark when none fits.
 * The lookups are binary searches, so their tables must stay sorted by character.
 */
#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace cp437 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// What each byte shows as on the text screen.
constexpr std::array<char32_t, 256> kGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0x00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  //
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 0x10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  //
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 0x20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  //
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 0x30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  //
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 0x40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  //
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 0x50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  //
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 0x60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  //
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 0x70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  //
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 0xB0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 0xD0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 0xE0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};

// Bytes whose glyph must not map back: bell, backspace, tab, line feed, vertical tab, form
// feed, carriage return, shift out and in, end of file, escape.
constexpr bool SteersDevices(int byte) {
  return (byte >= 7 && byte <= 15) || byte == 26 || byte == 27;
}

struct CodeByte {
  char32_t character;
  unsigned char byte;
};

// Look-alikes that CP437 text has always used for characters of its own.
constexpr CodeByte kExtraBytes[] = {
    {0x03B2, 0xE1},  // beta as sharp s
    {0x03BC, 0xE6},  // Greek mu as micro sign
    {0x2126, 0xEA},  // ohm sign as omega
    {0x2208, 0xEE},  // element of as epsilon
};

// Every non-ASCII character with a byte, sorted by character for binary search.
constexpr std::size_t CountMappedBytes() {
  // Starts at 1 + 128 + 4 = 133, and the loop adds the 20 bytes of 1 to 31 that do not steer
  // devices: 153. kByCharacter is filled by the same rules, so the two must change together: a
  // count too small would not compile, and one too large would leave zero entries in the table.
  std::size_t count = 1 + 128 + std::size(kExtraBytes);  // 0x7F, 0x80-0xFF, look-alikes
  for (int byte = 1; byte < 32; ++byte)
    if (!SteersDevices(byte)) ++count;
  return count;
}

constexpr auto kByCharacter = [] {
  std::array<CodeByte, CountMappedBytes()> table{};
  std::size_t count = 0;
  // Byte 0 is left out: its glyph is the blank, which ByteOf already answers as ASCII.
  for (int byte = 1; byte < 32; ++byte)
    if (!SteersDevices(byte)) table[count++] = {kGlyphs[byte], static_cast<unsigned char>(byte)};
  table[count++] = {kGlyphs[0x7F], 0x7F};
  for (int byte = 0x80; byte < 256; ++byte)
    table[count++] = {kGlyphs[byte], static_cast<unsigned char>(byte)};
  for (const CodeByte& extra : kExtraBytes) table[count++] = extra;
  // The bytes do not follow character order: 0x80 shows as U+00C7, 0x81 as U+00FC, 0x82 as U+00E9.
  std::sort(table.begin(), table.end(),
            [](const CodeByte& a, const CodeByte& b) { return a.character < b.character; });
  return table;
}();

// The text is CP437, not UTF-8, so FromUtf8 can append it as it is: an en dash gives byte 0xC4,
// the horizontal box line.
struct Substitute {
  char32_t character;
  std::string_view text;
};

// Sorted by character.
constexpr Substitute kStandIns[] = {
    {0x00A0, " "},    {0x00A6, "|"},    {0x00A8, "\""},   {0x00A9, "(C)"},  {0x00AB, "<<"},
    {0x00AE, "(R)"},  {0x00AF, "-"},    {0x00B3, "3"},    {0x00B4, "'"},    {0x00B8, ","},
    {0x00B9, "1"},    {0x00BB, ">>"},   {0x00BE, "3/4"},  {0x00C0, "A"},    {0x00C1, "A"},
    {0x00C2, "A"},    {0x00C3, "A"},    {0x00C8, "E"},    {0x00CA, "E"},    {0x00CB, "E"},
    {0x00CC, "I"},    {0x00CD, "I"},    {0x00CE, "I"},    {0x00CF, "I"},    {0x00D0, "D"},
    {0x00D2, "O"},    {0x00D3, "O"},    {0x00D4, "O"},    {0x00D5, "O"},    {0x00D7, "x"},
    {0x00D8, "O"},    {0x00D9, "U"},    {0x00DA, "U"},    {0x00DB, "U"},    {0x00DD, "Y"},
    {0x00DE, "Th"},   {0x00E3, "a"},    {0x00F0, "d"},    {0x00F5, "o"},    {0x00F8, "o"},
    {0x00FD, "y"},    {0x00FE, "th"},   {0x0152, "OE"},   {0x0153, "oe"},   {0x0160, "S"},
    {0x0161, "s"},    {0x0178, "Y"},    {0x017D, "Z"},    {0x017E, "z"},    {0x02C6, "^"},
    {0x02DC, "~"},    {0x2000, " "},    {0x2001, " "},    {0x2002, " "},    {0x2003, " "},
    {0x2004, " "},    {0x2005, " "},    {0x2006, " "},    {0x2007, " "},    {0x2008, " "},
    {0x2009, " "},    {0x200A, " "},    {0x2010, "-"},    {0x2011, "-"},    {0x2012, "-"},
    {0x2013, "\xC4"}, {0x2014, "\xC4"}, {0x2015, "\xC4"}, {0x2018, "'"},    {0x2019, "'"},
    {0x201A, "'"},    {0x201B, "'"},    {0x201C, "\""},   {0x201D, "\""},   {0x201E, "\""},
    {0x201F, "\""},   {0x2020, "+"},    {0x2021, "+"},    {0x2022, "\xF9"}, {0x2024, "."},
    {0x2026, "..."},  {0x202F, " "},    {0x2030, "0/00"}, {0x2032, "'"},    {0x2033, "\""},
    {0x2039, "<"},    {0x203A, ">"},    {0x2044, "/"},    {0x205F, " "},    {0x20AC, "EUR"},
    {0x2122, "(TM)"}, {0x2190, "<-"},   {0x2192, "->"},   {0x21D0, "<="},   {0x21D2, "=>"},
    {0x21D4, "<=>"},  {0x2212, "-"},    {0x2217, "*"},    {0x2260, "<>"},   {0x25CB, "o"},
    {0x25E6, "o"},    {0x263C, "*"},    {0x2713, "\xFB"}, {0x2714, "\xFB"}, {0x2717, "x"},
    {0x2718, "x"},    {0x3000, " "},
};

// FromUtf8 drops these without leaving a "?"; U+00AD, for one, is the soft hyphen.
constexpr char32_t kZeroWidth[] = {0x00AD, 0x200B, 0x200C, 0x200D, 0x200E, 0x200F, 0x2060, 0xFEFF};

// An entry added out of order stops the build here; otherwise the search in StandIn could miss
// entries that are there.
static_assert(std::is_sorted(std::begin(kStandIns), std::end(kStandIns),
                             [](const Substitute& a, const Substitute& b) {
                               return a.character < b.character;
                             }));
static_assert(std::is_sorted(std::begin(kZeroWidth), std::end(kZeroWidth)));

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t Glyph(unsigned char byte) {
  return kGlyphs[byte];
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (unsigned char byte : text) {
    // Printable ASCII is the same in both. Control bytes are shown, not obeyed: byte 10 comes out
    // as U+25D9, not as a line break.
    if (byte >= 0x20 && byte < 0x7F)
      out += static_cast<char>(byte);
    else
      AppendUtf8(out, kGlyphs[byte]);
  }
  return out;
}

int ByteOf(char32_t character) {
  // Control characters pass here too, so a tab in UTF-8 text stays byte 9, although ToUtf8 would
  // show that byte as a glyph.
  if (character < 0x80) return static_cast<int>(character);
  auto found = std::lower_bound(
      kByCharacter.begin(), kByCharacter.end(), character,
      [](const CodeByte& entry, char32_t wanted) { return entry.character < wanted; });
  if (found == kByCharacter.end() || found->character != character) return -1;
  return found->byte;
}

bool IsZeroWidth(char32_t character) {
  // Decomposed "e" + U+0301 keeps its letter ("e"), rather than gaining a "?".
  if (character >= 0x0300 && character <= 0x036F) return true;
  return std::binary_search(std::begin(kZeroWidth), std::end(kZeroWidth), character);
}

std::string_view StandIn(char32_t character) {
  auto found = std::lower_bound(
      std::begin(kStandIns), std::end(kStandIns), character,
      [](const Substitute& entry, char32_t wanted) { return entry.character < wanted; });
  if (found == std::end(kStandIns) || found->character != character) return {};
  return found->text;
}

std::string FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    char32_t character = 0;
    std::size_t length = DecodeUtf8(text, pos, character);
    if (length == 0) {
      // The text ends inside a sequence: nothing more will come to complete it.
      out.append(text.size() - pos, '?');
      break;
    }
    pos += length;
    int byte = character == kReplacement ? -1 : ByteOf(character);
    if (byte >= 0) {
      out += static_cast<char>(byte);
    } else if (!IsZeroWidth(character)) {
      std::string_view standIn = StandIn(character);
      if (standIn.empty())
        out += '?';
      else
        out += standIn;
    }
  }
  return out;
}

// Returns the number of bytes taken: 1 to 4 for a valid character, 1 with the replacement
// character when the lead or a later byte is wrong, and 0 when the text ends at `pos` or inside a
// sequence that was valid so far.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& character) {
  if (pos >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[pos]);
  character = kReplacement;
  if (lead < 0x80) {
    character = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t value = 0;
  // The second byte's range rules out overlong forms, surrogates and values above U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    // 0xE0 0x9F 0xBF would be U+07FF, which fits in two bytes, and 0xED 0xA0 0x80 the surrogate
    // U+D800; both fail at their second byte.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 1;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (pos + i >= text.size()) return 0;
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    const bool inRange = i == 1 ? (byte >= low && byte <= high) : IsContinuation(byte);
    // Takes only the lead, so the byte that broke the sequence is read again as a start: 0xC3
    // followed by "A" becomes "?A" in FromUtf8.
    if (!inRange) return 1;
    // Each continuation byte adds six bits: for 0xE2 0x82 0xAC the value goes from 0x2 to 0x82 to
    // 0x20AC, the euro sign.
    value = (value << 6) | (byte & 0x3F);
  }
  character = value;
  return length;
}

void AppendUtf8(std::string& out, char32_t character) {
  // Surrogates and values above U+10FFFF have no valid UTF-8 form; U+FFFD is written in their
  // place.
  if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
    character = kReplacement;
  if (character < 0x80) {
    out += static_cast<char>(character);
  } else if (character < 0x800) {
    out += static_cast<char>(0xC0 | (character >> 6));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    // U+2500 splits into 2, 0x14 and 0 and comes out as 0xE2 0x94 0x80.
    out += static_cast<char>(0xE0 | (character >> 12));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (character >> 18));
    out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  }
}

}  // namespace cp437
