/*
 * Byte-wise helpers that return changed copies; shortening after doubling could cut an "&&" pair
 * in half.
 */
#include "settings/menu_text.h"

std::string BlankControls(std::string_view text) {
  std::string blanked(text);
  for (char& c : blanked) {
    // Where char is signed, bytes from 128 up would otherwise compare below 32.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = ' ';
  }
  return blanked;
}

std::string Shortened(const std::string& text, std::size_t limit) {
  return text.size() > limit ? text.substr(0, limit) + "..." : text;
}

std::string LiteralAmpersands(const std::string& text) {
  std::string doubled;
  for (char c : text) {
    doubled += c;
    if (c == '&') doubled += '&';
  }
  return doubled;
}
