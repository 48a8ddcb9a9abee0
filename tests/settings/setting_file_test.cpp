/*
 * Runs the start-file and help-file setup commands whole on a scripted terminal. Each test queues
 * its keys first, because the command consumes them while it runs, and then checks the text shown,
 * the setting in memory, the saved qv-AB.cfg and the bells. A count of zero pending events means
 * that the command used up all the keys queued for it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/qvstart.h"
#include "tests/settings/settings_fixture.h"
#include "ui/main_window.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;

// Configuration and program directory are both the temporary directory, so the saved file lands
// beside the test pages. Sound is on so that the cue of a successful save counts as a bell.
struct SetupBrowser : SettingsBrowser {
  SetupBrowser() {
    WithForms();
    CreateMainWindow(*b);
    b->storage.configDir = Dos();
    b->storage.programDir = Dos();
    b->storage.userInitials = "AB";
    b->settings.soundOn = 1;
  }
  std::string Here(const std::string& name) { return Dos() + "\\" + name; }
  bool Saved() const { return fs::exists(dir.Path() / "qv-AB.cfg"); }
  std::string SavedFile() const { return ReadFileBytes(dir.Path() / "qv-AB.cfg"); }
};

TEST(SetupStartFile, AnExistingFileIsStoredAndSaved) {
  SetupBrowser t;
  t.dir.Write("start.htm", "x");
  t.terminal.Type(t.Here("start.htm") + "\n");
  SetupStartFile(*t.b);
  EXPECT_TRUE(t.terminal.Saw("Start File Setup"));
  EXPECT_TRUE(t.terminal.Saw("Set your default Startup file below:"));
  EXPECT_EQ(t.b->settings.startFile, t.Here("start.htm"));
  EXPECT_NE(t.SavedFile().find("STARTFILE=" + t.Here("start.htm") + "\r\n"), std::string::npos);
  EXPECT_EQ(t.terminal.BellCount(), 1);  // the success cue of the save only
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

// Enter alone accepts the preset, and the file is still written although the value did not change.
TEST(SetupHelpFile, TheCurrentValueIsOfferedAndKeptWithEnter) {
  SetupBrowser t;
  t.dir.Write("help.htm", "x");
  t.b->settings.helpFile = t.Here("help.htm");
  t.terminal.Char(13);
  SetupHelpFile(*t.b);
  EXPECT_TRUE(t.terminal.Saw("Help File Setup"));
  EXPECT_TRUE(t.terminal.Saw("Set your default help file below:"));
  EXPECT_TRUE(t.terminal.Saw(t.Here("help.htm")));
  EXPECT_NE(t.SavedFile().find("HELPFILE=" + t.Here("help.htm") + "\r\n"), std::string::npos);
}

TEST(AskForSettingFile, AMissingOrInvalidNameIsWarnedAboutAndStillStored) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\NOWHERE\\NEW.HTM", "C:\\NOWHERE\\NEW.HTM does not exist. Create it before using it."},
      {"Q:\\NEW.HTM", "Q:\\NEW.HTM is not a valid file name."},
  };
  // A fresh browser for each case starts the bell count at zero and leaves no saved file behind
  // from the case before.
  for (const auto& [typed, warning] : cases) {
    SCOPED_TRACE(typed);
    SetupBrowser t;
    t.terminal.Type(typed + "\n");
    t.Answer();  // the warning
    SetupStartFile(*t.b);
    EXPECT_TRUE(t.terminal.Saw(warning));
    EXPECT_EQ(t.b->settings.startFile, typed);
    EXPECT_TRUE(t.Saved());
    EXPECT_EQ(t.terminal.BellCount(), 2);  // the error cue, then the success cue
    EXPECT_EQ(t.terminal.PendingEvents(), 0);
  }
}

// Esc and an emptied answer both count as no answer: the old value stays, no file appears and no
// cue sounds.
TEST(AskForSettingFile, CancelledOrEmptyChangesNothing) {
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "Esc" : "empty answer");
    SetupBrowser t;
    t.b->settings.startFile = "C:\\OLD.HTM";
    if (cancel) {
      t.terminal.Char(27);
    } else {
      t.terminal.Char(127);  // the selected preset goes
      t.terminal.Char(13);
    }
    SetupStartFile(*t.b);
    EXPECT_EQ(t.b->settings.startFile, "C:\\OLD.HTM");
    EXPECT_FALSE(t.Saved());
    EXPECT_EQ(t.terminal.BellCount(), 0);
  }
}

}  // namespace
