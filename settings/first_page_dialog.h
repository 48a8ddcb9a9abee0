#pragma once
// The last way to a first page: the user picks one in the file open dialog.

#include <string>

struct Browser;

// A directory and a name joined with one "\", also at a drive root ("C:\").
inline std::string Joined(const std::string& directory, const std::string& name) {
  if (!directory.empty() && directory.back() == '\\') return directory + name;
  return directory + "\\" + name;
}

// Shows the file open dialog for "*.htm" files; false when the user cancels it or picks no
// name, else sets `page` to the chosen file.
bool AskForFirstPage(Browser& b, std::string& page);
