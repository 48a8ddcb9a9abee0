/*
 * Sorts a file by its extension: HTM is shown, TXT is shown unless some application lists TXT, a
 * program must be confirmed, and anything else goes to the application list. Both dialog paths
 * fill the launch request only after the user has chosen, then return -1.
 */
#include "core/browser.h"
#include "files/browse.h"
#include "platform/forms/application.h"
#include "platform/host.h"
#include "settings/application_dialogs.h"
#include "settings/config_text.h"

namespace {

bool IsProgram(Browser& b, const std::string& path) {
  // The uncut extension is compared: "RUN.COMMAND" gives COMMAND, which cutting would turn into
  // COM.
  const std::string ext = ExtensionOf(path, false);
  if (ext == "EXE" || ext == "COM" || ext == "BAT") return true;
  auto host = b.dos.HostPath(path);
  return host && host::IsProgramFile(*host);
}

bool SomeApplicationOpensText(const Browser& b) {
  for (const std::string& extensions : b.settings.appExt)
    if (extensions.find("TXT") != std::string::npos) return true;
  return false;
}

// A program or script starts only when the user says Yes to its whole command line; No,
// the safe answer, is the default.
int ConfirmProgram(Browser& b, const std::string& path, LaunchRequest& launch) {
  const std::string commandLine = path + (launch.parameters.empty() ? "" : " " + launch.parameters);
  const int answer =
      b.forms->MsgBox("This link starts a program:\r\n\r\n" + WithoutControls(commandLine) +
                          "\r\n\r\nDo you want to run it?",
                      forms::kYesNo, "", forms::kAnswerNo);
  if (answer != forms::kAnswerYes) return -99;
  launch.command = path;
  launch.application = 0;
  return -1;
}

int RunChoiceLoop(Browser& b, const std::string& path, const std::string& ext,
                  LaunchRequest& launch) {
  int choice;
  do {
    choice = ShowApplicationList(b, ext);
  } while (choice == -1);
  // The loop repeats the list on -1, so the -1 returned below can only mean a launch; 0 and other
  // negative results pass through unchanged.
  if (choice <= 0) return choice;
  launch.command = b.settings.appName[choice];
  launch.parameters = path;
  launch.application = choice;
  return -1;
}

}  // namespace

int ChooseApplication(Browser& b, const std::string& path, LaunchRequest& launch) {
  const std::string ext = ExtensionOf(path);
  if (ext == "HTM") return 0;
  if (ext == "TXT") return SomeApplicationOpensText(b) ? RunChoiceLoop(b, path, ext, launch) : 0;
  // Tested after HTM and TXT, so a page or text file is not offered as a program even if the host
  // counts it as one.
  if (IsProgram(b, path)) return ConfirmProgram(b, path, launch);
  return RunChoiceLoop(b, path, ext, launch);
}
