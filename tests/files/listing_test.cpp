// Directory listing pages, reached by navigation: the title line, the drives or the parent,
// subdirectories joined and wrapped, files with the titles of HTML files, odd names, packs.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <regex>

#include "core/history.h"
#include "files/browse.h"
#include "page/page_check.h"
#include "tests/support/navigation_fixture.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

// The rule line as a page holds it: 78 copies of one byte, which code page 437 draws as a
// horizontal line.
const std::string kRule(78, '\xC4');

// Builds a link as it stands in a page line, between an opening marker with its number and the
// closing marker h0. Link(2, "old") gives \xAEh2\xAF, the text old, then \xAEh0\xAF.
std::string Link(int n, const std::string& text) {
  return "\xAEh" + std::to_string(n) + "\xAF" + text + "\xAEh0\xAF";
}

struct Listing : ::testing::Test {
  // Shows the listing of a directory below the tree and returns its page lines.
  std::vector<std::string> List(const std::string& directory) {
    n.Go(std::string(1, kListingRequest) + directory);
    EXPECT_EQ(n.t.terminal.PendingEvents(), 0);
    // The file name ends in the number of the current temporary page, so a listing that is shown
    // again is read from the file it already has.
    const std::string bytes = testing_support::ReadFileBytes(
        n.t.dir.Path() / "TEMP" / ("qv$ABC." + std::to_string(n.t->tempPages.tempPageCurrent)));
    check = CheckPageFile(bytes);
    // A fatal ASSERT cannot be used here: it returns without a value, and this function returns
    // the lines.
    EXPECT_TRUE(check.Sound()) << (check.problems.empty() ? "" : check.problems[0]);
    return check.pageLines;
  }
  PageCheck check;
  Navigator n;
};

TEST_F(Listing, ARootListsTheDrivesThenItsSubdirectories) {
  const auto lines = List("D:\\");
  // Fatal, because the checks below index the lines directly and a shorter page would be read out
  // of bounds.
  ASSERT_GE(lines.size(), 6u);
  // The literals are split because a hex escape takes in the hex digits that follow it: \xAEc7
  // written in one piece would be a single escape.
  const std::string head =
      "\xAE"
      "c7\xAFListing of D:\xAE"
      "c0\xAF....";
  ASSERT_EQ(lines[0].substr(0, head.size()), head);
  EXPECT_TRUE(std::regex_match(lines[0].substr(head.size()),
                               std::regex(R"(\d\d [A-Z][a-z][a-z] \d{4} \d{1,2}:\d\d:\d\d [ap]m)")))
      << lines[0];
  EXPECT_EQ(lines[1], kRule);
  std::string drives = "Possible Drives: ";
  // A is link 1 and Z is link 26, which is why the subdirectories below begin at link 27. A blank
  // follows each drive, the last one too.
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    drives += Link(letter - 'A' + 1, std::string(1, letter)) + " ";
  EXPECT_EQ(lines[2], drives);
  EXPECT_EQ(lines[3], "Subdirectories: " + Link(27, "PERM") + " * " + Link(28, "TEMP"));
  EXPECT_EQ(lines[4], kRule);
  const PageState& page = n.t->page;
  EXPECT_EQ(page.hrefTarget[1],
            "\xB5"
            "A:\\");
  EXPECT_EQ(page.hrefTarget[26],
            "\xB5"
            "Z:\\");
  EXPECT_EQ(page.hrefLine[26], 3);
  EXPECT_EQ(page.hrefTarget[27],
            "\xB5"
            "D:\\PERM");
  EXPECT_EQ(page.hrefLine[27], 4);
  EXPECT_EQ(n.t->page.pageTitle, "Listing of D:");
  EXPECT_EQ(n.t->history.historyFile[1],
            "\xB5"
            "D:\\");
  EXPECT_EQ(n.t->dos.CurrentDirectory(), "D:\\");
}

TEST_F(Listing, ADirectoryListsItsParent) {
  fs::create_directories(n.t.dir.Path() / "docs" / "old");
  auto lines = List("D:\\docs");
  // Below the root the parent takes link 1 in place of the 26 drives, so subdirectories, or files
  // if there are none, start at link 2.
  EXPECT_EQ(lines[2], "Parent Directory: " + Link(1, "D:\\"));
  EXPECT_EQ(n.t->page.hrefTarget[1],
            "\xB5"
            "D:\\");
  EXPECT_EQ(lines[3], "Subdirectories: " + Link(2, "old"));
  EXPECT_EQ(n.t->page.hrefTarget[2],
            "\xB5"
            "D:\\docs\\old");
  lines = List("D:\\DOCS\\OLD");  // the directory as the file system spells it
  EXPECT_EQ(lines[2], "Parent Directory: " + Link(1, "D:\\docs"));
  EXPECT_EQ(n.t->page.pageTitle, "Listing of D:\\docs\\old");
  EXPECT_EQ(n.t->history.historyFile[2],
            "\xB5"
            "D:\\docs\\old");
  // An empty directory: the title, the rule and the parent.
  EXPECT_EQ(lines.size(), 4u);
  // With nothing to list there is no heading and no second rule; only the empty last line follows
  // the parent.
  EXPECT_EQ(lines[3], "");
}

TEST_F(Listing, SubdirectoriesAreJoinedAndWrapPastColumn65) {
  for (int i = 1; i <= 6; ++i)
    fs::create_directories(n.t.dir.Path() / "tree" / ("dir000000" + std::to_string(i)));
  const auto lines = List("D:\\tree");
  std::string first = "Subdirectories: ";
  // Counted without link markers, the heading takes 16 columns, a name 10 and a separator 3. Four
  // names end at 16 + 40 + 9 = 65, which is not past the limit, so a fifth is added and ends at
  // 78. The sixth then starts a new line, and no separator is left at the break.
  for (int i = 1; i <= 5; ++i)
    first += Link(i + 1, "dir000000" + std::to_string(i)) + (i < 5 ? " * " : "");
  EXPECT_EQ(lines[3], first);
  EXPECT_EQ(lines[4], Link(7, "dir0000006"));
  EXPECT_EQ(lines[5], kRule);
  EXPECT_EQ(n.t->page.hrefLine[7], 5);
}

TEST_F(Listing, FilesAreListedInOrderWithTheTitlesOfHtmlFiles) {
  n.t.dir.Write("files/INDEX.HTM", "<HEAD><TITLE>Welcome &amp; Hello</TITLE>");
  n.t.dir.Write("files/guide.html", "<title>The Guide</title>");
  n.t.dir.Write("files/a very long file name.htm", "no title here");
  n.t.dir.Write("files/README.TXT", "<TITLE>not read</TITLE>");
  n.t.dir.Write("files/program.exe", "x");
  n.t.dir.Write("files/.hidden.htm", "<TITLE>hidden</TITLE>");
  // Opening a pipe for reading normally waits for a writer, so a listing that tried to read a
  // title from it would hang. It must be listed as inaccessible instead.
  ASSERT_EQ(mkfifo((n.t.dir.Path() / "files" / "pipe.htm").c_str(), 0600), 0);
  const std::string wide(90, 'W');
  n.t.dir.Write("files/wide.htm", "<TITLE>" + wide + "</TITLE>");
  const auto lines = List("D:\\files");
  EXPECT_EQ(lines[3], "Files in directory:");
  // Dots fill the name up to column 15, so titles start at column 16: INDEX.HTM has 9 characters
  // and gets 6 dots. The 25 characters of the longest name still get one dot. Names without an
  // HTML extension get neither dots nor title, and .hidden.htm is left out.
  const std::vector<std::string> expected = {
      Link(2, "a very long file name.htm") + ".No Title",
      Link(3, "guide.html") + ".....The Guide",
      Link(4, "INDEX.HTM") + "......Welcome & Hello",
      Link(5, "pipe.htm") + ".......pipe.htm Inaccessible",
      Link(6, "program.exe"),
      Link(7, "README.TXT"),
      Link(8, "wide.htm") + "......." + wide,
      kRule,
  };
  ASSERT_EQ(lines.size(), 4 + expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[4 + i], expected[i]) << i;
  const PageState& page = n.t->page;
  // A file's target is its plain path, without the \xB5 that leads the target of a directory.
  EXPECT_EQ(page.hrefTarget[4], "D:\\files\\INDEX.HTM");
  EXPECT_EQ(page.hrefLine[4], 7);
  EXPECT_EQ(page.pageMaxWidth, 8 + 7 + 90);  // the widest line, so it can be scrolled to
}

TEST_F(Listing, OddNamesShowAsQuestionMarksAndKeepTheirLinks) {
  // The UTF-8 quotes « and » become \xAE and \xAF in code page 437, the bytes that enclose
  // markers, so showing them unchanged would break the line. The character ╡ becomes \xB5, the
  // byte that starts a listing request, yet may be shown as it is.
  for (const char* name : {"ctl\x01name.txt", "line\nfeed.txt",
                           "\xC2\xAB"
                           "quoted"
                           "\xC2\xBB"
                           ".txt",
                           "\xE2\x95\xA1"
                           "first.txt",
                           "<[{--EOF--}]>.txt"})
    n.t.dir.Write(std::string("odd/") + name, "text of the file\r\n");
  const auto lines = List("D:\\odd");
  const std::vector<std::string> shown = {"?[{--EOF--}]>.txt", "ctl?name.txt", "line?feed.txt",
                                          "\xB5"
                                          "first.txt",
                                          "?quoted?.txt"};
  ASSERT_EQ(lines.size(), 4 + shown.size() + 2);
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const std::string& line = lines[4 + i];
    // Takes the text between the first \xAF, which ends the opening marker, and the last \xAE,
    // which starts the closing one. This works because neither byte may appear in a shown name.
    texts.push_back(line.substr(line.find('\xAF') + 1, line.rfind('\xAE') - line.find('\xAF') - 1));
  }
  // Both sides are sorted, so this test checks which names are shown and not their order.
  std::sort(texts.begin(), texts.end());
  std::vector<std::string> sortedShown = shown;
  std::sort(sortedShown.begin(), sortedShown.end());
  EXPECT_EQ(texts, sortedShown);
  // Every link opens its file, the one whose name begins with "╡" too.
  const PageState& page = n.t->page;
  std::vector<std::string> targets;
  // The targets are copied before any is opened, since page refers to the browser's current page
  // and Go replaces its links. Link 1 is the parent, so the files start at 2.
  for (int i = 2; i <= page.hrefCount; ++i) targets.push_back(std::string(page.hrefTarget[i]));
  for (std::string target : targets) {
    SCOPED_TRACE(target);
    EXPECT_EQ(target.substr(0, 7), "D:\\odd\\");
    n.Go(target);
    EXPECT_EQ(n.t.Row(1).substr(0, 16), "text of the file");
    EXPECT_EQ(n.t->page.pageTitle, target);
  }
}

TEST_F(Listing, ADirectoryWithAnOddNameIsShownAsOneAndListed) {
  fs::create_directories(n.t.dir.Path() / "odd" /
                         "sub\xC2\xAB"
                         "dir");
  auto lines = List("D:\\odd");
  EXPECT_EQ(lines[3], "Subdirectories: " + Link(2, "sub?dir"));
  // Only the shown text has the question mark. The target keeps the real \xAE byte, without which
  // the directory could not be found again.
  const std::string request(n.t->page.hrefTarget[2]);
  EXPECT_EQ(request,
            "\xB5"
            "D:\\odd\\sub\xAE"
            "dir");
  // List puts the request byte in front itself, so the one already in the target is dropped.
  lines = List(request.substr(1));
  EXPECT_EQ(lines[0].substr(0, 33),
            "\xAE"
            "c7\xAFListing of D:\\odd\\sub?dir\xAE"
            "c0\xAF");
  EXPECT_EQ(n.t->page.pageTitle,
            "Listing of D:\\odd\\sub\xAE"
            "dir");
}

// Names a request could take for something else: a blank after a dot (parameters) and a
// "#" (an anchor). Each subdirectory link lists its own directory, and Back comes to it
// again from its page file.
TEST_F(Listing, SubdirectoriesWithADotAndABlankOrAHashAreListedAndComeBack) {
  n.t.dir.Write("odd/ver.2/Sub Folder/inside.txt", "x");
  n.t.dir.Write("odd/C# Notes/sharp.txt", "x");
  const std::string odd = "D:\\odd";
  for (const std::string& directory : {odd + "\\ver.2\\Sub Folder", odd + "\\C# Notes"}) {
    SCOPED_TRACE(directory);
    List(odd);
    List(directory);
    EXPECT_EQ(n.t->page.pageTitle, "Listing of " + directory);
    ASSERT_EQ(n.t->page.hrefCount, 2);  // the parent and the file
    // Going back and ahead must reuse the existing page files; a listing made anew would raise
    // this count.
    const int count = n.t->tempPages.tempPageCount;
    GoBack(*n.t);
    GoAhead(*n.t);
    EXPECT_EQ(n.t->page.pageTitle, "Listing of " + directory);
    EXPECT_EQ(n.t->dos.CurrentDirectory(), directory);
    EXPECT_EQ(n.t->tempPages.tempPageCount, count);
  }
  // From its listing, ver.2 leads on to the folder with the blank.
  List(odd + "\\ver.2");
  // A copy, because the navigation replaces the page that holds the target.
  std::string subdirectory(n.t->page.hrefTarget[2]);
  NavigateTo(*n.t, subdirectory);
  EXPECT_EQ(n.t->page.pageTitle, "Listing of " + odd + "\\ver.2\\Sub Folder");
}

TEST_F(Listing, The100thLineEndsTheFirstPack) {
  for (int i = 1; i <= 150; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "many/f%03d.txt", i);
    n.t.dir.Write(name, "x");
  }
  const auto lines = List("D:\\many");
  ASSERT_EQ(lines.size(), 156u);  // title, rule, parent, heading, 150 files, rule, empty
  // Four lines precede the files and link 1 is the parent, so file i is at lines[3 + i] with link
  // i + 1. File 96 is thus the 100th line, and file 97 opens the second pack.
  EXPECT_EQ(lines[99], Link(97, "f096.txt"));
  EXPECT_EQ(lines[100], Link(98, "f097.txt"));
  const PageState& page = n.t->page;
  ASSERT_EQ(page.packCount, 2);
  EXPECT_EQ(page.pageLineCount, 156);
  const std::string bytes = testing_support::ReadFileBytes(n.t.dir.Path() / "TEMP" / "qv$ABC.1");
  // packOffset counts bytes from 1 and substr from 0, hence the subtraction.
  EXPECT_EQ(bytes.substr(page.packOffset[2] - 1, lines[100].size()), lines[100]);
}

TEST_F(Listing, ASecondVisitShowsTheListingAsItWasMade) {
  fs::create_directories(n.t.dir.Path() / "docs");
  List("D:\\docs");
  n.t.dir.Write("docs/new.txt", "x");
  // The different case of the drive letter must still match the first visit. The page is reused,
  // so new.txt does not appear and the count stays at 1.
  const auto lines = List("d:\\docs");
  EXPECT_EQ(n.t->tempPages.tempPageCount, 1);
  EXPECT_EQ(lines.size(), 4u);
}

TEST(ReadHtmlTitle, TheTitleOfTheFirst1024Bytes) {
  Navigator n;
  ASSERT_EQ(mkfifo((n.t.dir.Path() / "pipe.htm").c_str(), 0600), 0);
  // Line breaks and tabs inside a title are dropped without a blank in their place. An end tag
  // counts only after the start tag. In the late case 1020 blanks leave 4 bytes of the 1024, too
  // few for the 7 of the start tag, so no title is seen.
  const std::pair<std::string, std::string> cases[] = {
      {"<TITLE>Welcome &amp; Hello</TITLE>", "Welcome & Hello"},
      {"<html><title>  Split\r\nover\tlines  </title>", "Splitoverlines"},
      {"<TITLE>no end", "Invalid Title"},
      {"</TITLE> before <TITLE>the start", "Invalid Title"},
      {"<TITLE></TITLE>", ""},
      {"no title at all", "No Title"},
      {std::string(1020, ' ') + "<TITLE>late</TITLE>", "No Title"},
      {"<TITLE>Caf\xC3\xA9</TITLE>", "Caf\x82"},  // UTF-8 as the converter reads it
  };
  for (const auto& [source, title] : cases) {
    n.t.dir.Write("page.htm", source);
    EXPECT_EQ(ReadHtmlTitle(*n.t, "page.htm"), title) << source;
  }
  EXPECT_EQ(ReadHtmlTitle(*n.t, "missing.htm"), "missing.htm Inaccessible");
  EXPECT_EQ(ReadHtmlTitle(*n.t, "pipe.htm"), "pipe.htm Inaccessible");
  // No outcome above, failures included, may leave a file open.
  EXPECT_EQ(n.t->dos.Files().OpenCount(), 0);
}

TEST(SortNames, AlphabeticalIgnoringCase) {
  OneBased<std::string> names;
  for (const char* name : {"b.txt", "README", "a.htm", "A.htm", "_x", "10.txt", "2.txt"})
    names.Append(name);
  SortNames(names);
  const std::vector<std::string> sorted(names.begin(), names.end());
  // Digits compare one by one, so 10 comes before 2. The underscore sorts after README only if
  // letters compare as capitals, as it lies between the capitals and the small letters. A.htm
  // precedes a.htm although it was added later.
  EXPECT_EQ(sorted, (std::vector<std::string>{"10.txt", "2.txt", "A.htm", "a.htm", "b.txt",
                                              "README", "_x"}));
}

TEST(ListingTime, TwelveHourClockWithTwoDigitDays) {
  // Hour 0 is shown as 12 am, 12 as 12 pm and 14 as 2 pm. The hour is not padded, unlike the day,
  // minutes and seconds.
  const std::pair<dos::DosTime, std::string> cases[] = {
      {{1998, 3, 5, 14, 7, 9}, "05 Mar 1998 2:07:09 pm"},
      {{2026, 12, 25, 0, 0, 0}, "25 Dec 2026 12:00:00 am"},
      {{2026, 1, 31, 12, 30, 5}, "31 Jan 2026 12:30:05 pm"},
      {{2026, 6, 1, 11, 59, 59}, "01 Jun 2026 11:59:59 am"},
      {{2026, 6, 1, 23, 59, 58}, "01 Jun 2026 11:59:58 pm"},
  };
  for (const auto& [when, text] : cases) EXPECT_EQ(ListingTime(when), text);
}

}  // namespace
