#pragma once
// What the host tells a starting program: its own executable, the working directory and
// the environment variables. Read once in main and handed on as values.

#include <optional>
#include <string>

namespace host {

// Absolute host path of the running executable ("" when the host does not say).
std::string ExecutablePath();
// Absolute host working directory ("/" when it cannot be read).
std::string WorkingDirectory();
std::optional<std::string> Variable(const char* name);
// Whether a host path names an existing regular file.
bool IsRegularFile(const std::string& path);
// Whether a host path names a program or script: a regular file with an execute bit, or
// one whose first line begins with "#!".
bool IsProgramFile(const std::string& path);
// An absolute, normalised host path for a host path relative to the working directory.
std::string Absolute(const std::string& path);
// How many processors the host gives the program (at least 1).
int ProcessorCount();

}  // namespace host
