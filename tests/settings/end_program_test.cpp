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

TEST(RemoveLaunchFiles, NothingToRemoveIsFine) {
  SettingsBrowser t;
  t.b->storage.tempDir = t.Dos();
  t.b->storage.userInitials = "AB";
  RemoveLaunchFiles(*t.b);
  EXPECT_TRUE(std::filesystem::exists(t.dir.Path()));
}

}  // namespace
