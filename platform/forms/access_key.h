#pragma once
// Captions with an "&" before the access letter ("File &Name:"); "&&" shows one "&".

#include <string>
#include <string_view>

namespace forms {

// The caption as shown, markers removed.
std::string ShownCaption(std::string_view caption);
// Position of the access letter in the shown caption, -1 when there is none.
int AccessPosition(std::string_view caption);
// The access letter in upper case, 0 when there is none.
char AccessLetter(std::string_view caption);

}  // namespace forms
