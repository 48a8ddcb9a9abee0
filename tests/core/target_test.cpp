// Taking targets apart and finding what they name: SplitTarget, StripAnchor,
// ChangeToFileDir, FindDefaultPage and FindShortName against a real temporary tree.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/navigate.h"
#include "tests/support/navigation_fixture.h"

namespace {

TEST(SplitTarget, PathAnchorAndParameters) {
  Navigator n;
  n.t.dir.Write("notes.v2 final.txt", "x");
  n.t.dir.Write("a#b.txt", "x");
  n.t.dir.Write("C# Notes/x.htm", "x");
  std::filesystem::create_directories(n.t.dir.Path() / "my.dir name");
  const std::string host = n.t.dir.Str();
  const std::string listing(1, '\xB5');
  struct Case {
    std::string target;
    std::string after;  // the caller's variable after the call
    std::string path, anchor, params;
  };
  const Case cases[] = {
      {"A.HTM", "A.HTM", "A.HTM", "", ""},
      {"  A.HTM  ", "  A.HTM  ", "A.HTM", "", ""},
      {"A.HTM#Part2", "A.HTM#Part2", "A.HTM", "Part2", ""},
      {"A.HTM#", "A.HTM#", "A.HTM", "", ""},
      {"file:///C|/DOCS/A.HTM#Part2", "C:/DOCS/A.HTM#Part2", "C:/DOCS/A.HTM", "Part2", ""},
      {"file:///d:/DOCS/A.HTM", "d:/DOCS/A.HTM", "d:/DOCS/A.HTM", "", ""},
      // A Linux file URL names a host path: it keeps its "/" and becomes a DOS path.
      {"file://" + host + "/docs/a.html#top", "D:\\docs\\a.html#top", "D:\\docs\\a.html", "top",
       ""},
      {"file:///", "C:\\", "C:\\", "", ""},
      {"TOOL.EXE /X /Y", "TOOL.EXE /X /Y", "TOOL.EXE", "", "/X /Y"},
      {"TOOL.EXE   /X", "TOOL.EXE   /X", "TOOL.EXE", "", "/X"},
      {"My Long Document.htm", "My Long Document.htm", "My Long Document.htm", "", ""},
      // A whole name that exists is a file or directory, whatever blanks follow its dot.
      {"notes.v2 final.txt", "notes.v2 final.txt", "notes.v2 final.txt", "", ""},
      {"my.dir name", "my.dir name", "my.dir name", "", ""},
      {"notes.v3 final.txt", "notes.v3 final.txt", "notes.v3", "", "final.txt"},
      // A listing request names a directory, which is looked for after the request's byte.
      {listing + "my.dir name", listing + "my.dir name", listing + "my.dir name", "", ""},
      {listing + "D:\\my.dir name", listing + "D:\\my.dir name", listing + "D:\\my.dir name", "",
       ""},
      {listing + "D:\\C# Notes", listing + "D:\\C# Notes", listing + "D:\\C# Notes", "", ""},
      // A "#" is part of a name that exists; the anchor begins after the name.
      {"a#b.txt", "a#b.txt", "a#b.txt", "", ""},
      {"a#b.txt#top", "a#b.txt#top", "a#b.txt", "top", ""},
      {"D:\\C# Notes\\x.htm", "D:\\C# Notes\\x.htm", "D:\\C# Notes\\x.htm", "", ""},
      {"C# Notes\\x.htm#a#b", "C# Notes\\x.htm#a#b", "C# Notes\\x.htm", "a#b", ""},
      {"C# Notes", "C# Notes", "C# Notes", "", ""},
      {"file://" + host + "/C# Notes/x.htm#top", "D:\\C# Notes\\x.htm#top", "D:\\C# Notes\\x.htm",
       "top", ""},
      // Nothing before any "#" exists: the first one starts the anchor.
      {"missing#b.txt#top", "missing#b.txt#top", "missing", "b.txt#top", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    std::string target = c.target, path = "before", anchor = "x", params = "y";
    SplitTarget(*n.t, target, path, anchor, params);
    EXPECT_EQ(target, c.after);
    EXPECT_EQ(path, c.path);
    EXPECT_EQ(anchor, c.anchor);
    EXPECT_EQ(params, c.params);
  }
}

TEST(SplitTarget, AnAnchorAloneKeepsThePathThatWasThere) {
  Navigator n;
  std::string target = "#Part2", path = "A.HTM", anchor, params;
  SplitTarget(*n.t, target, path, anchor, params);
  EXPECT_EQ(path, "A.HTM");
  EXPECT_EQ(anchor, "Part2");
}

TEST(StripAnchor, TheFilePartOfATarget) {
  Navigator n;
  n.t.dir.Write("a#b.txt", "x");
  n.t.dir.Write("a#b#c.txt", "x");
  n.t.dir.Write("C# Notes/x.htm", "x");
  n.t.dir.Write("#x", "x");
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\A.HTM#Part2", "C:\\A.HTM"},
      {"C:\\A.HTM", "C:\\A.HTM"},
      {"#Part2", ""},
      {"A#B#C", "A"},
      // A listing has no anchors: its "#" is part of a directory's name.
      {"\xB5"
       "D:\\C# Notes",
       "\xB5"
       "D:\\C# Notes"},
      // The whole target names a file or a directory: no anchor.
      {"D:\\a#b.txt", "D:\\a#b.txt"},
      {"a#b.txt", "a#b.txt"},
      {"D:\\C# Notes\\x.htm", "D:\\C# Notes\\x.htm"},
      {"D:\\C# Notes", "D:\\C# Notes"},
      {"D:\\A#B.TXT", "D:\\A#B.TXT"},  // found as DOS finds names, ignoring case
      // Else the anchor follows the last "#" whose part before it exists.
      {"D:\\a#b.txt#top", "D:\\a#b.txt"},
      {"D:\\a#b#c.txt#x#y", "D:\\a#b#c.txt"},
      {"D:\\C# Notes\\x.htm#top", "D:\\C# Notes\\x.htm"},
      {"D:\\C# Notes\\missing.htm#top", "D:\\C"},
      // A "#" in front is a place in the page on screen, whatever the directory holds.
      {"#x", ""},
  };
  for (const auto& [target, stripped] : cases)
    EXPECT_EQ(StripAnchor(*n.t, target), stripped) << target;
}

TEST(ChangeToFileDir, TheDirectoryOfAFileBecomesCurrent) {
  struct Case {
    std::string path;
    std::string current;
  };
  const Case cases[] = {
      {"D:\\docs\\old\\a.htm", "D:\\docs\\old"},
      {"D:/docs/a.htm#x/y", "D:\\docs"},
      {"D:\\C# Notes\\a.htm", "D:\\C# Notes"},
      {"D:\\C# Notes\\a.htm#x\\y", "D:\\C# Notes"},
      {"D:\\a.htm", "D:\\"},
      {"D:a.htm", "D:\\"},
      {"D:\\docs\\..\\a.htm", "D:\\"},
      {"a.htm", "D:\\docs"},               // no separator: the directory stays
      {"D:\\missing\\a.htm", "D:\\docs"},  // errors are ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Navigator n;
    std::filesystem::create_directories(n.t.dir.Path() / "docs" / "old");
    n.t.dir.Write("C# Notes/a.htm", "x");
    ASSERT_EQ(n.t->dos.ChangeDirectory("D:\\docs"), dos::Error::None);
    ChangeToFileDir(*n.t, c.path);
    EXPECT_EQ(n.t->dos.CurrentDirectory(), c.current);
  }
}

TEST(ChangeToFileDir, AnotherDriveBecomesTheCurrentDrive) {
  Navigator n;
  ChangeToFileDir(*n.t, "C:\\tmp\\page.htm");
  EXPECT_EQ(n.t->dos.CurrentDirectory(), "C:\\tmp");
}

TEST(FindDefaultPage, HomeThenIndexThenItsShortForm) {
  struct Case {
    std::vector<std::string> files;
    std::string path;
    std::string found;  // empty: the result stays unchanged
  };
  const Case cases[] = {
      {{"docs/Home.HTM", "docs/Index.HTM"}, "docs\\", "docs\\Home.HTM"},
      {{"docs/index.htm"}, "docs", "docs\\index.htm"},
      {{"docs/INDEX.HTM"}, "docs/", "docs/INDEX.HTM"},
      // Found through its short name, opened under its own.
      {{"docs/index.html"}, "docs\\", "docs\\index.html"},
      {{"docs/other.htm"}, "docs\\", ""},
      {{"Home.htm"}, "", "..\\Home.htm"},  // the parent of the root is the root
      {{"docs/Home.HTM"}, "http://host/docs/", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Navigator n;
    for (const std::string& file : c.files) n.t.dir.Write(file, "x");
    std::string result = "unchanged";
    FindDefaultPage(*n.t, c.path, result);
    EXPECT_EQ(result, c.found.empty() ? "unchanged" : c.found);
  }
}

TEST(FindShortName, LongAndSpacedNamesUnderTheirDosNames) {
  struct Case {
    std::string file;
    std::string path;
    std::string found;
  };
  const Case cases[] = {
      {"docs/MYLONG~1.HTM", "docs\\My Long Document.htm", "docs\\MYLONG~1.HTM"},
      {"docs/MyLongDo.htm", "docs\\My Long Document.htm", "docs\\MyLongDo.htm"},
      {"MyLongDocument.htm", "My Long Document.htm", "MyLongDocument.htm"},
      {"MYREPO~1.TXT", "My Report.txt", "MYREPO~1.TXT"},
      {"MYREP~1.TXT", "My Rep.txt", "MYREP~1.TXT"},
      {"shorter.txt", "shorter.txt", ""},  // an 8.3 name has nothing to try
      {"LONGNA~1", "Long Name", "LONGNA~1"},
      {"docs/MYLONG~1.HTM", "docs\\Other Long Name.htm", ""},
      {"MYLONG~1.HTM", "http://host/My Long Document.htm", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Navigator n;
    n.t.dir.Write(c.file, "x");
    std::string result = "unchanged";
    FindShortName(*n.t, c.path, result);
    EXPECT_EQ(result, c.found.empty() ? "unchanged" : c.found);
  }
}

}  // namespace
