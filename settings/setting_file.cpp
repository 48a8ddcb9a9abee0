/*
 * Lets the user name the file to show at start or the file to show as help. Both commands ask
 * through one shared prompt, which warns when the search fails but still hands the name back, then
 * store it and write the whole user configuration.
 */
#include "core/browser.h"
#include "core/cues.h"
#include "platform/forms/application.h"
#include "settings/file_search.h"
#include "settings/qvstart.h"

std::string AskForSettingFile(Browser& b, const std::string& title, const std::string& current,
                              const std::string& prompt) {
  const std::string answer = b.forms->InputBox(prompt, title, current);
  if (answer.empty()) return answer;
  const FileSearch search = SearchForFile(b, answer);
  if (search != FileSearch::Found) {
    PlayCue(b, kErrorCue);
    b.forms->MsgBox(search == FileSearch::NotFound
                        ? answer + " does not exist. Create it before using it."
                        : answer + " is not a valid file name.",
                    forms::kOkOnly, "");
  }
  return answer;
}

void SetupStartFile(Browser& b) {
  const std::string answer = AskForSettingFile(b, "Start File Setup", b.settings.startFile,
                                               "Set your default Startup file below: ");
  // An empty answer leaves the setting as it is, so this dialog cannot clear a start file once
  // set.
  if (answer.empty()) return;
  b.settings.startFile = answer;
  // The result can be ignored: a failed save shows its own message, and the new name still holds
  // for this run.
  SaveUserConfig(b);
}

void SetupHelpFile(Browser& b) {
  const std::string answer = AskForSettingFile(b, "Help File Setup", b.settings.helpFile,
                                               "Set your default help file below: ");
  if (answer.empty()) return;
  b.settings.helpFile = answer;
  SaveUserConfig(b);
}
