/*
 * Asks three questions in turn, then appends the answers to the registered applications in the
 * settings and saves the user's configuration. The title and the command must not be empty, and
 * the settings stay untouched until both have passed; the extensions may be empty.
 */
#include "core/browser.h"
#include "core/cues.h"
#include "platform/forms/application.h"
#include "settings/application_dialogs.h"
#include "settings/qvstart.h"

void AddApplication(Browser& b, int& added, const std::string& defaultExtensions) {
  added = 0;
  forms::Application& app = *b.forms;
  const std::string title = app.InputBox(
      "Enter the name to call the program.\r\nE.g., WordPerfect 5.1", "Title of the Program", "");
  if (title.empty()) {
    app.MsgBox("Program name must be entered", forms::kOkOnly, "");
    return;
  }
  const std::string command = app.InputBox(
      "Enter the full path and filename of program. Parameters may be added.\r\n"
      "E.g., X:\\WP51\\WP.EXE /u=%USER%",
      "Application Path and Executable Name", "");
  if (command.empty()) {
    PlayCue(b, kErrorCue);
    app.MsgBox("Path and file name must be entered.", forms::kOkOnly, "");
    return;
  }
  const std::string extensions = app.InputBox(
      "Type all file extensions (if any) associated with the program.\r\nE.g., .WP5 .DOC .LTR",
      "File Extention Launched", defaultExtensions);
  Settings& s = b.settings;
  // The three arrays are indexed from 1 and grow in step with appCount: with two applications
  // registered, the new one goes to slot 3 of each.
  ++s.appCount;
  s.appTitle.Resize(s.appCount);
  s.appName.Resize(s.appCount);
  s.appExt.Resize(s.appCount);
  s.appName[s.appCount] = command;
  s.appTitle[s.appCount] = title;
  s.appExt[s.appCount] = extensions;
  SaveUserConfig(b);
  added = -1;
}
