#include "app/startup.h"

#include "core/browser.h"
#include "core/navigate.h"
#include "files/browse.h"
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
  // A plain start hands over to the wrapper, which starts the program again under it; that
  // run reads the storage directories again and says what is wrong with them, so the user
  // sees each message once.
  const bool handsOver = storage.launchMode == 0;
  ReadDirectoryConfig(b, !handsOver);
  JoinLaunchLoop(b);
  if (handsOver) {
    WriteWrapperBatch(b, b.environment.executablePath, storage.startArg);
    // Back only when the hand-over failed: this run goes on, so it reports them itself.
    ReadDirectoryConfig(b);
  }
  // The user's bookmarks and print commands go into the main window's menus, so the window
  // is made first; it is shown once the settings it shows are read.
  CreateMainWindow(b);
  LoadUserConfig(b, storage.startArg);
  b.frmDUZMain->Show();
  if (storage.startArg == "[")
    ResumeBrowsing(b);
  else
    NavigateTo(b, storage.startArg);
}
