#pragma once
// The two scripts of the launch loop, in POSIX sh with the line structure of their DOS
// batch forms: the wrapper, which runs the browser, a launched application and the browser
// again, and the launch script, which starts one application. Lines end with LF (sh would
// read a CR as part of the last word). Paths are host paths, texts UTF-8.

#include <string>
#include <vector>

#include "files/browse.h"

// The places and names the wrapper script holds, as host paths.
struct WrapperPlaces {
  std::string programDrive;  // root of the program directory's drive
  std::string programDir;
  std::string program;  // the running executable
  std::string startDrive;
  std::string startDir;
  std::string loopDir;           // where the launch script, position file and lock live
  std::string commandProcessor;  // the shell that runs the scripts
  std::string initials;          // CP437
  int lockDescriptor = 3;        // the loop lock's descriptor, below 10
};

// The wrapper script's lines.
std::vector<std::string> WrapperLines(const WrapperPlaces& places);

// The places of this run; false when one of its directories has no host form.
bool WrapperPlacesOf(Browser& b, const std::string& program, WrapperPlaces& places);

// The launch script's text for a command line.
std::string LaunchScriptText(const std::string& commandLine);

// The command line of a launch, with host paths in quotes: "CALL " (the command processor)
// when the command holds ".BAT", the command, a blank and the parameters. False when a path
// has no host form.
bool LaunchCommandLine(Browser& b, const LaunchRequest& launch, std::string& line);

// Lines joined with LF endings.
std::string ScriptText(const std::vector<std::string>& lines);
