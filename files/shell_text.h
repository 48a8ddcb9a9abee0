#pragma once
// Text for the POSIX sh scripts of the launch loop. Every value put into a script (a path,
// a name, a parameter) goes in single quotes, so no character of it can change the command;
// only a registered application's command line is used as typed, since it is a command
// line on purpose. Texts are UTF-8.

#include <string>
#include <vector>

// The text in single quotes, each quote inside written as '\''.
std::string ShellQuoted(const std::string& text);

// A registered command as typed, with each %NAME% (NAME a variable name: letters, digits
// and "_", not beginning with a digit) turned into "${NAME}"; any other "%" stays as it is.
// NUL bytes, which a script cannot hold, are left out.
std::string ShellCommand(const std::string& command);

// The words of a link's parameters, split at blanks (NUL bytes, which no argument can
// carry, left out).
std::vector<std::string> ParameterWords(const std::string& parameters);
