// Attribute values of a tag, found by a plain substring search for the name.

#include "convert/htmparse.h"

std::string_view AttributeValue(std::string_view tagText, std::string_view name) {
  std::size_t at = tagText.find(name);
  if (at == std::string_view::npos) return {};
  // Blanks and "=" before the value are skipped; a double quote opens a quoted value, in
  // which blanks belong to it. The value ends at ">", at a double quote, or (unquoted) at a
  // blank; so it is always one stretch of the tag.
  std::size_t i = at + name.size();
  while (i < tagText.size() && (tagText[i] == ' ' || tagText[i] == '=')) ++i;
  if (i >= tagText.size() || tagText[i] == '>') return {};
  const bool quoted = tagText[i] == '"';
  if (quoted) ++i;
  std::size_t end = i;
  while (end < tagText.size() && tagText[end] != '>' && tagText[end] != '"' &&
         (quoted || tagText[end] != ' '))
    ++end;
  return tagText.substr(i, end - i);
}

std::string GetAttribute(std::string_view tagText, std::string_view name) {
  return std::string(AttributeValue(tagText, name));
}
