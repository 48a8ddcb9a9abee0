#include <string>
#include <vector>

#include "core/browser.h"
#include "platform/console.h"
#include "settings/config_text.h"
#include "settings/qvstart.h"

namespace {

constexpr char kWrapperMarker = static_cast<char>(175);  // "»"

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The initials become part of file names, and RemoveLaunchFiles deletes by a pattern built
// from them: a wildcard, separator or dot would reach other users' files or other folders,
// so only characters that are valid in a DOS file name are kept.
std::string FileNameSafe(const std::string& initials) {
  static const std::string kForbidden = " \"*+,./:;<=>?[\\]|";
  std::string kept;
  for (char c : initials) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) continue;
    if (kForbidden.find(c) != std::string::npos) continue;
    kept += c;
  }
  return kept;
}

// Words are split at blanks. A host path may hold blanks, so text inside double quotes
// stays in one word (the quotes themselves are dropped); DOS names never hold a quote.
std::vector<std::string> SplitWords(const std::string& tail) {
  std::vector<std::string> words(1);
  bool quoted = false;
  for (char c : tail) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ' ' && !quoted) {
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  return words;
}

void ParseCommandTail(Browser& b) {
  std::string tail = TrimBlanks(UpperAscii(b.environment.commandTail));
  if (tail.empty()) return;
  if (tail[0] == kWrapperMarker) {
    tail.erase(0, 1);
    b.storage.launchMode = -1;
  }
  for (const std::string& word : SplitWords(tail)) {
    if (word.compare(0, 3, "/U=") == 0) {
      b.storage.userInitials = FileNameSafe(word.substr(3)).substr(0, 4);
    } else if (!word.empty()) {
      b.storage.startArg = word;
    }
  }
}

std::string AskAtLoginScreen(Browser& b) {
  if (!b.console) EndProgram(b);
  Console& console = *b.console;
  console.Clear();
  const std::vector<std::string> screen = {
      "             Quorvane User Login",
      "",
      "Quorvane requires that users give their initials so that",
      "the user's preferred configuration can be preserved in a",
      "network environment.",
      "",
      "A user can avoid this screen by starting Quorvane with",
      "the command line switch /u=ABC (where 'ABC' is the user's",
      "initials), or by setting the environmental variable USER",
      "(with a DOS command line such as SET USER=ABC).",
      "",
  };
  for (const std::string& line : screen) console.Print(line);
  console.Print("Enter your three initials: ", false);
  std::string typed;
  if (!console.ReadLine(typed)) typed.clear();
  return typed;
}

}  // namespace

void LoginUser(Browser& b) {
  ParseCommandTail(b);
  // A round of the launch loop knows it by the wrapper's variable too, so it never writes
  // a wrapper again even when the marker on its command line is lost.
  if (b.environment.wrapped) b.storage.launchMode = -1;
  std::string& initials = b.storage.userInitials;
  if (!initials.empty()) return;
  initials = FileNameSafe(b.environment.userVariable);
  if (initials.empty()) {
    initials = FileNameSafe(AskAtLoginScreen(b));
    if (initials.empty()) EndProgram(b);
  }
  initials = initials.substr(0, 3);
}
