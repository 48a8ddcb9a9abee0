/*
 * Tests the translation of paths between DOS and host form, from the drive table up to the current
 * directories. HostPath turns a DOS path into the spelling of real directory entries, and DosPath
 * goes the other way through the drive with the longest matching root. DosSystem keeps a current
 * drive and one current directory per drive, which relative paths start from. The fixture mounts a
 * temporary directory as D and starts there, with C as the host's root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos/dos_names.h"
#include "platform/dos/dos_system.h"
#include "tests/support/test_support.h"

namespace {

using dos::DosSystem;
using dos::DriveTable;
using dos::Error;
using testing_support::TempDir;

TEST(DriveTable, ParsesTheVariable) {
  // Letters fold to upper case, spaces around the parts are trimmed, and repeated or trailing
  // slashes are dropped. Entries are skipped when the letter is a digit or the root is missing,
  // empty or relative. C stays "/" despite "C=/elsewhere", and is there even for an empty
  // variable.
  DriveTable drives = DriveTable::FromVariable(
      "d=/srv/intranet/;E=/media//cdrom;C=/elsewhere;;x;"
      "F=relative;G=;1=/digit; H = /spaced ");
  EXPECT_EQ(drives.Letters(), (std::vector<char>{'C', 'D', 'E', 'H'}));
  EXPECT_EQ(drives.Root('c'), "/");
  EXPECT_EQ(drives.Root('D'), "/srv/intranet");
  EXPECT_EQ(drives.Root('e'), "/media/cdrom");
  EXPECT_EQ(drives.Root('H'), "/spaced");
  EXPECT_EQ(drives.Root('F'), std::nullopt);
  EXPECT_EQ(DriveTable::FromVariable("").Letters(), std::vector<char>{'C'});
}

TEST(DriveTable, DriveOfTakesTheLongestRootOnComponentBoundaries) {
  // A root matches only whole components: "/srv/intranet/cdrom" merely begins with the text of E's
  // root "/srv/intranet/cd", so it falls back to D. C, rooted at "/", takes the absolute paths
  // that no other root covers.
  DriveTable drives = DriveTable::FromVariable("D=/srv/intranet;E=/srv/intranet/cd");
  struct Case {
    const char* host;
    std::optional<char> drive;
  } cases[] = {
      {"/", 'C'},
      {"/srv", 'C'},
      {"/srv/intranet", 'D'},
      {"/srv/intranet/a/b", 'D'},
      {"/srv/intranet2/a", 'C'},
      {"/srv/intranet/cd", 'E'},
      {"/srv/intranet/cdrom", 'D'},
      {"relative/path", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(drives.DriveOf(c.host), c.drive) << c.host;
}

class DosPaths : public ::testing::Test {
 protected:
  DosPaths() : dos_(DriveTable::FromVariable("D=" + dir_.Str()), dir_.Str()) {}

  std::string Host(const std::string& relative) const { return (dir_.Path() / relative).string(); }
  std::optional<std::string> HostOf(const std::string& dosPath) const {
    return dos_.HostPath(dosPath);
  }

  TempDir dir_;
  DosSystem dos_;
};

TEST_F(DosPaths, StartsInTheDosFormOfTheWorkingDirectory) {
  EXPECT_EQ(dos_.CurrentDrive(), 'D');
  EXPECT_EQ(dos_.CurrentDirectory(), "D:\\");
  EXPECT_EQ(dos_.CurrentDirectoryOf('c'), "C:\\");

  dir_.Write("Work/Sub/x.txt", "x");
  DosSystem inside(DriveTable::FromVariable("D=" + dir_.Str()), Host("Work/Sub"));
  EXPECT_EQ(inside.CurrentDirectory(), "D:\\Work\\Sub");
  DosSystem onC(DriveTable::FromVariable(""), Host("Work"));
  EXPECT_EQ(onC.CurrentDrive(), 'C');
  std::string expected = "C:" + Host("Work");
  for (char& c : expected)
    if (c == '/') c = '\\';
  EXPECT_EQ(onC.CurrentDirectory(), expected);
}

TEST_F(DosPaths, FullPathResolvesRelativePathsDotsAndSeparators) {
  dir_.Write("Work/Sub/x.txt", "x");
  ASSERT_EQ(dos_.ChangeDirectory("D:\\Work"), Error::None);
  struct Case {
    const char* path;
    const char* full;
  } cases[] = {
      {"", "D:\\Work"},
      {".", "D:\\Work"},
      {"file.htm", "D:\\Work\\file.htm"},
      {"Sub\\..\\a\\.\\b", "D:\\Work\\a\\b"},
      {"..", "D:\\"},
      {"..\\..\\..\\up", "D:\\up"},
      {"\\", "D:\\"},
      {"\\top/mixed//seps\\\\x", "D:\\top\\mixed\\seps\\x"},
      {"d:rel", "D:\\Work\\rel"},
      {"C:rel", "C:\\rel"},
      {"c:/", "C:\\"},
      {"C:\\..", "C:\\"},
      {"My File.HTM", "D:\\Work\\My File.HTM"},
      {"Sub\\", "D:\\Work\\Sub"},
  };
  for (const Case& c : cases) EXPECT_EQ(dos_.FullPath(c.path), c.full) << c.path;
}

TEST_F(DosPaths, HostPathIgnoresCaseAndKeepsTheSpellingOfMissingParts) {
  dir_.Write("Docs/Index.HTM", "a");
  dir_.Write("Docs/report.txt", "b");
  // Parts that exist take the host's spelling, and missing parts keep the given one, so a new file
  // gets the name the caller typed: "D:\docs\New File.txt" becomes "Docs/New File.txt".
  struct Case {
    const char* dosPath;
    std::string host;
  } cases[] = {
      {"D:\\", dir_.Str()},
      {"D:\\Docs\\Index.HTM", Host("Docs/Index.HTM")},
      {"d:\\DOCS\\INDEX.HTM", Host("Docs/Index.HTM")},
      {"D:/docs/REPORT.TXT", Host("Docs/report.txt")},
      {"D:\\docs\\New File.txt", Host("Docs/New File.txt")},
      {"D:\\Missing\\Deeper\\A.TXT", Host("Missing/Deeper/A.TXT")},
      {"D:\\Docs\\report.txt\\under", Host("Docs/report.txt/under")},
      {"D:\\Docs\\..\\..\\docs", Host("Docs")},
      {"D:\\docs\\report.txt.", Host("Docs/report.txt")},  // DOS drops a trailing dot
      {"D:\\docs.", Host("Docs")},
  };
  for (const Case& c : cases) EXPECT_EQ(HostOf(c.dosPath), c.host) << c.dosPath;
  EXPECT_EQ(HostOf("Q:\\x"), std::nullopt);
}

// Linux allows names that DOS never could; each must still be reachable.
TEST_F(DosPaths, ExactNamesWinAndOddNamesResolve) {
  // These two names differ only in case, so the test needs a host file system that tells cases
  // apart.
  dir_.Write("readme.txt", "lower");
  dir_.Write("README.TXT", "upper");
  dir_.Write("$HOME 'x' \"y\".txt", "odd");
  dir_.Write("café.htm", "accent");
  dir_.Write("日本.txt", "cjk");
  dir_.Write("a\\b.txt", "backslash");
  EXPECT_EQ(HostOf("D:\\readme.txt"), Host("readme.txt"));
  EXPECT_EQ(HostOf("D:\\README.TXT"), Host("README.TXT"));
  // Neither spelling given: the first in byte order of the host names.
  EXPECT_EQ(HostOf("D:\\ReadMe.Txt"), Host("README.TXT"));
  EXPECT_EQ(HostOf("D:\\$home 'X' \"Y\".TXT"), Host("$HOME 'x' \"y\".txt"));
  EXPECT_EQ(HostOf("D:\\CAF\x90.HTM"), Host("café.htm"));  // CP437 130 folds to 144
  EXPECT_EQ(HostOf("D:\\caf\x82.htm"), Host("café.htm"));

  // Names CP437 cannot spell come back through their CP437 form and their alias.
  EXPECT_EQ(dos_.DosPath(Host("日本.txt")), "D:\\??.txt");
  // Each character without a CP437 form gives one "?", however many UTF-8 bytes it has, and
  // HostPath accepts that form, so the path survives the round trip.
  EXPECT_EQ(HostOf("D:\\??.txt"), Host("日本.txt"));
  EXPECT_EQ(dos_.DosPath(Host("a\\b.txt")), "D:\\a?b.txt");
  EXPECT_EQ(HostOf("D:\\a?b.txt"), Host("a\\b.txt"));
  // A line break in a host name must not reach a page as one.
  dir_.Write("two\nlines\r.txt", "newline");
  EXPECT_EQ(dos_.DosPath(Host("two\nlines\r.txt")), "D:\\two?lines?.txt");
  EXPECT_EQ(HostOf("D:\\TWO?LINES?.TXT"), Host("two\nlines\r.txt"));
}

TEST_F(DosPaths, ShortAliasesReachLongNames) {
  dir_.Write("index.html", "a");
  dir_.Write("My Long Document.htm", "b");
  dir_.Write("My Long Document 2.htm", "c");
  dir_.Write("Long Folder Name/page.htm", "d");
  dir_.Write("INDEX~1.HTX", "real 8.3 name");
  // An alias here is six characters of the name without its spaces, then "~" and a number given in
  // byte order of the host names. A space (32) sorts before a dot (46), which gives the "2"
  // document MYLONG~1. No third name needs MYLONG~3, so that path counts as a missing file and
  // keeps its spelling.
  struct Case {
    const char* dosPath;
    std::string host;
  } cases[] = {
      {"D:\\INDEX~1.HTM", Host("index.html")},
      {"D:\\index~1.htm", Host("index.html")},
      // "My Long Document 2.htm" sorts before "My Long Document.htm".
      {"D:\\MYLONG~1.HTM", Host("My Long Document 2.htm")},
      {"D:\\MYLONG~2.HTM", Host("My Long Document.htm")},
      {"D:\\LONGFO~1\\PAGE.HTM", Host("Long Folder Name/page.htm")},
      {"D:\\INDEX~1.HTX", Host("INDEX~1.HTX")},
      {"D:\\MYLONG~3.HTM", Host("MYLONG~3.HTM")},
  };
  for (const Case& c : cases) EXPECT_EQ(HostOf(c.dosPath), c.host) << c.dosPath;
}

TEST(ShortAliases, FormedFromSixCharactersANumberAndThreeOfTheExtension) {
  const std::vector<std::string> names = {
      ".profile",   "INDEX.HTM", "Makefile.long.name", "a+b=c.htm", "index.html",
      "index.php5", "name.",     "nodotsatalllong",
  };
  // Each result sits at the index of its name, and an empty string means that the name already
  // fits 8.3. A leading dot is dropped, "+" and "=" become "_", and only the last extension
  // counts. Numbers run on across extensions: "index.html" takes INDEX~1, so "index.php5" becomes
  // INDEX~2.PHP.
  const std::vector<std::string> expected = {
      "PROFIL~1",    "",       "MAKEFI~1.NAM", "A_B_C~1.HTM", "INDEX~1.HTM",
      "INDEX~2.PHP", "NAME~1", "NODOTS~1",
  };
  EXPECT_EQ(dos::ShortAliases(names), expected);

  std::vector<std::string> many;
  for (int i = 0; i < 11; ++i) many.push_back("longname" + std::to_string(100 + i) + ".txt");
  EXPECT_EQ(dos::ShortAliases(many)[8], "LONGNA~9.TXT");
  // The tenth number has two digits, so the stem gives up a letter to stay within eight
  // characters: "LONGN" (5) plus "~10" (3).
  EXPECT_EQ(dos::ShortAliases(many)[9], "LONGN~10.TXT");
}

TEST_F(DosPaths, DosPathOfHostPaths) {
  dir_.Write("Sub/x.txt", "x");
  EXPECT_EQ(dos_.DosPath(dir_.Str()), "D:\\");
  EXPECT_EQ(dos_.DosPath(dir_.Str() + "/"), "D:\\");
  EXPECT_EQ(dos_.DosPath(Host("Sub/x.txt")), "D:\\Sub\\x.txt");
  EXPECT_EQ(dos_.DosPath(Host("Sub/./../Sub//x.txt")), "D:\\Sub\\x.txt");
  EXPECT_EQ(dos_.DosPath("/"), "C:\\");
  EXPECT_EQ(dos_.DosPath("/usr/lib"), "C:\\usr\\lib");
  EXPECT_EQ(dos_.DosPath("relative"), std::nullopt);
}

TEST_F(DosPaths, ChangeDirectoryKeepsTheHostSpellingPerDrive) {
  dir_.Write("Long Folder Name/Inner/x.txt", "x");
  dir_.Write("file.txt", "x");
  EXPECT_EQ(dos_.ChangeDirectory("LONGFO~1\\inner"), Error::None);
  EXPECT_EQ(dos_.CurrentDirectory(), "D:\\Long Folder Name\\Inner");
  EXPECT_EQ(dos_.FullPath("..\\x"), "D:\\Long Folder Name\\x");
  EXPECT_EQ(dos_.ChangeDirectory("D:\\missing"), Error::PathNotFound);
  EXPECT_EQ(dos_.ChangeDirectory("D:\\file.txt"), Error::PathNotFound);
  EXPECT_EQ(dos_.ChangeDirectory("Q:\\"), Error::DeviceUnavailable);
  EXPECT_EQ(dos_.CurrentDirectory(), "D:\\Long Folder Name\\Inner");

  // Another drive's directory changes without changing the current drive.
  EXPECT_EQ(dos_.ChangeDirectory("C:\\tmp"), Error::None);
  EXPECT_EQ(dos_.CurrentDrive(), 'D');
  EXPECT_EQ(dos_.CurrentDirectoryOf('C'), "C:\\tmp");
  EXPECT_EQ(dos_.FullPath("C:x"), "C:\\tmp\\x");
  EXPECT_EQ(dos_.ChangeDrive('c'), Error::None);
  EXPECT_EQ(dos_.CurrentDirectory(), "C:\\tmp");
  EXPECT_EQ(dos_.FullPath("x"), "C:\\tmp\\x");
}

TEST(DosDrives, ChangeDriveAndReadiness) {
  TempDir dir;
  // E is in the table but its root does not exist, which makes it DiskNotReady, while Q has no
  // entry at all and gives DeviceUnavailable. Both failures leave the current drive at C, which
  // follows from the start directory "/".
  DosSystem dos(DriveTable::FromVariable("D=" + dir.Str() + ";E=" + dir.Str() + "/not-mounted"), "/");
  EXPECT_TRUE(dos.DriveReady('C'));
  EXPECT_TRUE(dos.DriveReady('d'));  // empty, but there
  EXPECT_FALSE(dos.DriveReady('E'));
  EXPECT_FALSE(dos.DriveReady('Q'));
  EXPECT_FALSE(dos.DriveReady('1'));
  EXPECT_EQ(dos.ChangeDrive('Q'), Error::DeviceUnavailable);
  EXPECT_EQ(dos.ChangeDrive('E'), Error::DiskNotReady);
  EXPECT_EQ(dos.CurrentDrive(), 'C');
  EXPECT_EQ(dos.ChangeDrive('d'), Error::None);
  EXPECT_EQ(dos.CurrentDrive(), 'D');
}

}  // namespace
