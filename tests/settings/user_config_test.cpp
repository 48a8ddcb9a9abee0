/*
 * Loads and saves a user's configuration with real files and a real main window. Loading takes the
 * user's own file from CFG, or else the site default qv000.cfg from QV, or else the built-in
 * values, and spreads the result over the settings, the menus and the launch state. Saving gathers
 * it from the settings and the menus again and writes only the user's file. The directories, the
 * initials and the main window must therefore be in place before Load.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "settings/qvstart.h"
#include "tests/settings/settings_fixture.h"
#include "ui/main_window.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;

// A user "AB" of an installation in <temp>/QV whose configuration files live in <temp>/CFG.
struct UserBrowser : SettingsBrowser {
  // Program and configuration directory are kept apart so that a test can tell which of the two a
  // file was read from or written to. The main window is needed because loading changes its menus.
  UserBrowser() {
    fs::create_directory(dir.Path() / "QV");
    fs::create_directory(dir.Path() / "CFG");
    b->storage.programDir = Dos("QV");
    b->storage.configDir = Dos("CFG");
    b->storage.userInitials = "AB";
    WithForms();
    CreateMainWindow(*b);
  }
  // Loads with a start argument that names an existing page, so the first-page choice
  // ends at once.
  void Load() {
    // The page has to exist before the load. The check below then makes sure that a usable start
    // argument comes back unchanged.
    dir.Write("start.htm", "<HTML>");
    std::string startArg = Dos("start.htm");
    LoadUserConfig(*b, startArg);
    EXPECT_EQ(startArg, Dos("start.htm"));
  }
  std::string UserFile() const { return ReadFileBytes(dir.Path() / "CFG/qv-AB.cfg"); }
  // The browser owns the window; tests use this reference to look at the menu state that loading
  // leaves behind.
  MainWindow& Window() { return *b->frmDUZMain; }
};

TEST(LoadUserConfig, WithoutAnyFileTheDefaultsServe) {
  UserBrowser t;
  t.Load();
  const Settings& s = t.b->settings;
  // Listed in the order in which the colours are written to the file, which makes the ten defaults
  // one comparison.
  const int colours[] = {s.colorBackground, s.colorNormal, s.colorBold, s.colorItalics, s.colorH1,
                         s.colorH2,         s.colorH3,     s.colorH4,   s.colorH5,      s.colorH6};
  EXPECT_EQ(std::vector<int>(std::begin(colours), std::end(colours)),
            (std::vector<int>{3, 0, 15, 5, 15, 10, 11, 9, 1, 8}));
  EXPECT_EQ(s.soundOn, 0);
  EXPECT_EQ(s.autoStockpile, 0);
  EXPECT_EQ(s.startFile, "");
  EXPECT_EQ(s.helpFile, t.Dos("QV") + "\\QV-Help.HTM");
  EXPECT_EQ(s.bookmarkCount, 0);
  EXPECT_EQ(s.appCount, 0);
  EXPECT_FALSE(t.Window().mnuFPrint->visible);
  EXPECT_FALSE(t.Window().mnuFPrintFile->visible);

  ASSERT_TRUE(SaveUserConfig(*t.b));
  const std::string file = t.UserFile();
  // Sound off must be written out, because a file without this key turns sound on at the next
  // load.
  EXPECT_NE(file.find("\r\nSOUNDON=0\r\n"), std::string::npos);
  EXPECT_EQ(file.find("PRINTERON"), std::string::npos);
  EXPECT_EQ(t.terminal.BellCount(), 0);  // the success cue stays silent with sound off
}

// With no file at all sound stays off, but a file that merely lacks SOUNDON switches it on. Other
// missing keys, such as FGCOLOR here, keep their defaults.
TEST(LoadUserConfig, AFileWithoutSoundOnTurnsSoundOn) {
  UserBrowser t;
  t.dir.Write("CFG/qv-AB.cfg", "BGCOLOR=1\r\n");
  t.Load();
  EXPECT_EQ(t.b->settings.soundOn, 1);
  EXPECT_EQ(t.b->settings.colorBackground, 1);
  EXPECT_EQ(t.b->settings.colorNormal, 0);
}

// The site file is only a starting point. The first save creates the user's own file with the
// values taken over, and that file is the one found at later loads.
TEST(LoadUserConfig, TheSiteDefaultServesUsersWithoutAFile) {
  UserBrowser t;
  t.dir.Write("QV/qv000.cfg", "FGCOLOR=2\r\nSOUNDON=0\r\nHELPFILE=\r\n");
  t.Load();
  EXPECT_EQ(t.b->settings.colorNormal, 2);
  EXPECT_EQ(t.b->settings.helpFile, t.Dos("QV") + "\\QV-Help.HTM");  // empty: the default
  ASSERT_TRUE(SaveUserConfig(*t.b));
  EXPECT_EQ(ReadFileBytes(t.dir.Path() / "QV/qv000.cfg"),
            "FGCOLOR=2\r\nSOUNDON=0\r\nHELPFILE=\r\n");  // never written
  EXPECT_NE(t.UserFile().find("FGCOLOR=2\r\n"), std::string::npos);
}

TEST(LoadUserConfig, TheUsersOwnFileWinsOverTheSiteDefault) {
  UserBrowser t;
  t.dir.Write("QV/qv000.cfg", "FGCOLOR=2\r\n");
  // The initials are AB but the file is named in lower case, so the lookup has to match it against
  // the directory's entries and not just open one fixed name.
  t.dir.Write("CFG/qv-ab.cfg", "FGCOLOR=6\r\n");  // names compare ignoring case
  t.Load();
  EXPECT_EQ(t.b->settings.colorNormal, 6);
}

TEST(LoadUserConfig, PrintCommandsAndBookmarksReachTheMenus) {
  UserBrowser t;
  t.dir.Write("CFG/qv-AB.cfg",
              "PRINTERON=2\r\nBOOKMARKNAME1=First\r\nBOOKMARKURL1=C:\\A.HTM\r\n"
              "BOOKMARKNAME2=Second\r\nBOOKMARKURL2=C:\\B.HTM\r\n");
  t.Load();
  MainWindow& w = t.Window();
  EXPECT_TRUE(w.mnuFPrint->visible);
  EXPECT_TRUE(w.mnuFPrintFile->visible);
  EXPECT_TRUE(w.mnuPSep1->visible);
  // Menu items and bookmark addresses share one index from 1: the caption of item 2 is the name
  // and bookmarkUrl[2] its address. Shifting one without the other would open the wrong page.
  ASSERT_EQ(w.mnuPBM->UBound(), 2);
  EXPECT_TRUE((*w.mnuPBM)[1].visible);
  EXPECT_EQ((*w.mnuPBM)[1].Caption(), "First");
  EXPECT_EQ((*w.mnuPBM)[2].Caption(), "Second");
  EXPECT_EQ(t.b->settings.bookmarkCount, 2);
  EXPECT_EQ(t.b->settings.bookmarkUrl[2], "C:\\B.HTM");
}

TEST(LoadUserConfig, NoBookmarksLeaveThePagesMenuAlone) {
  UserBrowser t;
  t.dir.Write("CFG/qv-AB.cfg", "PRINTERON=0\r\n");
  // Noted before the load, so the test compares with whatever state the new window gave the
  // separator and does not assume one.
  const bool separator = t.Window().mnuPSep1->visible;
  t.Load();
  EXPECT_EQ(t.Window().mnuPSep1->visible, separator);
  EXPECT_FALSE(t.Window().mnuFPrint->visible);
}

// Where the registered applications came from, and whether that file may be trusted with
// the commands they run: the launch refuses those of a file that others can change.
TEST(LoadUserConfig, NotesWhetherTheApplicationsFileCanBeTrusted) {
  struct Case {
    const char* file;
    int mode;
    host::FileTrust trust;
  } cases[] = {
      {"CFG/qv-AB.cfg", 0600, host::FileTrust::kTrusted},
      {"CFG/qv-AB.cfg", 0664, host::FileTrust::kWritableByOthers},
      {"QV/qv000.cfg", 0644, host::FileTrust::kTrusted},
      {"QV/qv000.cfg", 0666, host::FileTrust::kWritableByOthers},
  };
  for (const Case& c : cases) {
    UserBrowser t;
    const auto path = t.dir.Write(c.file, "APPTITLE1=A\r\nAPPNAME1=a\r\nAPPTITLE2=B\r\nAPPNAME2=b\r\n");
    // Set explicitly after writing, since the mode of a new file depends on the umask of the
    // process running the tests.
    chmod(path.c_str(), static_cast<mode_t>(c.mode));
    t.Load();
    const LaunchLoopState& loop = t.b->launch;
    // The path is noted for the site default as well as for the user's own file, so it names the
    // file that was really read.
    EXPECT_EQ(loop.registryFile, t.Dos(c.file));
    EXPECT_EQ(loop.registryFileCount, 2) << c.file;
    EXPECT_EQ(loop.registryTrust, c.trust) << c.file << " " << c.mode;
  }
}

TEST(SaveUserConfig, AWrittenFileReadsBackToTheSameSettings) {
  // The keys stand in the writer's own order and the items are numbered from 1 without gaps, which
  // is what allows the byte comparison below. SOUNDON is absent because the load turns sound on
  // and the writer leaves it out then.
  const std::string original =
      "BGCOLOR=1\r\nFGCOLOR=15\r\nBOLD=14\r\nITALICS=13\r\nH1=12\r\nH2=11\r\nH3=10\r\nH4=9\r\n"
      "H5=8\r\nH6=7\r\nAUTOSTOCKPILE=2\r\nSTARTFILE= C:\\Pages\\Home.htm\r\n"
      "HELPFILE=C:\\QV\\Help.htm\r\nPRINTERON=1\r\n"
      "BOOKMARKNAME1=One\r\nBOOKMARKURL1=C:\\ONE.HTM\r\nBOOKMARKNAME2=Two & more\r\n"
      "BOOKMARKURL2=C:\\TWO.HTM#part\r\nAPPTITLE1=Editor\r\nAPPNAME1=edit %FILE%\r\n"
      "APPEXT1=TXT\r\n";
  UserBrowser first;
  first.dir.Write("CFG/qv-AB.cfg", original);
  first.Load();
  ASSERT_TRUE(SaveUserConfig(*first.b));
  EXPECT_EQ(first.UserFile(), original);
  EXPECT_EQ(first.terminal.BellCount(), 1);  // the success cue, sound being on

  // A second browser has its own temporary directory and memory, so whatever it shows can only
  // have come through the file.
  UserBrowser second;
  second.dir.Write("CFG/qv-AB.cfg", first.UserFile());
  second.Load();
  const Settings& a = first.b->settings;
  const Settings& z = second.b->settings;
  EXPECT_EQ(z.colorH6, 7);
  EXPECT_EQ(z.autoStockpile, a.autoStockpile);
  EXPECT_EQ(z.startFile, a.startFile);
  EXPECT_EQ(z.helpFile, a.helpFile);
  EXPECT_EQ(z.soundOn, 1);
  EXPECT_EQ(std::vector<std::string>(z.bookmarkUrl.begin(), z.bookmarkUrl.end()),
            (std::vector<std::string>{"C:\\ONE.HTM", "C:\\TWO.HTM#part"}));
  // The name is read from the menu, where the ampersand must survive as plain text both ways.
  EXPECT_EQ((*second.Window().mnuPBM)[2].Caption(), "Two & more");
  ASSERT_EQ(z.appCount, 1);
  EXPECT_EQ(z.appName[1], "edit %FILE%");
  EXPECT_TRUE(second.Window().mnuFPrint->visible);
}

TEST(SaveUserConfig, ChangesMadeDuringTheRunAreWritten) {
  UserBrowser t;
  t.Load();
  t.b->settings.autoStockpile = 1;  // the stockpile commands change memory only
  t.b->settings.soundOn = 1;
  // Whether print commands are shown has no field in the settings; saving reads it from this menu
  // item and writes PRINTERON from it.
  t.Window().mnuFPrint->visible = true;
  ASSERT_TRUE(SaveUserConfig(*t.b));
  const std::string file = t.UserFile();
  EXPECT_NE(file.find("\r\nAUTOSTOCKPILE=1\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\nPRINTERON=1\r\n"), std::string::npos);
  // Sound on is expressed by leaving the key out, the reverse of the file saved with the defaults.
  EXPECT_EQ(file.find("SOUNDON"), std::string::npos);
}

TEST(SaveUserConfig, AnUnwritableDirectoryKeepsTheSettingsForTheRun) {
  UserBrowser t;
  t.Load();
  // The directory does not exist. Saving must report this instead of creating it, as the last
  // check confirms.
  t.b->storage.configDir = t.Dos("CFG/missing");
  t.b->settings.colorBackground = 9;
  // Queued before the save, because the error message waits for Enter inside the call.
  t.Answer();
  EXPECT_FALSE(SaveUserConfig(*t.b));
  EXPECT_TRUE(t.terminal.Saw("cannot be saved"));
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
  // A failed save must not roll back the change; it stays in force until the program ends.
  EXPECT_EQ(t.b->settings.colorBackground, 9);
  EXPECT_FALSE(fs::exists(t.dir.Path() / "CFG/missing"));
}

}  // namespace
