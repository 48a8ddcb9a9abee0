/*
 * Splits a caption into its shown text and its access letter; both scans skip a marker in the same
 * way, so AccessPosition's result indexes ShownCaption's text.
 */
#include "platform/forms/access_key.h"

#include <cctype>

namespace forms {

std::string ShownCaption(std::string_view caption) {
  std::string text;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

// "A&&B &C" gives 4, the place of C in "A&B C"; an "&" at the very end counts as an ordinary
// character.
int AccessPosition(std::string_view caption) {
  int position = 0;
  for (std::size_t i = 0; i < caption.size(); ++i, ++position) {
    if (caption[i] != '&' || i + 1 >= caption.size()) continue;
    ++i;
    if (caption[i] != '&') return position;
  }
  return -1;
}

char AccessLetter(std::string_view caption) {
  int position = AccessPosition(caption);
  if (position < 0) return 0;
  return static_cast<char>(
      std::toupper(static_cast<unsigned char>(ShownCaption(caption)[position])));
}

}  // namespace forms
