#pragma once
// The first step of a navigation: from the path of a target to an existing file or
// directory, asking the user for a full path when nothing is found.

#include <string>

struct Browser;

enum class Resolved {
  kFile,     // path is the absolute path of an existing file, whose directory is current
  kListing,  // path is "╡" and the absolute directory, which is current
  kFailed,   // the message has been shown (or the user cancelled)
};

Resolved ResolvePath(Browser& b, std::string& path);
