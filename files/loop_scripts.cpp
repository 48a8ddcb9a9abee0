#include "files/loop_scripts.h"

#include "core/browser.h"
#include "files/loop_files.h"
#include "files/shell_text.h"
#include "platform/cp437.h"
#include "platform/loop_lock.h"
#include "platform/process.h"

namespace {

constexpr char kWrapperMarker = static_cast<char>(175);  // "»"

// The host root of a DOS path's drive.
std::optional<std::string> HostDrive(Browser& b, const std::string& dosPath) {
  return b.dos.HostPath(dosPath.substr(0, 2) + "\\");
}

}  // namespace

// Line by line the DOS wrapper: @echo off (here the loop's variables), the program's drive
// and directory, cls, the program with the marker, the initials and %1, the test for exit
// code 105 (status kept, then the branch), an empty line, :LaunchBat, the call of the launch
// script, cls, the notice, the program's drive and directory again, %0 [ (the wrapper started
// afresh in place of this shell), the end of the branch, :End, the start drive and directory.
// Last, the wrapper ends with the program's own exit status.
std::vector<std::string> WrapperLines(const WrapperPlaces& p) {
  const std::string launch = ShellQuoted(p.loopDir + "/" + LaunchFileName(p.initials));
  const std::string lock = std::to_string(p.lockDescriptor);
  return {
      std::string("export ") + kWrappedVariable + "=1 " + kLoopDirVariable + "=" +
          ShellQuoted(p.loopDir) + " " + kLockDescriptorVariable + "=" + lock,
      "cd " + ShellQuoted(p.programDrive),
      "cd " + ShellQuoted(p.programDir),
      "clear",
      ShellQuoted(p.program) + " " +
          ShellQuoted(cp437::ToUtf8(std::string(1, kWrapperMarker) + "/u=" + p.initials)) +
          " \"$1\"",
      "status=$?",
      "if [ \"$status\" -eq 105 ]; then",
      "",
      "# LaunchBat",
      // The application runs without the loop's variables and lock, and a Ctrl+C in it
      // ends it, not the wrapper waiting for it (a trap with a command is not inherited).
      // When it fails, the shell's message stays on the screen until the user has read it.
      "trap : INT; script=" + launch +
          "; if [ -f \"$script\" ] && [ ! -h \"$script\" ] && [ -O \"$script\" ]; then (unset " +
          kWrappedVariable + " " + kLoopDirVariable + " " + kLockDescriptorVariable + " " +
          kStartDirVariable + "; exec " +
          ShellQuoted(p.commandProcessor) + " \"$script\") " + lock +
          ">&-; else echo \"$script is not there or not yours: nothing was run.\"; false; fi; "
          "launched=$?; trap - INT; if [ \"$launched\" -ne 0 ] && [ \"$launched\" -ne 130 ]; "
          "then printf 'The application ended with status %s. Press Enter to return to "
          "Quorvane. ' \"$launched\"; read -r answer; fi",
      "clear",
      "echo 'Returning to Quorvane'",
      "cd " + ShellQuoted(p.programDrive),
      "cd " + ShellQuoted(p.programDir),
      "exec " + ShellQuoted(p.commandProcessor) + " \"$0\" '['",
      "fi",
      "# End",
      "cd " + ShellQuoted(p.startDrive),
      "cd " + ShellQuoted(p.startDir),
      "exit \"$status\"",
  };
}

bool WrapperPlacesOf(Browser& b, const std::string& program, WrapperPlaces& places) {
  const StorageState& storage = b.storage;
  auto programDrive = HostDrive(b, storage.programDir);
  auto programDir = b.dos.HostPath(storage.programDir);
  auto startDrive = HostDrive(b, storage.startDir);
  auto startDir = b.dos.HostPath(storage.startDir);
  if (!programDrive || !programDir || !startDrive || !startDir || !b.launch.lock) return false;
  places.programDrive = *programDrive;
  places.programDir = *programDir;
  places.program = program;
  places.startDrive = *startDrive;
  places.startDir = *startDir;
  places.loopDir = b.launch.loopDir;
  places.commandProcessor = host::CommandProcessor(b.environment.comspec);
  places.initials = storage.userInitials;
  places.lockDescriptor = b.launch.lock->Descriptor();
  return true;
}

std::string LaunchScriptText(const std::string& commandLine) {
  return ScriptText({"#!/bin/sh", commandLine});
}

bool LaunchCommandLine(Browser& b, const LaunchRequest& launch, std::string& line) {
  std::string command;
  std::string parameters;
  if (launch.application > 0) {
    auto file = b.dos.HostPath(launch.parameters);
    if (!file) return false;
    command = ShellCommand(cp437::ToUtf8(launch.command));
    parameters = ShellQuoted(*file);
  } else {
    auto program = b.dos.HostPath(launch.command);
    if (!program) return false;
    command = ShellQuoted(*program);
    for (const std::string& word : ParameterWords(launch.parameters)) {
      if (!parameters.empty()) parameters += ' ';
      parameters += ShellQuoted(cp437::ToUtf8(word));
    }
  }
  line.clear();
  if (launch.command.find(".BAT") != std::string::npos)
    line = ShellQuoted(host::CommandProcessor(b.environment.comspec)) + " ";
  line += command + " " + parameters;
  return true;
}

std::string ScriptText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}
