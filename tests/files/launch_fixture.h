#pragma once
// A browser for the launch tests: a user ABC of an installation in <temp>/QV, with its
// temporary files (and the loop's directory) in <temp>/TEMP, running under the wrapper,
// with the main window made (not shown, so messages read whole on the screens the headless
// terminal keeps).

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/browser.h"
#include "tests/settings/settings_fixture.h"
#include "ui/main_window.h"

struct LaunchBrowser : SettingsBrowser {
  LaunchBrowser() {
    for (const char* folder : {"QV", "TEMP", "site"})
      std::filesystem::create_directory(dir.Path() / folder);
    StorageState& s = b->storage;
    s.programDir = Dos("QV");
    s.tempDir = Dos("TEMP");
    s.configDir = Dos("TEMP");
    s.startDir = Dos("site");
    s.userInitials = "ABC";
    s.launchMode = -1;
    b->launch.loopDir = Host("TEMP");
    WithForms();
    CreateMainWindow(*b);
  }

  std::string Host(const std::string& relative) const { return (dir.Path() / relative).string(); }
  bool Exists(const std::string& relative) const {
    return std::filesystem::exists(std::filesystem::symlink_status(dir.Path() / relative));
  }

  void Register(const std::string& title, const std::string& command, const std::string& ext) {
    RegisterApplication(b->settings, title, command, ext);
  }

  // A file of the site, optionally with the execute bit; its DOS path.
  std::string SiteFile(const std::string& name, const std::string& bytes = "x",
                       bool executable = false) {
    const auto path = dir.Write("site/" + name, bytes);
    chmod(path.c_str(), executable ? 0755 : 0644);
    return Dos("site/" + name);
  }
};
