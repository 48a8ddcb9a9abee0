#include "app/startup.h"

#include "core/browser.h"
#include "core/navigate.h"
#include "files/browse.h"
#include "files/files.h"
#include "files/loop_files.h"
#include "platform/dos/dos_names.h"
#include "platform/forms/application.h"
#include "platform/forms/theme.h"
#include "platform/process.h"
#include "settings/qvstart.h"
#include "ui/main_window.h"

void SetScreenColours(Browser& b) {
  b.forms->SetThemeColour(forms::kThemeHighlightSlot, 5);
  b.forms->SetThemeColour(forms::kThemeMenuSlot, 1);
  b.forms->SetThemeColour(forms::kThemeAccentSlot, 14);
}

namespace {

// The wrapper runs the program in the program's directory. The first page is chosen where
// the user started it, as a user expects: the default pages of that directory, the Open
// File dialog opened there, a start file named relative to it.
void ReturnToStartDirectory(Browser& b) {
  const std::string& startDirectory = b.environment.startDirectory;
  if (startDirectory.empty()) return;
  const auto dosPath = b.dos.DosPath(startDirectory);
  if (!dosPath || DirectoryExists(b, *dosPath) == -99) return;
  if (dos::FoldByte((*dosPath)[0]) != b.dos.CurrentDrive()) b.dos.ChangeDrive((*dosPath)[0]);
  b.dos.ChangeDirectory(*dosPath);
}

}  // namespace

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
  const bool plainStart = storage.launchMode == 0;
  ReadDirectoryConfig(b, !plainStart);
  JoinLaunchLoop(b);
  if (storage.launchMode == 0) {
    host::SetVariable(kStartDirVariable, b.environment.hostWorkingDirectory);
    WriteWrapperBatch(b, b.environment.executablePath, storage.startArg);
    host::UnsetVariable(kStartDirVariable);
  }
  // A plain start still here has no wrapper run to come (the loop could not be joined or the
  // hand-over failed): it goes on itself, so it reports them itself.
  if (plainStart) ReadDirectoryConfig(b);
  if (storage.launchMode == -1) ReturnToStartDirectory(b);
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
