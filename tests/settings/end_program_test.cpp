#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "settings/qvstart.h"
#include "tests/settings/settings_fixture.h"

namespace {

TEST(EndProgram, ClosesFilesPrintsTheBannerAndEndsWithCodeZero) {
  SettingsBrowser t;
  t.dir.Write("open.txt", "x");
  ASSERT_EQ(t.b->dos.Open(3, t.Dos("open.txt"), dos::OpenMode::Input), dos::Error::None);
  try {
    EndProgram(*t.b);
    FAIL() << "EndProgram returned";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_EQ(t.b->dos.Files().OpenCount(), 0);
  EXPECT_TRUE(t.console->WasCleared());
  const std::string rule = "  " + std::string(76, '-');
  const std::vector<std::string> expected = {
      rule, "", "                           Quorvane 1.4 Browser", "", rule, ""};
  EXPECT_EQ(t.console->Lines(), expected);
}

TEST(RemoveLaunchFiles, DeletesOnlyTheUsersTemporaryFiles) {
  SettingsBrowser t;
  const std::vector<std::string> removed = {"qv$AB.1", "qv$AB.12", "qv$ab.bat", "qv$AB.POS"};
  const std::vector<std::string> kept = {"qv$ABC.1", "qv$A.1", "QV0AB.BAT", "qv-AB.cfg",
                                         "other.htm"};
  for (const auto& name : removed) t.dir.Write("tmp/" + name, "x");
  for (const auto& name : kept) t.dir.Write("tmp/" + name, "x");
  t.b->storage.tempDir = t.Dos("tmp");
  t.b->storage.userInitials = "AB";
  ASSERT_EQ(t.b->dos.Open(1, t.Dos("tmp/qv$AB.1"), dos::OpenMode::Input), dos::Error::None);

  RemoveLaunchFiles(*t.b);

  EXPECT_EQ(t.b->dos.Files().OpenCount(), 0);
  for (const auto& name : removed)
    EXPECT_FALSE(std::filesystem::exists(t.dir.Path() / "tmp" / name)) << name;
  for (const auto& name : kept)
    EXPECT_TRUE(std::filesystem::exists(t.dir.Path() / "tmp" / name)) << name;
}

TEST(RemoveLaunchFiles, AlsoClearsTheLaunchLoopsOwnDirectory) {
  SettingsBrowser t;
  for (const char* name : {"qv$AB.bat", "qv$AB.POS", "QV0AB.BAT", "QV0AB.LCK", "qv$AB.1"})
    t.dir.Write(std::string("loop/") + name, "x");
  std::filesystem::create_directory(t.dir.Path() / "now");
  t.b->storage.tempDir = t.Dos("now");
  t.b->storage.userInitials = "AB";
  t.b->launch.loopDir = (t.dir.Path() / "loop").string();
  RemoveLaunchFiles(*t.b);
  for (const char* name : {"qv$AB.bat", "qv$AB.POS"})
    EXPECT_FALSE(std::filesystem::exists(t.dir.Path() / "loop" / name)) << name;
  // The wrapper, the lock and whatever page files the loop's directory holds stay.
  for (const char* name : {"QV0AB.BAT", "QV0AB.LCK", "qv$AB.1"})
    EXPECT_TRUE(std::filesystem::exists(t.dir.Path() / "loop" / name)) << name;
}

// The temporary directory moved during the run: the pages converted before the move stay in
// the old one (so they are still found there), and go at the end too. Only page files of
// the user's own name are removed, whatever the list says.
TEST(RemoveLaunchFiles, AlsoRemovesThisRunsPageFilesInADirectoryLeftSince) {
  SettingsBrowser t;
  for (const char* name : {"old/qv$AB.1", "old/qv$AB.2", "old/other.htm", "old/qv$AB.bat",
                           "old/qv$ABC.4", "new/qv$AB.3"})
    t.dir.Write(name, "x");
  t.b->storage.userInitials = "AB";
  t.b->storage.tempDir = t.Dos("new");
  TempPageState& temp = t.b->tempPages;
  for (const char* file : {"old/qv$AB.1", "old/qv$ab.2", "new/qv$AB.3", "old/other.htm",
                           "old/qv$AB.bat", "old/qv$ABC.4"}) {
    ++temp.tempPageCount;
    temp.tempPageSource.Append("D:\\page.htm");
    temp.tempPageFile.Append(t.Dos(file));
  }
  RemoveLaunchFiles(*t.b);
  for (const char* name : {"old/qv$AB.1", "old/qv$AB.2", "new/qv$AB.3"})
    EXPECT_FALSE(std::filesystem::exists(t.dir.Path() / name)) << name;
  for (const char* name : {"old/other.htm", "old/qv$AB.bat", "old/qv$ABC.4"})
    EXPECT_TRUE(std::filesystem::exists(t.dir.Path() / name)) << name;
}

TEST(RemoveLaunchFiles, NothingToRemoveIsFine) {
  SettingsBrowser t;
  t.b->storage.tempDir = t.Dos();
  t.b->storage.userInitials = "AB";
  RemoveLaunchFiles(*t.b);
  EXPECT_TRUE(std::filesystem::exists(t.dir.Path()));
}

}  // namespace

// The terminal went away without an Exit command: this run's page files go, but only once
// the user and the temporary directory are known (before the login "\qv$.*" would name the
// root of the current drive).
TEST(EndWithoutTerminal, RemovesTheUsersFilesOnceTheyAreKnown) {
  struct Case {
    const char* initials;
    const char* tempDir;
    bool removed;
  } cases[] = {{"AB", "tmp", true}, {"", "tmp", false}, {"AB", "", false}};
  for (const Case& c : cases) {
    SettingsBrowser t;
    t.dir.Write("tmp/qv$AB.1", "x");
    t.dir.Write("qv$.1", "x");
    t.b->storage.userInitials = c.initials;
    t.b->storage.tempDir = *c.tempDir ? t.Dos(c.tempDir) : "";
    EXPECT_EQ(EndWithoutTerminal(*t.b), kFailureExitCode);
    EXPECT_EQ(std::filesystem::exists(t.dir.Path() / "tmp/qv$AB.1"), !c.removed) << c.initials;
    EXPECT_TRUE(std::filesystem::exists(t.dir.Path() / "qv$.1"));
  }
}
