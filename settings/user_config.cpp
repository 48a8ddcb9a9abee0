#include <string>
#include <vector>

#include "core/browser.h"
#include "core/cues.h"
#include "files/browse.h"
#include "platform/forms/application.h"
#include "settings/config_menus.h"
#include "settings/config_text.h"
#include "settings/qvstart.h"
#include "settings/user_config_file.h"

namespace {

std::string UserConfigPath(const Browser& b) {
  return b.storage.configDir + "\\qv-" + b.storage.userInitials + ".cfg";
}

std::string DefaultHelpFile(const Browser& b) {
  return b.storage.programDir + "\\QV-Help.HTM";
}

// The settings of a user without any file: the colours, stockpile mode and pages of the
// table of defaults; sound, bookmarks, applications and the print commands stay off.
void ApplyDefaults(Browser& b, Settings& s) {
  const Settings defaults;
  s.colorBackground = defaults.colorBackground;
  s.colorNormal = defaults.colorNormal;
  s.colorBold = defaults.colorBold;
  s.colorItalics = defaults.colorItalics;
  s.colorH1 = defaults.colorH1;
  s.colorH2 = defaults.colorH2;
  s.colorH3 = defaults.colorH3;
  s.colorH4 = defaults.colorH4;
  s.colorH5 = defaults.colorH5;
  s.colorH6 = defaults.colorH6;
  s.autoStockpile = defaults.autoStockpile;
  s.startFile.clear();
  s.helpFile = DefaultHelpFile(b);
}

// Where the registered applications' commands were read from, and whether that file is
// safe to run commands from (nobody but the user, or the administrator, can write it).
void NoteRegistrySource(Browser& b, const std::string& path, int appCount) {
  LaunchLoopState& loop = b.launch;
  loop.registryFile = path;
  loop.registryFileCount = appCount;
  auto host = b.dos.HostPath(path);
  loop.registryTrust = host ? host::TrustOfFile(*host) : host::FileTrust::kMissing;
}

}  // namespace

void LoadUserConfig(Browser& b, std::string& startArg) {
  std::string path = UserConfigPath(b);
  if (!b.dos.FileExists(path)) path = b.storage.programDir + "\\qv000.cfg";
  UserConfigFile config;
  config.settings = b.settings;
  std::vector<std::string> lines;
  // A file that is there but cannot be read counts as no file: the defaults serve.
  if (b.dos.FileExists(path) && ReadSharedLines(b, path, lines) == dos::Error::None) {
    config.settings.soundOn = 1;
    ReadUserConfigLines(lines, config);
    NoteRegistrySource(b, path, config.settings.appCount);
  } else {
    ApplyDefaults(b, config.settings);
  }
  if (config.settings.helpFile.empty()) config.settings.helpFile = DefaultHelpFile(b);
  b.settings = config.settings;
  ShowConfiguredMenus(b, config);
  if (startArg == "[") {
    if (RestoreBrowsingState(b)) return;
    b.forms->MsgBox("The previous session could not be restored", forms::kOkOnly, "");
    startArg.clear();
  }
  ChooseFirstPage(b, startArg);
}

bool SaveUserConfig(Browser& b) {
  UserConfigFile config;
  config.settings = b.settings;
  ReadConfiguredMenus(b, config);
  const std::string path = UserConfigPath(b);
  const dos::Error error = ReplaceLines(b, path, UserConfigLines(config), kPrivateFileMode);
  if (error != dos::Error::None) {
    PlayCue(b, kErrorCue);
    b.forms->MsgBox("Your settings cannot be saved in " + path + ": " + dos::ErrorText(error) +
                        ". They stay in effect until Quorvane is closed.",
                    forms::kOkOnly, "");
    return false;
  }
  PlayCue(b, kSuccessCue);
  return true;
}
