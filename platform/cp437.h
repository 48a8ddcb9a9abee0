#pragma once
// Code page 437: the glyph of every byte (0x01-0x1F and 0x7F included, as the text screen
// shows them) and conversion of strings between CP437 and UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace cp437 {

// The Unicode character a byte shows as on the text screen (byte 0 shows as a blank).
char32_t Glyph(unsigned char byte);

// Every byte as its glyph, in UTF-8.
std::string ToUtf8(std::string_view text);

// The CP437 byte for a character, or -1 when code page 437 has none. Control characters
// U+0000-U+001F and U+007F map to their own byte. The screen glyphs of the bytes that steer
// files, printers and terminals (7-15: bell to shift-in, 26: end of file, 27: escape) do not
// map back to them, so that no printable character can become a line break or an end of file
// in a page; every other glyph of the table maps back to its byte.
int ByteOf(char32_t character);

// Characters without width (zero-width space and joiners, soft hyphen, byte-order mark,
// combining accents of decomposed text) that a conversion drops.
bool IsZeroWidth(char32_t character);

// A short stand-in in CP437 for a character it lacks (curly quotes to straight ones, dashes
// to "─", the ellipsis to "...", the euro sign to "EUR", accented letters it lacks to their
// base letter, ...); empty when there is none. "«" and "»" have the stand-ins "<<" and ">>"
// for documents, where their bytes 174 and 175 would be taken for page codes.
std::string_view StandIn(char32_t character);

// UTF-8 to CP437: each character as its byte, else nothing for a zero-width character, else
// its stand-in, else "?". Malformed sequences become "?" per byte.
std::string FromUtf8(std::string_view text);

// Decodes one UTF-8 sequence at text[pos]; returns its length (0 when the text ends inside
// a sequence that may still be completed, so the caller can wait for more bytes) and sets
// `character` (U+FFFD for a malformed byte, length 1).
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& character);

// Appends the UTF-8 form of a character.
void AppendUtf8(std::string& out, char32_t character);

}  // namespace cp437
