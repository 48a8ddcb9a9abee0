#include "core/browser.h"
#include "core/cues.h"
#include "core/program_exit.h"
#include "files/browse.h"
#include "files/loop_files.h"
#include "files/loop_scripts.h"
#include "platform/cp437.h"
#include "platform/forms/application.h"
#include "platform/private_files.h"

namespace {

void Refuse(Browser& b, const std::string& text) {
  PlayCue(b, kErrorCue);
  b.forms->MsgBox(text, forms::kOkOnly, "");
}

// A host path as the user knows it: its DOS form where a drive holds it.
std::string Shown(const Browser& b, const std::string& hostPath) {
  return b.dos.DosPath(hostPath).value_or(cp437::FromUtf8(hostPath));
}

// A registered command read from a configuration file that another user could have
// written is never run.
bool CommandIsTrusted(Browser& b, const LaunchRequest& launch) {
  const LaunchLoopState& loop = b.launch;
  if (launch.application == 0 || launch.application > loop.registryFileCount ||
      loop.registryTrust == host::FileTrust::kTrusted)
    return true;
  const char* why = loop.registryTrust == host::FileTrust::kOtherOwner
                        ? "which belongs to another user"
                        : "which other users can change";
  Refuse(b, b.settings.appTitle[launch.application] + " is not started: its command comes from " +
                loop.registryFile + ", " + why + ".");
  return false;
}

// Writes the launch script and the position file, the old script removed first, so that
// the wrapper can only ever find the script of this launch. An empty text when both are
// whole, else what went wrong (and nothing of this launch is left).
std::string PrepareLaunch(Browser& b, const LaunchRequest& launch) {
  const std::string& dir = b.launch.loopDir;
  if (dir.empty() || !host::DirectoryIsPrivate(dir))
    return (dir.empty() ? std::string("the temporary directory") : Shown(b, dir)) +
           " can be changed by other users";
  const std::string name = LaunchFileName(b.storage.userInitials);
  const std::string script = LoopFilePath(b, name);
  dos::Error error = host::RemoveFileIfPresent(script);
  if (error != dos::Error::None) return Shown(b, script) + ": " + dos::ErrorText(error);
  std::string commandLine;
  if (!LaunchCommandLine(b, launch, commandLine))
    return (launch.application > 0 ? launch.parameters : launch.command) +
           " has no place in the host's file system";
  error = host::WritePrivateFile(dir, name, LaunchScriptText(commandLine), 0700);
  if (error != dos::Error::None) return Shown(b, script) + ": " + dos::ErrorText(error);
  error = SaveBrowsingState(b);
  if (error == dos::Error::None) return "";
  host::RemoveFileIfPresent(script);
  return Shown(b, LoopFilePath(b, PositionFileName(b.storage.userInitials))) + ": " +
         dos::ErrorText(error);
}

}  // namespace

bool LaunchApplication(Browser& b, const LaunchRequest& launch) {
  switch (b.storage.launchMode) {
    case -99:
      Refuse(b, "Can't use it in the programming environment");
      return true;
    case -1:
      break;
    default:
      Refuse(b, "The launching feature was not loaded");
      return true;
  }
  if (!CommandIsTrusted(b, launch)) return false;
  const std::string failure = PrepareLaunch(b, launch);
  if (!failure.empty()) {
    Refuse(b, "The launch cannot be prepared: " + failure + ".");
    return false;
  }
  throw ProgramExit{kLaunchExitCode};
}
