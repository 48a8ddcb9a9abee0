/*
 * Checks how the browser sees files on disk: whether a directory exists, what a listing holds, and
 * which attributes and time stamps a file has. Each test builds a FilesBrowser, creates real files
 * in its temporary directory by host path, and then calls the function under test with the DOS
 * path of the same file. Stamps are set from the host side and read back through the browser.
 * Failures mostly come back as values such as -99, -1 or 0; an unreadable stamp asked for directly
 * ends the program instead, so that test also supplies windows and a console.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/browser.h"
#include "files/files.h"
#include "platform/console.h"
#include "platform/forms/application.h"
#include "platform/terminal/headless_terminal.h"
#include "settings/qvstart.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::TempDir;

struct FilesBrowser {
  explicit FilesBrowser(const std::string& drives = "") {
    BrowserEnvironment environment;
    environment.drives = dos::DriveTable::FromVariable(drives);
    // Patterns without a directory, such as *.htm, are looked up in the working directory, so it
    // has to be the directory the tests write to.
    environment.hostWorkingDirectory = dir.Str();
    b = std::make_unique<Browser>(std::move(environment));
  }
  std::string Dos(const std::string& relative = "") const {
    // The result is dereferenced unchecked, so the path must lie on a mapped drive. The file
    // itself need not exist: tests use this for missing names too.
    return *b->dos.DosPath(relative.empty() ? dir.Str() : dir.Str() + "/" + relative);
  }
  std::vector<std::string> List(const std::string& pattern, int mask) {
    int count = 0;
    OneBased<std::string> names;
    ListDirectoryEntries(*b, count, pattern, names, mask);
    EXPECT_EQ(count, names.Count());
    std::vector<std::string> sorted(names.begin(), names.end());
    // The host lists a directory in no fixed order. Sorting goes by character code, so expected
    // lists put B.TXT before a.htm, and .git before both Two and one.
    std::sort(sorted.begin(), sorted.end());
    return sorted;
  }
  // Members are destroyed in reverse order: the browser goes first, then the terminal its windows
  // may refer to, and the directory last.
  TempDir dir;
  forms::HeadlessTerminal terminal;
  std::unique_ptr<Browser> b;
};

// Sets a file's last-write time to a local date and time.
void SetStamp(const std::filesystem::path& path, int year, int month, int day, int hour, int minute,
              int second) {
  std::tm local{};
  // The tm structure counts years from 1900 and months from 0, so December 2050 is stored as 150
  // and 11.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving time applies on that date.
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  utimbuf times{when, when};
  // A failed ASSERT leaves this helper but not the test that called it, which goes on with the old
  // stamp.
  ASSERT_EQ(utime(path.c_str(), &times), 0);
}

TEST(DirectoryExists, DrivesDirectoriesAndFiles) {
  TempDir empty;  // an accessible drive that holds no files
  TempDir gone;
  const std::string missingRoot = gone.Str() + "/nothing";
  FilesBrowser t("E=" + empty.Str() + ";F=" + missingRoot);
  t.dir.Write("DOS/command.com", "x");
  t.dir.Write("page.htm", "x");
  std::filesystem::create_directory(t.dir.Path() / ".hidden");
  const std::pair<std::string, int> cases[] = {
      {"C:", 0},
      {"C:\\", 0},
      {"E:", 0},
      {"e:\\", 0},
      {"F:", -99},  // mapped, but its directory is not there: a drive without a disk
      {"Q:", -99},  // no such drive
      {"Q:\\", -99},
      {t.Dos("DOS"), 0},
      {t.Dos("dos"), 0},  // names compare ignoring case
      {t.Dos("DOS") + "\\", -99},
      {t.Dos("page.htm"), -99},
      {t.Dos("missing"), -99},
      {t.Dos(".hidden"), 0},
      {"", -99},
  };
  for (const auto& [path, expected] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(DirectoryExists(*t.b, path), expected);
  }
}

TEST(ListDirectoryEntries, FilesLeaveOutHiddenOnesAndDirectories) {
  FilesBrowser t;
  t.dir.Write("a.htm", "x");
  t.dir.Write("B.TXT", "x");
  t.dir.Write(".secret", "x");
  t.dir.Write("sub/inner.htm", "x");
  mkfifo((t.dir.Path() / "pipe").c_str(), 0600);  // neither file nor directory: "system"
  // As in DOS, *.* also matches a name without a dot, here pipe.
  EXPECT_EQ(t.List("*.*", kFileMask), (std::vector<std::string>{"B.TXT", "a.htm", "pipe"}));
  EXPECT_EQ(t.List("*.htm", kFileMask), (std::vector<std::string>{"a.htm"}));
  EXPECT_EQ(t.List(t.Dos("sub") + "\\*.*", kFileMask), (std::vector<std::string>{"inner.htm"}));
  EXPECT_EQ(t.List("*.xyz", kFileMask), std::vector<std::string>{});
  // A directory that does not exist gives an empty list, just like a pattern without a match.
  EXPECT_EQ(t.List(t.Dos("nowhere") + "\\*.*", kFileMask), std::vector<std::string>{});
}

TEST(ListDirectoryEntries, DirectoriesIncludeHiddenOnesButNotDotEntries) {
  FilesBrowser t;
  t.dir.Write("one/x", "x");
  t.dir.Write("Two/x", "x");
  t.dir.Write(".git/x", "x");
  t.dir.Write("file.htm", "x");
  EXPECT_EQ(t.List("*.*", kDirectoryMask), (std::vector<std::string>{".git", "Two", "one"}));
}

TEST(ListDirectoryEntries, AppendsToWhatTheCallerHas) {
  FilesBrowser t;
  t.dir.Write("a.htm", "x");
  t.dir.Write("b.htm", "x");
  // The count goes in as well as out and must agree with the array: one name already there plus
  // two found makes 3.
  int count = 1;
  OneBased<std::string> names(1);
  names[1] = "first";
  ListDirectoryEntries(*t.b, count, "*.htm", names, kFileMask);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(names[1], "first");
}

TEST(GetFileAttributes, AttributeWords) {
  FilesBrowser t;
  t.dir.Write("plain.htm", "x");
  t.dir.Write(".hidden", "x");
  std::filesystem::create_directory(t.dir.Path() / "sub");
  // The read-only bit is masked out, so the result does not depend on whether it is set.
  EXPECT_EQ(GetFileAttributes(*t.b, t.Dos("plain.htm")) & ~dos::kReadOnly, dos::kArchive);
  EXPECT_NE(GetFileAttributes(*t.b, t.Dos(".hidden")) & dos::kHidden, 0);
  EXPECT_NE(GetFileAttributes(*t.b, t.Dos("sub")) & dos::kDirectory, 0);
  // Compare with -1 before testing bits: -1 has all bits set and would pass for a hidden
  // directory.
  EXPECT_EQ(GetFileAttributes(*t.b, t.Dos("missing")), -1);
}

TEST(GetFileTimeStamp, ReadsLocalDateAndTime) {
  FilesBrowser t;
  const auto late = t.dir.Write("late.htm", "x");
  // The year lies beyond 2038, where a signed 32-bit count of seconds ends, and two seconds before
  // midnight a small shift forward would already change the year.
  SetStamp(late, 2050, 12, 31, 23, 59, 58);
  dos::DosTime stamp;
  GetFileTimeStamp(*t.b, t.Dos("late.htm"), stamp);
  EXPECT_EQ(stamp, (dos::DosTime{2050, 12, 31, 23, 59, 58}));
  EXPECT_EQ(t.b->dos.Files().OpenCount(), 0);
}

TEST(IsNotOlder, ComparesFieldByField) {
  struct Case {
    int source[6];
    int page[6];
    int expected;
  };
  // The result is -1 when the page is as new as the source or newer, and 0 when the source is
  // newer. In the last case the source has the smaller day and hour, 1 and 9 against 30 and 11,
  // yet its month decides: 0.
  const Case cases[] = {
      {{2024, 5, 1, 10, 0, 2}, {2024, 5, 1, 10, 0, 2}, -1},
      {{2024, 5, 1, 10, 0, 4}, {2024, 5, 1, 10, 0, 2}, 0},
      {{2024, 5, 1, 10, 0, 2}, {2024, 5, 1, 10, 0, 4}, -1},
      {{2023, 12, 31, 23, 59, 58}, {2024, 1, 1, 0, 0, 0}, -1},
      {{2024, 1, 1, 0, 0, 0}, {2023, 12, 31, 23, 59, 58}, 0},
      {{2024, 2, 1, 9, 0, 0}, {2024, 1, 30, 11, 0, 0}, 0},
  };
  FilesBrowser t;
  const auto source = t.dir.Write("source.htm", "x");
  const auto page = t.dir.Write("qv$AB.1", "x");
  for (const Case& c : cases) {
    SetStamp(source, c.source[0], c.source[1], c.source[2], c.source[3], c.source[4], c.source[5]);
    SetStamp(page, c.page[0], c.page[1], c.page[2], c.page[3], c.page[4], c.page[5]);
    EXPECT_EQ(IsNotOlder(*t.b, t.Dos("source.htm"), t.Dos("qv$AB.1")), c.expected)
        << c.source[3] << ":" << c.source[4] << ":" << c.source[5] << " vs " << c.page[3] << ":"
        << c.page[4] << ":" << c.page[5];
  }
}

// Within one second: a source saved again just after its conversion is newer.
TEST(IsNotOlder, ComparesToTheNanosecond) {
  FilesBrowser t;
  const auto source = t.dir.Write("source.htm", "x");
  const auto page = t.dir.Write("qv$AB.1", "x");
  const auto when = std::filesystem::last_write_time(page);
  const std::pair<std::chrono::nanoseconds, int> cases[] = {
      {std::chrono::nanoseconds(0), -1},
      {std::chrono::nanoseconds(1), 0},
      {std::chrono::nanoseconds(-1), -1},
  };
  for (const auto& [sourceLater, expected] : cases) {
    // The page's stamp stays fixed and the source moves around it. The step of 1 ns needs a file
    // system that stores nanoseconds; a coarser one would make the stamps equal and give -1.
    std::filesystem::last_write_time(source, when + sourceLater);
    EXPECT_EQ(IsNotOlder(*t.b, t.Dos("source.htm"), t.Dos("qv$AB.1")), expected)
        << sourceLater.count() << " ns";
  }
}

// A stamp that cannot be read asks for the page to be built again; the program goes on.
TEST(IsNotOlder, AFileWithoutAStampCountsAsOlder) {
  FilesBrowser t;
  t.dir.Write("source.htm", "x");
  t.dir.Write("qv$AB.1", "x");
  // The page is missing here, then the source, then the source's whole drive; each gives 0 without
  // ending the program.
  EXPECT_EQ(IsNotOlder(*t.b, t.Dos("source.htm"), t.Dos("qv$AB.7")), 0);
  EXPECT_EQ(IsNotOlder(*t.b, t.Dos("gone.htm"), t.Dos("qv$AB.1")), 0);
  EXPECT_EQ(IsNotOlder(*t.b, "Q:\\SOURCE.HTM", t.Dos("qv$AB.1")), 0);
  EXPECT_EQ(t.b->dos.Files().OpenCount(), 0);
}

TEST(GetFileTimeStamp, AFileThatCannotBeOpenedEndsTheProgram) {
  FilesBrowser t;
  t.b->forms = std::make_unique<forms::Application>(t.terminal);
  auto console = std::make_unique<ScriptedConsole>();
  // The reference is taken before the move, which empties the pointer; the console itself stays in
  // place, owned by the browser.
  ScriptedConsole& printed = *console;
  t.b->console = std::move(console);
  t.terminal.Char(13);  // answers the message
  dos::DosTime stamp;
  try {
    GetFileTimeStamp(*t.b, t.Dos("qv$AB.7"), stamp);
    FAIL() << "the program went on";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, kFailureExitCode);  // a fatal end is no normal end
  }
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
  EXPECT_EQ(t.b->dos.Files().OpenCount(), 0);
  EXPECT_TRUE(t.terminal.Suspended());  // the windows gave the screen back
  // This has to stop the test when there are fewer than three lines, since the next check reads
  // the third.
  ASSERT_GE(printed.Lines().size(), 3u);
  EXPECT_EQ(printed.Lines()[2], "                           Quorvane 1.4 Browser");
}

}  // namespace
