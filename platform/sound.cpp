/*
 * Turns a macro string into notes: o and l set the octave and length for the notes after them, and
 * unknown characters are skipped. "l8cd4" gives c with length 8 and d with length 4.
 */
#include "platform/sound.h"

#include <cctype>

namespace sound {

namespace {

int ReadNumber(std::string_view macro, std::size_t& pos, int fallback) {
  int value = 0;
  bool any = false;
  // Stops once the value reaches 1000, so it cannot overflow: "12345" gives 1234 and leaves the 5.
  while (pos < macro.size() && std::isdigit(static_cast<unsigned char>(macro[pos])) && value < 1000) {
    value = value * 10 + (macro[pos] - '0');
    ++pos;
    any = true;
  }
  return any ? value : fallback;
}

}  // namespace

std::vector<Note> ParseMusicMacro(std::string_view macro) {
  std::vector<Note> notes;
  int octave = 4;
  int length = 4;
  std::size_t pos = 0;
  while (pos < macro.size()) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(macro[pos++])));
    if (c == 'o') {
      octave = ReadNumber(macro, pos, octave);
    } else if (c == 'l') {
      length = ReadNumber(macro, pos, length);
    } else if (c >= 'a' && c <= 'g') {
      if (pos < macro.size() && (macro[pos] == '#' || macro[pos] == '+' || macro[pos] == '-')) ++pos;
      notes.push_back(Note{octave, c, ReadNumber(macro, pos, length)});
    }
  }
  return notes;
}

}  // namespace sound
