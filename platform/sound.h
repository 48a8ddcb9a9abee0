#pragma once
// Music macro strings ("o1g16c8": octave 1, a G sixteenth note, a C eighth note). A terminal
// has no tone generator, so a macro is played as one bell; the notes are parsed so that a
// macro without any note stays silent.

#include <string_view>
#include <vector>

namespace sound {

struct Note {
  int octave = 4;
  char letter = 'c';  // a to g, lower case
  int length = 4;     // 1 whole note, 4 quarter, 16 sixteenth ...
};

std::vector<Note> ParseMusicMacro(std::string_view macro);

}  // namespace sound
