/*
 * Tests file operations requested by DOS path: attributes, times, creating, opening, renaming and
 * deleting. The tests build their files on the host in a temporary directory mounted as D, act
 * through DosSystem, and check the returned values or the host's files afterwards. Lookup errors
 * tell how far a path got: an unknown drive gives DeviceUnavailable, a missing directory
 * PathNotFound, and a missing last part FileNotFound.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/dos/dos_system.h"
#include "tests/support/test_support.h"

namespace {

using dos::DosSystem;
using dos::DriveTable;
using dos::Error;
using dos::OpenMode;
using testing_support::TempDir;

class DosServices : public ::testing::Test {
 protected:
  DosServices() : dos_(DriveTable::FromVariable("D=" + dir_.Str()), dir_.Str()) {}

  bool HostExists(const std::string& relative) const {
    // symlink_status does not follow links, so even a link to nothing counts as present. The name
    // must have the host's exact spelling.
    return std::filesystem::exists(std::filesystem::symlink_status(dir_.Path() / relative));
  }

  TempDir dir_;
  DosSystem dos_;
};

TEST_F(DosServices, AttributesOfFilesAndDirectories) {
  dir_.Write("page.htm", "x");
  dir_.Write(".hidden", "x");
  dir_.Write("Folder/.cache/x", "x");
  dir_.Write("Long Document.html", "x");
  mkfifo((dir_.Path() / "pipe").c_str(), 0644);
  // The values are sums of bits, so ".cache", a directory (16) with a leading dot (2), gives 18. A
  // missing file, directory or drive all give -1, with no error code to tell them apart.
  struct Case {
    const char* path;
    int attributes;
  } cases[] = {
      {"D:\\PAGE.HTM", 32},   {"D:\\.hidden", 34},
      {"D:\\folder", 16},     {"D:\\Folder\\.CACHE", 18},
      {"D:\\", 16},           {"D:\\LONGDO~1.HTM", 32},
      {"D:\\pipe", 4},        {"D:\\missing.htm", -1},
      {"D:\\missing\\x", -1}, {"Q:\\page.htm", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(dos_.GetAttributes(c.path), c.attributes) << c.path;
}

TEST_F(DosServices, ReadOnlyIsWhatTheUserMayNotWrite) {
  dir_.Write("locked.cfg", "x");
  // Mode bits do not hold root back, so the checks run as an ordinary user; otherwise 32 + 1 = 33
  // would come out as 32.
  testing_support::RunAsUnprivilegedUser(dir_.Path(), [this] {
    chmod((dir_.Path() / "locked.cfg").c_str(), 0444);
    EXPECT_EQ(dos_.GetAttributes("D:\\locked.cfg"), 33);
    // Binary access falls back to reading; writing is then refused.
    ASSERT_EQ(dos_.Open(1, "D:\\locked.cfg", OpenMode::Binary), Error::None);
    // The open succeeded, so the refusal comes only with the write; Output mode has no such
    // fallback and fails at once.
    EXPECT_EQ(dos_.Files().Write(1, "y"), Error::PermissionDenied);
    EXPECT_EQ(dos_.Open(2, "D:\\locked.cfg", OpenMode::Output), Error::PermissionDenied);
  });
}

TEST_F(DosServices, TimeStampIsTheLocalLastWriteTime) {
  dir_.Write("source.htm", "x");
  std::tm local{};
  local.tm_year = 2050 - 1900;
  local.tm_mon = 0;
  local.tm_mday = 2;
  local.tm_hour = 23;
  local.tm_min = 59;
  local.tm_sec = 58;
  // A negative value lets mktime work out whether daylight saving time applies on that date.
  local.tm_isdst = -1;
  // utimensat takes the access time first and the write time second; the stamp checked below comes
  // from the second.
  const timespec times[2] = {{mktime(&local), 0}, {mktime(&local), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (dir_.Path() / "source.htm").c_str(), times, 0), 0);
  dos::DosTime stamp;
  EXPECT_EQ(dos_.GetTimeStamp("d:\\SOURCE.HTM", stamp), Error::None);
  EXPECT_EQ(stamp, (dos::DosTime{2050, 1, 2, 23, 59, 58}));
  EXPECT_EQ(dos_.GetTimeStamp("D:\\missing.htm", stamp), Error::FileNotFound);
  EXPECT_EQ(dos_.GetTimeStamp("D:\\gone\\missing.htm", stamp), Error::PathNotFound);
}

TEST_F(DosServices, FileExistsForFilesOnly) {
  dir_.Write("Sub/index.html", "x");
  EXPECT_TRUE(dos_.FileExists("D:\\SUB\\INDEX.HTML"));
  EXPECT_TRUE(dos_.FileExists("D:\\Sub\\INDEX~1.HTM"));
  EXPECT_TRUE(dos_.FileExists("sub\\index.html"));
  EXPECT_FALSE(dos_.FileExists("D:\\Sub"));
  EXPECT_FALSE(dos_.FileExists("D:\\Sub\\other.htm"));
  EXPECT_FALSE(dos_.FileExists("Q:\\x"));
}

TEST_F(DosServices, MakeAndRemove) {
  dir_.Write("old.txt", "x");
  EXPECT_EQ(dos_.MakeDirectory("D:\\New Folder"), Error::None);
  EXPECT_TRUE(std::filesystem::is_directory(dir_.Path() / "New Folder"));
  // The lookup ignores case, so this names the folder just made and fails instead of creating a
  // second one beside it.
  EXPECT_EQ(dos_.MakeDirectory("D:\\NEW FOLDER"), Error::PathFileAccessError);
  EXPECT_EQ(dos_.MakeDirectory("D:\\missing\\deeper"), Error::PathNotFound);
  EXPECT_EQ(dos_.MakeDirectory("Q:\\x"), Error::DeviceUnavailable);

  EXPECT_EQ(dos_.RemoveFile("D:\\OLD.TXT"), Error::None);
  EXPECT_FALSE(HostExists("old.txt"));
  EXPECT_EQ(dos_.RemoveFile("D:\\old.txt"), Error::FileNotFound);
  EXPECT_EQ(dos_.RemoveFile("D:\\missing\\old.txt"), Error::PathNotFound);
  EXPECT_EQ(dos_.RemoveFile("D:\\New Folder"), Error::PathFileAccessError);
  EXPECT_TRUE(HostExists("New Folder"));
}

TEST_F(DosServices, DeleteMatchingLeavesWhatDosWouldKeep) {
  for (const char* name : {"qv$ABC.1", "qv$abc.2", "QV$ABC.POS", "qv$ABD.1", ".qv$ABC.3"})
    dir_.Write(std::string("Temp/") + name, "x");
  dir_.Write("Temp/qv$ABC.dir/inside", "x");
  // Only plain files are counted and deleted: the directory "qv$ABC.dir" fits the pattern too but
  // stays, which is why the same call further down returns 0 though a match remains.
  EXPECT_EQ(dos_.DeleteMatching("D:\\TEMP\\QV$ABC.*"), 3);
  EXPECT_EQ(dos_.DeleteMatching("D:\\TEMP\\*.3"), 0);  // hidden
  for (const char* gone : {"qv$ABC.1", "qv$abc.2", "QV$ABC.POS"})
    EXPECT_FALSE(HostExists(std::string("Temp/") + gone)) << gone;
  for (const char* kept : {"qv$ABD.1", ".qv$ABC.3", "qv$ABC.dir/inside"})
    EXPECT_TRUE(HostExists(std::string("Temp/") + kept)) << kept;
  EXPECT_EQ(dos_.DeleteMatching("D:\\TEMP\\QV$ABC.*"), 0);
  EXPECT_EQ(dos_.DeleteMatching("D:\\nowhere\\*.*"), 0);
}

TEST_F(DosServices, OpenResolvesTheDosPath) {
  dir_.Write("Site/index.html", "<html>\r\n");
  ASSERT_EQ(dos_.Open(1, "D:\\SITE\\INDEX~1.HTM", OpenMode::Input), Error::None);
  std::string line;
  EXPECT_EQ(dos_.Files().LineInput(1, line), Error::None);
  EXPECT_EQ(line, "<html>");
  dos_.Files().CloseAll();

  // No such file exists yet, so "site" resolves to the existing "Site" while the new name keeps
  // the capitals given.
  ASSERT_EQ(dos_.Open(2, "D:\\site\\QV$ABC.1", OpenMode::Output), Error::None);
  dos_.Files().Print(2, "created with the spelling given");
  EXPECT_EQ(dos_.Files().Close(2), Error::None);
  EXPECT_TRUE(HostExists("Site/QV$ABC.1"));
  EXPECT_EQ(dos_.Open(3, "Q:\\x.txt", OpenMode::Output), Error::DeviceUnavailable);
}

// A rename replaces the file of the new name in one step.
TEST_F(DosServices, RenameReplacesTheFileOfTheNewName) {
  dir_.Write("Temp/page~ABC", "new");
  dir_.Write("Temp/page", "old");
  EXPECT_EQ(dos_.RenameFile("D:\\TEMP\\PAGE~ABC", "D:\\temp\\page"), Error::None);
  EXPECT_EQ(testing_support::ReadFileBytes(dir_.Path() / "Temp/page"), "new");
  EXPECT_FALSE(HostExists("Temp/page~ABC"));
  EXPECT_EQ(dos_.RenameFile("D:\\Temp\\gone", "D:\\Temp\\page"), Error::FileNotFound);
  EXPECT_EQ(dos_.RenameFile("D:\\Temp\\page", "Q:\\page"), Error::DeviceUnavailable);
}

TEST_F(DosServices, ModificationTimeToTheNanosecond) {
  const auto file = dir_.Write("Site/index.html", "x");
  std::filesystem::last_write_time(
      file, std::filesystem::file_time_type(std::chrono::nanoseconds(1'700'000'000'123'456'789)));
  std::int64_t first = 0, second = 0;
  ASSERT_EQ(dos_.GetModificationTime("D:\\site\\INDEX~1.HTM", first), Error::None);
  // The epoch of the file clock is left open by the standard, so only the difference is checked.
  // The two times are one nanosecond apart and would normally come out equal if a step rounded to
  // microseconds or seconds. The host file system must store nanoseconds for this to hold.
  std::filesystem::last_write_time(
      file, std::filesystem::last_write_time(file) + std::chrono::nanoseconds(1));
  ASSERT_EQ(dos_.GetModificationTime("D:\\Site\\index.html", second), Error::None);
  EXPECT_EQ(second - first, 1);
  EXPECT_EQ(dos_.GetModificationTime("D:\\Site\\gone.html", first), Error::FileNotFound);
  EXPECT_EQ(dos_.GetModificationTime("Q:\\x", first), Error::DeviceUnavailable);
}

TEST_F(DosServices, DirectoriesThatCanBeListed) {
  std::filesystem::create_directories(dir_.Path() / "Open");
  std::filesystem::create_directories(dir_.Path() / "Closed");
  dir_.Write("file.txt", "x");
  // Takes away all access, which has an effect only for a user other than root.
  std::filesystem::permissions(dir_.Path() / "Closed", std::filesystem::perms::none);
  testing_support::RunAsUnprivilegedUser(dir_.Path(), [&] {
    EXPECT_TRUE(dos_.DirectoryReadable("D:\\open"));
    EXPECT_TRUE(dos_.DirectoryReadable("D:\\"));
    EXPECT_FALSE(dos_.DirectoryReadable("D:\\Closed"));
    EXPECT_FALSE(dos_.DirectoryReadable("D:\\file.txt"));
    EXPECT_FALSE(dos_.DirectoryReadable("D:\\missing"));
  });
}

TEST_F(DosServices, TypedHostPathsBecomeDosPaths) {
  dir_.Write("Site/a b.htm", "x");
  // A leading slash marks a host path, which is translated with its dots resolved: "/etc/../tmp"
  // becomes "/tmp" and then "C:\tmp". Text without one comes back unchanged, so an empty string
  // stays empty, whereas FullPath would turn it into the current directory.
  EXPECT_EQ(dos_.TypedPath(dir_.Str() + "/Site/a b.htm"), "D:\\Site\\a b.htm");
  EXPECT_EQ(dos_.TypedPath("/etc/../tmp"), "C:\\tmp");
  EXPECT_EQ(dos_.TypedPath("site\\a b.htm"), "site\\a b.htm");
  EXPECT_EQ(dos_.TypedPath("C:\\x"), "C:\\x");
  EXPECT_EQ(dos_.TypedPath(""), "");
}

}  // namespace
