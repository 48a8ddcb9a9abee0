/*
 * Turns the lines of a user's configuration file into settings, and settings back into lines.
 * Reading tries each line as a fixed key first and as a numbered key second; numbered values wait
 * in sparse maps and are packed into the one-based arrays after the last line, so the parts of one
 * bookmark may stand anywhere in the file. Lines without "=" or with an unknown key are skipped
 * without a message, and writing does not bring them back.
 */
#include "settings/user_config_file.h"

#include <map>
#include <set>

#include "settings/config_text.h"

namespace {

// The key holds its "=", because the reader cuts a line after that sign and compares whole keys.
// One table serves reading and writing, and its order is the order of the lines written.
struct ColourKey {
  const char* key;
  int Settings::*field;
};

const ColourKey kColourKeys[] = {
    {"BGCOLOR=", &Settings::colorBackground},
    {"FGCOLOR=", &Settings::colorNormal},
    {"BOLD=", &Settings::colorBold},
    {"ITALICS=", &Settings::colorItalics},
    {"H1=", &Settings::colorH1},
    {"H2=", &Settings::colorH2},
    {"H3=", &Settings::colorH3},
    {"H4=", &Settings::colorH4},
    {"H5=", &Settings::colorH5},
    {"H6=", &Settings::colorH6},
};

// Numbered items as read, by number; sparse, so a number like 99999 costs one entry.
using Numbered = std::map<int, std::string>;

struct NumberedItems {
  Numbered bookmarkName, bookmarkUrl, appTitle, appName, appExt;
};

struct NumberedKey {
  const char* prefix;
  Numbered NumberedItems::*items;
};

// These prefixes have no "=", since the number comes first: "BOOKMARKNAME12=" leaves "12=" to be
// read as the number. No prefix begins another, so their order does not matter.
const NumberedKey kNumberedKeys[] = {
    {"BOOKMARKNAME", &NumberedItems::bookmarkName},
    {"BOOKMARKURL", &NumberedItems::bookmarkUrl},
    {"APPTITLE", &NumberedItems::appTitle},
    {"APPNAME", &NumberedItems::appName},
    {"APPEXT", &NumberedItems::appExt},
};

// True means that the key is known, even if its value was refused, so the caller does not try the
// line as a numbered key.
bool ReadKnownKey(const std::string& key, const std::string& value, UserConfigFile& config) {
  Settings& s = config.settings;
  for (const ColourKey& colour : kColourKeys) {
    if (key != colour.key) continue;
    // Only the 16 text-mode colours can be drawn; anything else keeps the colour it had.
    const int number = RoundedNumber(value);
    if (number >= 0 && number <= 15) s.*colour.field = number;
    return true;
  }
  if (key == "AUTOSTOCKPILE=") {
    s.autoStockpile = RoundedNumber(value);
  } else if (key == "STARTFILE=") {
    s.startFile = value;
  } else if (key == "HELPFILE=") {
    s.helpFile = value;
  } else if (key == "PRINTERON=") {
    // This key can only switch the commands on; a zero leaves the flag as it was.
    if (ReadNumber(value) != 0) config.printCommandsShown = true;
  } else if (key == "SOUNDON=") {
    s.soundOn = RoundedNumber(value);
  } else {
    return false;
  }
  return true;
}

void ReadNumberedKey(const std::string& key, const std::string& value, NumberedItems& items) {
  for (const NumberedKey& numbered : kNumberedKeys) {
    const std::string prefix = numbered.prefix;
    if (key.compare(0, prefix.size(), prefix) != 0) continue;
    (items.*numbered.items)[RoundedNumber(key.substr(prefix.size()))] = value;
    return;
  }
}

// The union of the numbers in ascending order: an item exists as soon as one of its parts has a
// line. The lists come as pointers so that the maps are not copied.
std::set<int> NumbersOf(std::initializer_list<const Numbered*> lists) {
  std::set<int> numbers;
  for (const Numbered* list : lists) {
    for (const auto& [number, value] : *list) numbers.insert(number);
  }
  return numbers;
}

std::string ValueAt(const Numbered& items, int number) {
  auto found = items.find(number);
  return found == items.end() ? std::string() : found->second;
}

// With only BOOKMARKNAME3 and BOOKMARKURL7 in the file, the numbers are 3 and 7 and the count is
// 2: bookmark 1 has a name and an empty address, bookmark 2 has its address as its name too.
void TakeBookmarks(const NumberedItems& items, UserConfigFile& config) {
  const std::set<int> numbers = NumbersOf({&items.bookmarkName, &items.bookmarkUrl});
  // Without a bookmark line, the bookmarks that config already holds stay, count included.
  if (numbers.empty()) return;
  Settings& s = config.settings;
  s.bookmarkCount = static_cast<int>(numbers.size());
  s.bookmarkUrl.Redim(s.bookmarkCount);
  config.bookmarkName.Redim(s.bookmarkCount);
  int i = 0;
  for (int number : numbers) {
    ++i;
    s.bookmarkUrl[i] = ValueAt(items.bookmarkUrl, number);
    // Looked up with find, not ValueAt, to tell a missing name from an empty one: only a missing
    // one is replaced by the address.
    auto name = items.bookmarkName.find(number);
    config.bookmarkName[i] = name != items.bookmarkName.end() ? name->second : s.bookmarkUrl[i];
  }
}

void TakeApplications(const NumberedItems& items, UserConfigFile& config) {
  const std::set<int> numbers = NumbersOf({&items.appTitle, &items.appName, &items.appExt});
  if (numbers.empty()) return;
  Settings& s = config.settings;
  s.appCount = static_cast<int>(numbers.size());
  s.appTitle.Redim(s.appCount);
  s.appName.Redim(s.appCount);
  s.appExt.Redim(s.appCount);
  int i = 0;
  for (int number : numbers) {
    ++i;
    s.appTitle[i] = ValueAt(items.appTitle, number);
    s.appName[i] = ValueAt(items.appName, number);
    s.appExt[i] = ValueAt(items.appExt, number);
  }
}

// A list shorter than its count gives empty values instead of a read past its end.
std::string At(const OneBased<std::string>& items, int i) {
  return i <= items.Count() ? WithoutControls(items[i]) : std::string();
}

}  // namespace

void ReadUserConfigLines(const std::vector<std::string>& lines, UserConfigFile& config) {
  NumberedItems items;
  for (const std::string& line : lines) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    // Only the key is put in capitals; the value keeps its case. The split is at the first "=", so
    // a value such as "x.htm?a=b" stays whole.
    const std::string key = UpperAscii(line.substr(0, equals + 1));
    const std::string value = line.substr(equals + 1);
    if (!ReadKnownKey(key, value, config)) ReadNumberedKey(key, value, items);
  }
  TakeBookmarks(items, config);
  TakeApplications(items, config);
}

std::vector<std::string> UserConfigLines(const UserConfigFile& config) {
  const Settings& s = config.settings;
  std::vector<std::string> lines;
  for (const ColourKey& colour : kColourKeys)
    lines.push_back(colour.key + std::to_string(s.*colour.field));
  lines.push_back("AUTOSTOCKPILE=" + std::to_string(s.autoStockpile));
  lines.push_back("STARTFILE=" + WithoutControls(s.startFile));
  lines.push_back("HELPFILE=" + WithoutControls(s.helpFile));
  if (config.printCommandsShown) lines.push_back("PRINTERON=1");
  // Sound that is on gets no line: LoadUserConfig sets it to 1 before it reads, so a missing key
  // means on.
  if (s.soundOn == 0) lines.push_back("SOUNDON=0");
  for (int i = 1; i <= s.bookmarkCount; ++i) {
    const std::string n = std::to_string(i);
    lines.push_back("BOOKMARKNAME" + n + "=" + At(config.bookmarkName, i));
    lines.push_back("BOOKMARKURL" + n + "=" + At(s.bookmarkUrl, i));
  }
  for (int i = 1; i <= s.appCount; ++i) {
    const std::string n = std::to_string(i);
    lines.push_back("APPTITLE" + n + "=" + At(s.appTitle, i));
    lines.push_back("APPNAME" + n + "=" + At(s.appName, i));
    lines.push_back("APPEXT" + n + "=" + At(s.appExt, i));
  }
  return lines;
}
