#include "app/startup.h"

#include "core/browser.h"
#include "core/navigate.h"
#include "platform/forms/application.h"
#include "platform/forms/theme.h"
#include "settings/qvstart.h"
#include "ui/main_window.h"

void SetScreenColours(Browser& b) {
  b.forms->SetThemeColour(forms::kThemeHighlightSlot, 5);
  b.forms->SetThemeColour(forms::kThemeMenuSlot, 1);
  b.forms->SetThemeColour(forms::kThemeAccentSlot, 14);
}

void StartUp(Browser& b, const std::function<forms::Terminal&()>& startWindows) {
  StorageState& storage = b.storage;
  storage.startDir = b.dos.CurrentDirectory();
  LoginUser(b);
  FindProgramPath(b);
  if (b.environment.developmentEnvironment) storage.launchMode = -99;
  // The login was the plain console's last use; the windows take the terminal from here.
  b.forms = std::make_unique<forms::Application>(startWindows());
  SetScreenColours(b);
  ReadDirectoryConfig(b);
  // The wrapper of a plain start comes with the launch loop; until then a plain start goes
  // straight on with the user's settings.
  // The user's bookmarks and print commands go into the main window's menus, so the window
  // is made first; it is shown once the settings it shows are read.
  CreateMainWindow(b);
  LoadUserConfig(b, storage.startArg);
  b.frmDUZMain->Show();
  if (storage.startArg != "[") NavigateTo(b, storage.startArg);
}
