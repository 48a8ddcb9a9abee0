#pragma once
// Whether a typed or configured name is an existing file, told apart from a name the
// search cannot even look for (a drive that is not there, wildcards), since the messages
// for the two differ.

#include <string>

#include "files/files.h"

struct Browser;

FileSearch SearchForFile(Browser& b, const std::string& path);
