/*
 * Checks the conversion between code page 437 bytes and UTF-8 in both directions. ToUtf8 gives a
 * character for each of the 256 byte values, while FromUtf8 must also deal with characters the
 * code page lacks and with malformed input. The two are not exact opposites: byte 0 comes back as
 * a blank, and the glyphs of some control bytes do not come back as those bytes. DecodeUtf8 is
 * tested by itself because callers that read in chunks depend on the length it returns, where 0
 * means that more bytes are needed.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The count of 1 matters for Byte(0), which must be a string holding one NUL and not an empty one.
std::string Byte(int value) {
  return std::string(1, static_cast<char>(value));
}

TEST(Cp437, GlyphsOfTheControlRangeAndBoxCharacters) {
  EXPECT_EQ(cp437::ToUtf8(Byte(0)), " ");
  EXPECT_EQ(cp437::ToUtf8(Byte(1)), "☺");
  EXPECT_EQ(cp437::ToUtf8(Byte(16)), "►");
  EXPECT_EQ(cp437::ToUtf8(Byte(26)), "→");
  EXPECT_EQ(cp437::ToUtf8(Byte(31)), "▼");
  EXPECT_EQ(cp437::ToUtf8(Byte(127)), "⌂");
  EXPECT_EQ(cp437::ToUtf8(Byte(174) + "c1" + Byte(175)), "«c1»");
  EXPECT_EQ(cp437::ToUtf8(Byte(181)), "╡");
  EXPECT_EQ(cp437::ToUtf8(Byte(196)), "─");
  EXPECT_EQ(cp437::ToUtf8(Byte(225)), "ß");
  EXPECT_EQ(cp437::ToUtf8(Byte(255)), "\u00A0");
  EXPECT_EQ(cp437::ToUtf8("Plain text"), "Plain text");
}

// Every byte shows as its own character, and every character that maps back gives its byte.
TEST(Cp437, AllBytesRoundTripThroughUtf8) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += Byte(byte);
  const std::string utf8 = cp437::ToUtf8(all);

  // Walks the converted text by the lengths DecodeUtf8 returns; the walk has to end exactly at the
  // end of the text.
  std::size_t pos = 0;
  for (int byte = 0; byte < 256; ++byte) {
    char32_t character = 0;
    const std::size_t length = cp437::DecodeUtf8(utf8, pos, character);
    ASSERT_GT(length, 0u) << "byte " << byte;
    pos += length;
    EXPECT_EQ(character, cp437::Glyph(static_cast<unsigned char>(byte))) << "byte " << byte;
    // The glyphs of bytes 7 to 15, 26 and 27 have no way back, so ByteOf gives -1 for them: 26
    // shows as "→", but "→" does not give 26. Byte 0 shows as a blank, and a blank maps back to
    // 32.
    const bool steers = (byte >= 7 && byte <= 15) || byte == 26 || byte == 27;
    const int expected = byte == 0 ? ' ' : steers ? -1 : byte;
    EXPECT_EQ(cp437::ByteOf(character), expected) << "byte " << byte;
    if (byte != 0 && !steers) {
      EXPECT_EQ(cp437::FromUtf8(cp437::ToUtf8(Byte(byte))), Byte(byte));
    }
  }
  EXPECT_EQ(pos, utf8.size());
  // From 32 upwards no byte is an exception, so the text as a whole must survive the round trip.
  EXPECT_EQ(cp437::FromUtf8(cp437::ToUtf8(all.substr(32))), all.substr(32));
}

// A document holding "♪" or "◙" must not get a line break in its page, nor "→" an end of file.
TEST(Cp437, GlyphsOfDeviceControlsNeverBecomeControlBytes) {
  // The loop variable is unsigned because, where char is signed, bytes above 127 would be negative
  // and fail the comparison.
  const std::string converted = cp437::FromUtf8("•◘○◙♂♀♪♫☼→←");
  for (unsigned char byte : converted) EXPECT_GE(byte, 32) << "byte " << int{byte};
  EXPECT_EQ(cp437::FromUtf8("a → b ← c"), "a -> b <- c");
  EXPECT_EQ(cp437::FromUtf8("\r\n\t"), "\r\n\t");  // real control characters stay
  // Bytes below 32 outside the excluded set do come back from their glyphs: 1, 21, 20 and 30 here.
  EXPECT_EQ(cp437::FromUtf8("☺§¶▲"), Byte(1) + Byte(21) + Byte(20) + Byte(30));
}

TEST(Cp437, StandInsForCharactersCp437Lacks) {
  struct Case {
    const char* utf8;
    std::string expected;
  } cases[] = {
      {"“quoted” ‘single’", "\"quoted\" 'single'"},
      {"a–b—c", "a" + Byte(196) + "b" + Byte(196) + "c"},
      {"wait…", "wait..."},
      {"5 €", "5 EUR"},
      {"Brand™ ©2024 ®", "Brand(TM) (C)2024 (R)"},
      {"a\u2003b\u2009c\u202Fd", "a b c d"},
      {"zero\u200Bwidth\u00ADsoft\uFEFF", "zerowidthsoft"},
      {"cafe\u0301 decomposed", "cafe decomposed"},
      {"Ångström naïve", Byte(143) + "ngstr" + Byte(148) + "m na" + Byte(139) + "ve"},
      {"São Ørsted", "Sao Orsted"},
      {"«quote»", Byte(174) + "quote" + Byte(175)},
      {"日本", "??"},
      {"\U0001F600", "?"},
      {"β μ Ω", Byte(225) + " " + Byte(230) + " " + Byte(234)},
  };
  for (const Case& c : cases) EXPECT_EQ(cp437::FromUtf8(c.utf8), c.expected) << c.utf8;

  EXPECT_EQ(cp437::StandIn(U'«'), "<<");
  EXPECT_EQ(cp437::StandIn(U'»'), ">>");
  EXPECT_EQ(cp437::StandIn(U'\u2014'), Byte(196));
  EXPECT_EQ(cp437::StandIn(U'A'), "");
  EXPECT_EQ(cp437::StandIn(U'\u65E5'), "");
}

// Decoding resumes at the byte after a bad one, so the "x" that interrupts a sequence is kept.
TEST(Cp437, MalformedUtf8BecomesOneQuestionMarkPerByte) {
  struct Case {
    std::string utf8;
    std::string expected;
  } cases[] = {
      {"a\xFF"
       "b",
       "a?b"},
      {"\xC0\xAF", "??"},            // overlong "/"
      {"\xED\xA0\x80", "???"},       // surrogate
      {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
      {"\xE2\x82"
       "x",
       "??x"},                   // interrupted sequence
      {"end\xE2\x82", "end??"},  // text ends inside a sequence
      {"\x80", "?"},
  };
  for (const Case& c : cases) EXPECT_EQ(cp437::FromUtf8(c.utf8), c.expected);
}

// A reader fed in chunks must be able to tell "wait for more" from "malformed".
TEST(Cp437, DecodeReportsASequenceSplitAtTheEnd) {
  const std::string euro = "\xE2\x82\xAC";
  char32_t character = 0;
  for (std::size_t cut = 1; cut < euro.size(); ++cut)
    EXPECT_EQ(cp437::DecodeUtf8(euro.substr(0, cut), 0, character), 0u) << cut;
  EXPECT_EQ(cp437::DecodeUtf8(euro, 0, character), 3u);
  EXPECT_EQ(character, U'€');

  // Completed from the next chunk, it decodes as if it had never been split.
  const std::string first = "x\xF0\x9F";
  const std::string second = "\x98\x80y";
  EXPECT_EQ(cp437::DecodeUtf8(first, 1, character), 0u);
  // The two bytes left undecoded are put before the next chunk. The length 4 therefore counts them
  // as well as the two new ones.
  const std::string joined = first.substr(1) + second;
  EXPECT_EQ(cp437::DecodeUtf8(joined, 0, character), 4u);
  EXPECT_EQ(character, U'\U0001F600');

  // A byte that can never continue the sequence is malformed at once, not "wait".
  EXPECT_EQ(cp437::DecodeUtf8("\xE0\x80", 0, character), 1u);
  EXPECT_EQ(character, U'\uFFFD');
  // At the end of the text the result is 0 too, so 0 alone does not prove that a sequence was cut.
  EXPECT_EQ(cp437::DecodeUtf8("abc", 3, character), 0u);
}

TEST(Cp437, AppendUtf8EncodesEveryLengthAndRefusesSurrogates) {
  std::string out;
  // One character for each encoded length, from one byte to four.
  for (char32_t c : {U'A', U'é', U'€', U'\U0001F600'}) cp437::AppendUtf8(out, c);
  EXPECT_EQ(out, "Aé€\U0001F600");
  out.clear();
  // A surrogate and the first value above U+10FFFF are each replaced by U+FFFD, so the output
  // stays valid UTF-8.
  cp437::AppendUtf8(out, 0xD800);
  cp437::AppendUtf8(out, 0x110000);
  EXPECT_EQ(out, "\uFFFD\uFFFD");
}

}  // namespace
