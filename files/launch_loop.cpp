/*
 * Sets up the loop in which a shell script runs the browser, then a launched application, then the
 * browser again. JoinLaunchLoop settles the loop's directory and takes the lock for the user's
 * initials, leaving both in b.launch. WriteWrapperBatch depends on them and so has to come
 * afterwards: it writes the script into that directory and replaces this process with the shell
 * that runs it. Failures that need not stop the program lead to launch mode -99, in which the
 * browser runs on without the loop.
 */
#include "core/browser.h"
#include "files/browse.h"
#include "files/loop_files.h"
#include "files/loop_scripts.h"
#include "platform/cp437.h"
#include "platform/forms/application.h"
#include "platform/loop_lock.h"
#include "platform/private_files.h"
#include "platform/process.h"
#include "settings/qvstart.h"

namespace {

void GoOnWithoutLoop(Browser& b, const std::string& why) {
  b.forms->MsgBox(why +
                      ". Quorvane goes on without its launch loop, so files cannot be opened "
                      "with other applications in this run.",
                  forms::kOkOnly, "");
  // JoinLaunchLoop tests for -99 as well, and then passes over a missing directory or a failed
  // lock without a message.
  b.storage.launchMode = -99;
  // There is no lock when taking it failed. One already marked to outlive an exec is unmarked, so
  // that programs started later do not inherit it.
  if (b.launch.lock) b.launch.lock->KeepAcrossExec(false);
}

// The loop's directory: the wrapper's own under the wrapper, so that a change of the
// temporary directory in the middle of the loop loses nothing; else the temporary
// directory of this start.
std::string LoopDirectory(Browser& b) {
  const BrowserEnvironment& env = b.environment;
  if (b.storage.launchMode == -1 && !env.loopDir.empty()) return env.loopDir;
  return b.dos.HostPath(b.storage.tempDir).value_or("");
}

}  // namespace

void JoinLaunchLoop(Browser& b) {
  const StorageState& storage = b.storage;
  LaunchLoopState& loop = b.launch;
  // Has to be set before LoopFilePath is called below, which reads it from b.launch.
  loop.loopDir = LoopDirectory(b);
  const std::string name = LockFileName(storage.userInitials);
  if (loop.loopDir.empty()) {
    if (storage.launchMode != -99) GoOnWithoutLoop(b, storage.tempDir + " has no host directory");
    return;
  }
  dos::Error error = dos::Error::None;
  const std::string path = LoopFilePath(b, name);
  switch (host::LoopLock::Take(path, b.environment.lockDescriptor, loop.lock, error)) {
    case host::LoopLock::Result::kTaken:
      return;
    case host::LoopLock::Result::kHeldElsewhere:
      b.forms->MsgBox("Quorvane is already running with the initials " + storage.userInitials +
                          " in " + storage.tempDir +
                          ". Close it first, or start this one with other initials (/u=...).",
                      forms::kOkOnly, "");
      // No break follows, so the switch relies on EndProgram not returning.
      EndProgram(b, kFailureExitCode);
    case host::LoopLock::Result::kOtherAccount:
      b.forms->MsgBox("The initials " + storage.userInitials + " are another account's in " +
                          storage.tempDir + ". Start Quorvane with other initials (/u=...).",
                      forms::kOkOnly, "");
      EndProgram(b, kFailureExitCode);
    case host::LoopLock::Result::kFailed:
      if (storage.launchMode != -99)
        GoOnWithoutLoop(b, cp437::FromUtf8(path) + " cannot be locked: " + dos::ErrorText(error));
      return;
  }
}

void WriteWrapperBatch(Browser& b, const std::string& programPath, std::string startArg) {
  // The wrapper changes to the program's directory before it passes this on as $1, so a relative
  // path would lose its meaning. "[" is what the wrapper gives itself on a restart, not a path.
  if (!startArg.empty() && startArg != "[") startArg = MakeAbsolutePath(b, startArg);
  WrapperPlaces places;
  // WrapperPlacesOf also fails when there is no lock, which is why b.launch.lock is used unchecked
  // further down.
  if (programPath.empty() || !WrapperPlacesOf(b, programPath, places)) {
    GoOnWithoutLoop(b, "The wrapper script cannot be written: the program's place is unknown");
    return;
  }
  const std::string name = WrapperFileName(b.storage.userInitials);
  const std::string wrapper = LoopFilePath(b, name);
  dos::Error error =
      host::WritePrivateFile(b.launch.loopDir, name, ScriptText(WrapperLines(places)), 0700);
  if (error == dos::Error::None) error = b.launch.lock->KeepAcrossExec(true);
  if (error != dos::Error::None) {
    GoOnWithoutLoop(b, cp437::FromUtf8(wrapper) + " cannot be written: " + dos::ErrorText(error));
    return;
  }
  std::vector<std::string> arguments = {places.commandProcessor, wrapper};
  if (!startArg.empty()) arguments.push_back(cp437::ToUtf8(startArg));
  b.forms->HideAll();
  // A successful call does not come back, so the lines after it are the failure path: the forms
  // reappear before the message.
  error = host::ReplaceProcess(places.commandProcessor, arguments);
  b.forms->ShowAll();
  GoOnWithoutLoop(b, "Quorvane cannot hand over to " + cp437::FromUtf8(places.commandProcessor) +
                         ": " + dos::ErrorText(error));
}
