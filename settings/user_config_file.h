#pragma once
// The user configuration file as text: its lines read into settings and the settings
// written back as lines in the fixed order. Kept apart from the menus and the files, so the
// reading and writing rules can be checked on their own.

#include <string>
#include <vector>

#include "core/browser.h"

struct UserConfigFile {
  Settings settings;
  bool printCommandsShown = false;
  OneBased<std::string> bookmarkName;  // the Pages menu captions, 1..bookmarkCount
};

// Reads the lines over what `config` holds. Numbered bookmarks and applications are taken in
// ascending order of their numbers and renumbered 1, 2, 3 ...: a repeated number keeps its
// last line, gaps close up, and a part missing from a numbered item is left empty (a
// bookmark without a name is captioned with its address).
void ReadUserConfigLines(const std::vector<std::string>& lines, UserConfigFile& config);

// The file's lines in the fixed order. Control characters in values are written as blanks,
// so a bookmark's title holding a line break cannot add a line (a key of its own).
std::vector<std::string> UserConfigLines(const UserConfigFile& config);
