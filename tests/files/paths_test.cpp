// The full path of a file path, and the one directory search that finds files for
// navigation.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "files/browse.h"
#include "files/files.h"
#include "tests/support/navigation_fixture.h"

namespace {

namespace fs = std::filesystem;

// The path is completed but not normalized: a ".." stays in the result, and forward slashes stay
// as they were given.
TEST(MakeAbsolutePath, AgainstTheCurrentDriveAndDirectory) {
  struct Case {
    std::string current;
    std::string path;
    std::string absolute;
  };
  const Case cases[] = {
      {"D:\\", "X.HTM", "D:\\X.HTM"},
      {"D:\\docs", "X.HTM", "D:\\docs\\X.HTM"},
      {"D:\\docs", "\\Y\\X.HTM", "D:\\Y\\X.HTM"},
      {"D:\\docs", "/y/x.htm", "D:/y/x.htm"},  // root-relative, as in href="/y/x.htm"
      {"D:\\docs", "C:\\A.HTM", "C:\\A.HTM"},
      {"D:\\docs", "C:/A.HTM", "C:/A.HTM"},
      {"D:\\docs", "..\\X.HTM", "D:\\docs\\..\\X.HTM"},
      // A drive-relative path is relative to its drive's own current directory.
      {"D:\\docs", "D:X.HTM", "D:\\docs\\X.HTM"},
      {"D:\\docs", "C:X.HTM", "C:\\tmp\\X.HTM"},
      {"D:\\docs", "d:", "D:\\docs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current + " " + c.path);
    Navigator n;
    fs::create_directories(n.t.dir.Path() / "docs");
    // Drive C: gets its directory first, which C:X.HTM later resolves against. The second change
    // must come last, as it makes D: the current drive; in the other order a plain X.HTM would end
    // up in C:\tmp.
    ASSERT_EQ(n.t->dos.ChangeDirectory("C:\\tmp"), dos::Error::None);
    ASSERT_EQ(n.t->dos.ChangeDirectory(c.current), dos::Error::None);
    EXPECT_EQ(MakeAbsolutePath(*n.t, c.path), c.absolute);
  }
}

TEST(SearchFile, FindsFilesAsOpeningThemWillAndTellsWhatCannotBeSearched) {
  Navigator n;
  n.t.dir.Write("docs/index.html", "x");
  n.t.dir.Write("docs/.hidden", "x");
  n.t.dir.Write("docs/what?.txt", "x");
  fs::create_directories(n.t.dir.Path() / "docs" / "sub");
  ASSERT_EQ(mkfifo((n.t.dir.Path() / "docs" / "pipe").c_str(), 0600), 0);
  struct Case {
    std::string path;
    FileSearch result;
    std::string found;
  };
  // A found path keeps the directory part as requested and takes the file name as the disk spells
  // it, so the short name Index~1.htm gives index.html. A question mark is accepted where a file
  // has exactly that name, as what?.txt does. The explicit length 17 keeps the NUL and the x after
  // it; without it the string would end at a name that can be found.
  const Case cases[] = {
      {"docs\\INDEX.HTML", FileSearch::Found, "docs\\index.html"},
      {"D:/docs/Index~1.htm", FileSearch::Found, "D:/docs/index.html"},
      {"docs\\.hidden", FileSearch::Found, "docs\\.hidden"},
      {"docs\\what?.txt", FileSearch::Found, "docs\\what?.txt"},
      {"docs\\sub", FileSearch::NotFound, ""},   // a directory is no file
      {"docs\\pipe", FileSearch::NotFound, ""},  // nor is a pipe, which would block
      {"docs\\", FileSearch::NotFound, ""},
      {"docs\\missing.htm", FileSearch::NotFound, ""},
      {"docs\\*.html", FileSearch::Failed, ""},
      {"docs\\wh?t?.txt", FileSearch::Failed, ""},
      {"Q:\\index.html", FileSearch::Failed, ""},
      {"http://www.example.com/index.html", FileSearch::Failed, ""},
      {"mailto:someone@example.com", FileSearch::Failed, ""},
      {"D:\\docs\\a:b.htm", FileSearch::Failed, ""},
      {std::string("docs\\index.html\0x", 17), FileSearch::Failed, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A marker value, to show that the search writes its result only when it finds a file.
    std::string found = "unchanged";
    EXPECT_EQ(SearchFile(*n.t, c.path, found), c.result);
    EXPECT_EQ(found, c.result == FileSearch::Found ? c.found : "unchanged");
  }
}

}  // namespace
