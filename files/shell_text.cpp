/*
 * Turns values, registered commands and link parameters into script text, each in a single pass
 * that keeps no state between calls.
 */
#include "files/shell_text.h"

namespace {

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsVariableName(const std::string& name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  for (char c : name)
    if (!IsNameCharacter(c)) return false;
  return true;
}

}  // namespace

// Inside single quotes sh treats only the quote itself as special, so each one closes the string,
// adds an escaped quote and reopens it. Empty text gives '', still one word.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string ShellCommand(const std::string& command) {
  std::string result;
  std::size_t at = 0;
  while (at < command.size()) {
    const std::size_t close = command[at] == '%' ? command.find('%', at + 1) : std::string::npos;
    if (close != std::string::npos && IsVariableName(command.substr(at + 1, close - at - 1))) {
      result += "\"${" + command.substr(at + 1, close - at - 1) + "}\"";
      at = close + 1;
    } else {
      if (command[at] != '\0') result += command[at];
      // Only one character is passed, so a "%" that failed to close a name can still open the
      // next: 5%%A% becomes 5%"${A}".
      ++at;
    }
  }
  return result;
}

std::vector<std::string> ParameterWords(const std::string& parameters) {
  std::vector<std::string> words;
  std::string word;
  for (char c : parameters) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else if (c != '\0') {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}
