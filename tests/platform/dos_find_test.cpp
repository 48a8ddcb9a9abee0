/*
 * Tests wildcard matching by itself and then whole directory searches over a temporary directory
 * mounted as drive D. Each fixture test starts from a freshly built tree, and its search helper
 * calls FindFirst and FindNext until they report no more, turning each entry into a
 * "name:attributes" string. A search thus compares as one list whose order counts: host names in
 * byte order, so "B.HTM" comes before "a.htm".
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <string>
#include <vector>

#include "platform/dos/dos_system.h"
#include "platform/dos/find.h"
#include "tests/support/test_support.h"

namespace {

using dos::DosSystem;
using dos::DriveTable;
using dos::FindEntry;
using dos::Finder;
using testing_support::TempDir;

// A wildcard pattern with a three-character extension also accepts longer extensions that begin
// with it: "*.HTM" takes "index.htmlx", but "*.HT" refuses "a.htm" and "INDEX.HTM" refuses
// "index.html". The pattern with many stars fails only at its last letter, so a matcher that
// retried each way to split the name would take far too long there.
TEST(MatchesPattern, DosWildcardsIgnoringCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.*", "readme", true},
      {"*.*", "index.html", true},
      {"*.*", ".profile", true},
      {"*", "index.html", true},
      {"*.htm", "INDEX.HTM", true},
      {"*.HTM", "index.html", true},
      {"*.HTM", "index.htmlx", true},
      {"*.HTM", "index.xhtml", false},
      {"*.HTM", "index.h", false},
      {"*.H", "index.htm", false},
      {"*.HT", "a.htm", false},
      {"INDEX.HTM", "index.htm", true},
      {"INDEX.HTM", "index.html", false},  // no wildcard: only the exact name
      {"?.TXT", "A.TXT", true},
      {"??.TXT", "A.TXT", true},  // trailing "?" may stand for nothing
      {"A?.TXT", "AB.TXT", true},
      {"A?.TXT", "ABC.TXT", false},
      {"A?C", "ABC", true},
      {"A?C", "AC", false},
      {"README.", "README", true},
      {"*.", "README", true},
      {"*.", "a.txt", false},
      {"A*.*", "ABC", true},
      {"QV$ABC.*", "qv$abc.12", true},
      {"QV$ABC.*", "qv$abd.1", false},
      {"CAF\x90.*", "caf\x82.htm", true},  // CP437 e acute folds to E acute
      {"*a*a*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
      {"", "a", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dos::MatchesPattern(c.pattern, c.name), c.matches)
        << '"' << c.pattern << "\" against \"" << c.name << '"';
}

class DosFind : public ::testing::Test {
 protected:
  DosFind() : dos_(DriveTable::FromVariable("D=" + dir_.Str()), dir_.Str()) {
    dir_.Write("a.htm", "12345");
    dir_.Write("B.HTM", "");
    dir_.Write("index.html", "");
    dir_.Write(".hidden.htm", "");
    dir_.Write("sub/inner.txt", "");
    dir_.Write(".hiddendir/x", "");
    // A FIFO is neither a plain file nor a directory, so it supplies the entry reported with the
    // system bit, 4.
    mkfifo((dir_.Path() / "pipe").c_str(), 0644);
  }

  // Names found by one search, each with its attribute word.
  std::vector<std::string> Find(const std::string& pattern, int mask) {
    std::vector<std::string> found;
    Finder finder(dos_);
    FindEntry entry;
    for (bool more = finder.FindFirst(pattern, mask, entry); more; more = finder.FindNext(entry))
      found.push_back(entry.name + ":" + std::to_string(entry.attributes));
    return found;
  }

  // Must stay declared before dos_: members are built in this order, and the initializer of dos_
  // reads the directory's path.
  TempDir dir_;
  DosSystem dos_;
};

using Names = std::vector<std::string>;

// Plain files always match; hidden, system and directory entries only with their bits.
TEST_F(DosFind, AttributeMasksFollowTheDosRule) {
  // The attribute words add up bits: 32 for a file, 16 for a directory, 2 for a leading dot, 4 for
  // the FIFO. An entry needs each of its special bits in the mask, so ".hiddendir" (16 + 2 = 18)
  // shows up under 19 but under neither 2 nor 16.
  struct Case {
    int mask;
    Names names;
  } cases[] = {
      {0, {"B.HTM:32", "a.htm:32", "index.html:32"}},
      {1, {"B.HTM:32", "a.htm:32", "index.html:32"}},
      {2, {".hidden.htm:34", "B.HTM:32", "a.htm:32", "index.html:32"}},
      {4, {"B.HTM:32", "a.htm:32", "index.html:32", "pipe:4"}},
      {16, {"B.HTM:32", "a.htm:32", "index.html:32", "sub:16"}},
      {19, {".hidden.htm:34", ".hiddendir:18", "B.HTM:32", "a.htm:32", "index.html:32", "sub:16"}},
      {39, {".hidden.htm:34", "B.HTM:32", "a.htm:32", "index.html:32", "pipe:4"}},
  };
  if (geteuid() != 0) {
    // Root may write anything, so read-only files exist only for other users.
    chmod((dir_.Path() / "B.HTM").c_str(), 0444);
    // The read-only bit is reported, 32 + 1 = 33, but does not filter: B.HTM stays in every list,
    // even for mask 0.
    for (Case& c : cases)
      for (std::string& name : c.names)
        if (name == "B.HTM:32") name = "B.HTM:33";
  }
  for (const Case& c : cases) EXPECT_EQ(Find("D:\\*.*", c.mask), c.names) << "mask " << c.mask;
}

TEST_F(DosFind, SubdirectoriesReportDotEntriesFirstLikeDos) {
  // Searches of the drive's root list no dot entries; below it they count as directories, so they
  // need mask bit 16 and a pattern that fits them.
  EXPECT_EQ(Find("D:\\sub\\*.*", 16), (Names{".:16", "..:16", "inner.txt:32"}));
  EXPECT_EQ(Find("D:\\sub\\*.*", 0), (Names{"inner.txt:32"}));
  EXPECT_EQ(Find("D:\\sub\\*.TXT", 16), (Names{"inner.txt:32"}));
}

TEST_F(DosFind, PatternsWithoutWildcardsNameOneEntry) {
  // Mask 55 (32 + 16 + 4 + 2 + 1) admits each kind of entry in the tree, so those empty results
  // come from the path alone.
  struct Case {
    const char* pattern;
    int mask;
    Names names;
  } cases[] = {
      {"D:\\b.htm", 0, {"B.HTM:32"}},
      {"D:\\PIPE.", 4, {"pipe:4"}},
      {"D:\\INDEX~1.HTM", 0, {"index.html:32"}},
      {"D:\\index.htm", 0, {}},
      {"D:\\sub", 0, {}},
      {"D:\\SUB", 16, {"sub:16"}},
      {"D:\\sub\\", 16, {}},  // a trailing backslash names nothing
      {"D:\\", 16, {}},
      {"D:", 16, {}},
      {"D:\\.hiddendir", 16, {}},
      {"D:\\.hiddendir", 18, {".hiddendir:18"}},
      {"D:\\missing\\*.*", 55, {}},
      {"D:\\a.htm\\*.*", 55, {}},
      {"Q:\\*.*", 55, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.pattern, c.mask), c.names) << c.pattern;
}

TEST_F(DosFind, RelativePatternsUseTheCurrentDirectory) {
  ASSERT_EQ(dos_.ChangeDirectory("D:\\sub"), dos::Error::None);
  EXPECT_EQ(Find("*.txt", 0), (Names{"inner.txt:32"}));
  EXPECT_EQ(Find("D:*.txt", 0), (Names{"inner.txt:32"}));
  EXPECT_EQ(Find("..\\*.HTM", 0), (Names{"B.HTM:32", "a.htm:32", "index.html:32"}));
}

TEST_F(DosFind, EntriesCarrySizeAndLocalTime) {
  std::tm local{};
  // tm counts years from 1900 and months from 0, so month 5 is June and comes back as 6.
  local.tm_year = 2050 - 1900;
  local.tm_mon = 5;
  local.tm_mday = 15;
  local.tm_hour = 23;
  local.tm_min = 59;
  local.tm_sec = 58;
  local.tm_isdst = -1;
  const timespec times[2] = {{mktime(&local), 0}, {mktime(&local), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (dir_.Path() / "a.htm").c_str(), times, 0), 0);

  Finder finder(dos_);
  FindEntry entry;
  ASSERT_TRUE(finder.FindFirst("D:\\A.HTM", 0, entry));
  EXPECT_EQ(entry.size, 5);
  EXPECT_EQ(entry.time, (dos::DosTime{2050, 6, 15, 23, 59, 58}));
  EXPECT_FALSE(finder.FindNext(entry));
}

}  // namespace
