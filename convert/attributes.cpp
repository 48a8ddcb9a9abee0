// Attribute values of a tag, found by a plain substring search for the name.

#include "convert/htmparse.h"

std::string GetAttribute(std::string_view tagText, std::string_view name) {
  std::string value;
  std::size_t at = tagText.find(name);
  if (at == std::string_view::npos) return value;
  bool started = false;
  bool quoted = false;
  for (std::size_t i = at + name.size(); i < tagText.size(); ++i) {
    char c = tagText[i];
    if (c == ' ') {
      if (!started) continue;
      if (!quoted) break;
      value += c;
    } else if (c == '=') {
      if (started) value += c;
    } else if (c == '>') {
      break;
    } else if (c == '"') {
      if (started) break;
      started = quoted = true;
    } else {
      started = true;
      value += c;
    }
  }
  return value;
}
