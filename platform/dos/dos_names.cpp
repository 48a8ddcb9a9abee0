#include "platform/dos/dos_names.h"

#include <map>

#include "platform/cp437.h"

namespace dos {
namespace {

// Characters DOS refuses in names; an alias writes "_" for them.
bool IsForbidden(unsigned char byte) {
  if (byte < 0x20) return true;
  for (char forbidden : std::string_view("\"*+,/:;<=>?[\\]|"))
    if (byte == static_cast<unsigned char>(forbidden)) return true;
  return false;
}

// The alias form of part of a name: folded, without blanks and dots, forbidden characters as
// "_".
std::string AliasPart(std::string_view part, std::size_t limit) {
  std::string out;
  for (unsigned char byte : part) {
    if (out.size() == limit) break;
    if (byte == ' ' || byte == '.') continue;
    out += IsForbidden(byte) ? '_' : static_cast<char>(FoldByte(byte));
  }
  return out;
}

struct NameParts {
  std::string_view base;
  std::string_view extension;
};

// The extension follows the last dot; a leading dot does not start one (".profile").
NameParts Split(std::string_view name) {
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace

unsigned char FoldByte(unsigned char byte) {
  if (byte >= 'a' && byte <= 'z') return static_cast<unsigned char>(byte - 'a' + 'A');
  switch (byte) {
    case 0x81:
      return 0x9A;  // u umlaut
    case 0x82:
      return 0x90;  // e acute
    case 0x84:
      return 0x8E;  // a umlaut
    case 0x86:
      return 0x8F;  // a ring
    case 0x87:
      return 0x80;  // c cedilla
    case 0x91:
      return 0x92;  // ae
    case 0x94:
      return 0x99;  // o umlaut
    case 0xA4:
      return 0xA5;  // n tilde
    default:
      return byte;
  }
}

std::string FoldCase(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(FoldByte(static_cast<unsigned char>(c)));
  return folded;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldByte(static_cast<unsigned char>(a[i])) != FoldByte(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string DosNameOf(std::string_view hostName) {
  std::string name = cp437::FromUtf8(hostName);
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    // Only a real control character in the host name gives these bytes; a line break or an
    // end of file must never reach a listing page as part of a name.
    if (c == '\\' || byte == 0 || (byte >= 7 && byte <= 15) || byte == 26 || byte == 27) c = '?';
  }
  return name;
}

std::string HostNameOf(std::string_view dosName) {
  return cp437::ToUtf8(dosName);
}

bool IsShortName(std::string_view dosName) {
  if (dosName.empty() || dosName.front() == '.') return false;
  NameParts parts = Split(dosName);
  if (parts.base.empty() || parts.base.size() > 8 || parts.extension.size() > 3) return false;
  // "NAME." has an empty extension but is not the 8.3 spelling of anything.
  if (parts.extension.empty() && dosName.back() == '.') return false;
  for (std::string_view part : {parts.base, parts.extension})
    for (unsigned char byte : part)
      if (byte == ' ' || byte == '.' || IsForbidden(byte)) return false;
  return true;
}

std::vector<std::string> ShortAliases(const std::vector<std::string>& dosNames) {
  std::vector<std::string> aliases(dosNames.size());
  std::map<std::string, int> sharing;  // names so far per six-character prefix
  for (std::size_t i = 0; i < dosNames.size(); ++i) {
    const std::string& name = dosNames[i];
    if (IsShortName(name) || name == "." || name == "..") continue;
    NameParts parts = Split(name);
    std::string prefix = AliasPart(parts.base, 6);
    if (prefix.empty()) prefix.push_back('_');
    const std::string number = std::to_string(++sharing[prefix]);
    // Longer numbers take room from the prefix so the base stays within eight characters.
    const std::size_t room = 7 - number.size();
    std::string alias = prefix.substr(0, room) + "~" + number;
    std::string extension = AliasPart(parts.extension, 3);
    if (!extension.empty()) alias += "." + extension;
    aliases[i] = alias;
  }
  return aliases;
}

}  // namespace dos
