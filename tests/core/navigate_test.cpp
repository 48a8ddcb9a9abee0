// NavigateTo on a real temporary tree: every kind of target reaches its page, and every
// failure puts back exactly what was on screen.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/navigate.h"
#include "core/renderer.h"
#include "platform/forms/keys.h"
#include "tests/support/navigation_fixture.h"
#include "tests/support/test_support.h"
#include "ui/main_window.h"

namespace {

namespace fs = std::filesystem;

// The tree every target case starts from.
void WriteSite(Navigator& n) {
  n.Page("top.htm", "Top");
  n.Page("home.htm", "Home");
  // The anchor sits on item 30 of 40, well below the top, so a jump to it gives a top line other
  // than 1 and cannot be mistaken for a page simply opened at its start.
  std::vector<std::string> body;
  for (int i = 1; i <= 40; ++i)
    body.push_back(i == 30 ? "<A NAME=\"Part2\">Part two</A> begins here"
                           : "Line " + std::to_string(i));
  n.t.dir.Write("docs/a.htm", Navigator::Html("Page A", body));
  n.Page("docs/index.htm", "Docs index");
  n.Page("site/index.html", "Site index");
  // The name in the 8.3 form that "My Long Document.htm" shortens to: blanks dropped, the first
  // six letters in upper case, then ~1 and a three-letter extension. The "short name" case asks
  // for the long name and must arrive here.
  n.Page("docs/MYLONG~1.HTM", "Long document");
  // A blank in a target may belong to the name or start parameters. This file and "Spaced
  // Name.txt" must open whole, while "tool.txt /x" must open tool.txt.
  n.t.dir.Write("docs/notes.v2 final.txt", "Final notes\r\n");
  n.t.dir.Write("docs/Spaced Name.txt", "Spaced\r\n");
  n.t.dir.Write("docs/tool.txt", "Tool\r\n");
  // Has no index page, so naming this directory must lead to the "does not exist" box instead of a
  // page.
  fs::create_directories(n.t.dir.Path() / "nodefault");
}

TEST(NavigateTo, EveryKindOfTargetReachesItsPage) {
  struct Case {
    std::string what;
    std::string from;  // the current directory before
    std::string target;
    std::string typed;  // answers the "does not exist" box when not empty
    std::string entry;  // the history entry made
    std::string title;
    std::string directory;  // the current directory after
    bool atAnchor = false;
  };
  testing_support::TempDir probe;  // only for the host path of the tree below
  const std::vector<Case> cases = {
      {"relative", "D:\\", "docs\\a.htm", "", "D:\\docs\\a.htm", "Page A", "D:\\docs"},
      {"relative with /", "D:\\", "docs/a.htm", "", "D:\\docs/a.htm", "Page A", "D:\\docs"},
      {"parent", "D:\\docs", "..\\top.htm", "", "D:\\docs\\..\\top.htm", "Top", "D:\\"},
      {"drive-relative", "D:\\docs", "D:a.htm", "", "D:\\docs\\a.htm", "Page A", "D:\\docs"},
      {"absolute", "C:\\", "D:\\docs\\a.htm", "", "D:\\docs\\a.htm", "Page A", "D:\\docs"},
      {"root-relative", "D:\\docs", "/top.htm", "", "D:/top.htm", "Top", "D:\\"},
      {"root-relative \\", "D:\\docs", "\\docs\\a.htm", "", "D:\\docs\\a.htm", "Page A",
       "D:\\docs"},
      {"file URL with a drive", "D:\\", "file:///D|/docs/a.htm#Part2", "", "D:/docs/a.htm#Part2",
       "Page A", "D:\\docs", true},
      {"anchor ignoring case", "D:\\docs", "a.htm#PART2", "", "D:\\docs\\a.htm#PART2", "Page A",
       "D:\\docs", true},
      {"missing anchor", "D:\\docs", "a.htm#nowhere", "", "D:\\docs\\a.htm#nowhere", "Page A",
       "D:\\docs"},
      {"case of the name", "D:\\docs", "A.HTM", "", "D:\\docs\\a.htm", "Page A", "D:\\docs"},
      {"default page with separator", "D:\\", "docs\\", "", "D:\\docs\\index.htm", "Docs index",
       "D:\\docs"},
      {"default page without separator", "D:\\", "docs", "", "D:\\docs\\index.htm", "Docs index",
       "D:\\docs"},
      {"default page by its short name", "D:\\", "site/", "", "D:\\site/index.html", "Site index",
       "D:\\site"},
      {"short name", "D:\\docs", "My Long Document.htm", "", "D:\\docs\\MYLONG~1.HTM",
       "Long document", "D:\\docs"},
      {"spaced name", "D:\\docs", "Spaced Name.txt", "", "D:\\docs\\Spaced Name.txt",
       "D:\\docs\\Spaced Name.txt", "D:\\docs"},
      {"blank after the first dot", "D:\\docs", "notes.v2 final.txt", "",
       "D:\\docs\\notes.v2 final.txt", "D:\\docs\\notes.v2 final.txt", "D:\\docs"},
      {"parameters", "D:\\docs", "tool.txt /x", "", "D:\\docs\\tool.txt", "D:\\docs\\tool.txt",
       "D:\\docs"},
      {"empty target: the parent's default page", "D:\\docs", "", "", "D:\\docs\\..\\home.htm",
       "Home", "D:\\"},
      {"missing, then a good path", "D:\\", "missing.htm", "docs\\a.htm", "D:\\docs\\a.htm",
       "Page A", "D:\\docs"},
      {"a directory without default page", "D:\\", "nodefault", "top.htm", "D:\\top.htm", "Top",
       "D:\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new browser and tree for each case, so that the history holds exactly one entry and the
    // page file is number 1 whatever ran before.
    Navigator n;
    WriteSite(n);
    ASSERT_EQ(n.t->dos.ChangeDirectory(c.from), dos::Error::None);
    // DOS keeps a current directory for each drive, apart from the current drive, so both are set.
    // The "absolute" case starts on C: to show that the target's own drive becomes current.
    ASSERT_EQ(n.t->dos.ChangeDrive(c.from[0]), dos::Error::None);
    // The answer is queued before the navigation, since the box reads it while Go is still
    // running.
    if (!c.typed.empty()) n.t.terminal.Type(c.typed + "\n");
    n.Go(c.target);
    // An event left over would mean that the box never asked for the typed path.
    EXPECT_EQ(n.t.terminal.PendingEvents(), 0);
    const HistoryState& h = n.t->history;
    ASSERT_EQ(h.historyCount, 1);
    EXPECT_EQ(h.historyFile[1], c.entry);
    EXPECT_EQ(h.historyTitle[1], c.title);
    EXPECT_EQ(n.t->page.pageTitle, c.title);
    EXPECT_EQ(n.t->dos.CurrentDirectory(), c.directory);
    // The source is recorded without the anchor: the entry D:\docs\a.htm#PART2 comes from the
    // source D:\docs\a.htm.
    EXPECT_EQ(n.t->tempPages.tempPageSource[1], StripAnchor(*n.t, c.entry));
    EXPECT_EQ(n.t->page.pageFile, "D:\\TEMP\\qv$ABC.1");
    EXPECT_TRUE(n.t->dos.Files().IsOpen(1));
    const PageState& page = n.t->page;
    if (c.atAnchor) {
      ASSERT_EQ(page.anchorCount, 1);
      EXPECT_GT(page.anchorLine[1], 1);
      EXPECT_EQ(page.topLine, page.anchorLine[1]);
      EXPECT_NE(n.t.Row(1).find("Part two"), std::string::npos) << n.t.Row(1);
    } else {
      EXPECT_EQ(page.topLine, 1);
    }
    // The scroll bar has to follow the page, also when an anchor moved the top line.
    EXPECT_EQ(n.t->frmDUZMain->vscHTML.Value(), page.topLine);
    EXPECT_EQ(page.navMode, 0);
  }
}

TEST(NavigateTo, AHostPathTypedInTheBoxIsTakenAsOnTheCommandLine) {
  Navigator n;
  WriteSite(n);
  // The typed path is the host's own, with no drive letter. It must come out as a path on D:, the
  // drive that stands for the temporary directory.
  n.t.terminal.Type(n.t.dir.Str() + "/docs/a.htm\n");
  n.Go("missing.htm");
  ASSERT_EQ(n.t->history.historyCount, 1);
  EXPECT_EQ(n.t->history.historyFile[1], "D:\\docs\\a.htm");
  EXPECT_TRUE(n.t.terminal.Saw("missing.htm does not exist. Supply full path and name:"));
}

TEST(NavigateTo, AFileUrlOfAHostPathIsThatPath) {
  Navigator n;
  WriteSite(n);
  std::string target = "file://" + n.t.dir.Str() + "/docs/a.htm#Part2";
  // Called directly, not through Go, because the target is passed by reference and the test looks
  // at what the call leaves in the variable.
  NavigateTo(*n.t, target);
  EXPECT_EQ(target, "D:\\docs\\a.htm#Part2");  // the caller's variable lost its prefix
  ASSERT_EQ(n.t->history.historyCount, 1);
  EXPECT_EQ(n.t->history.historyFile[1], "D:\\docs\\a.htm#Part2");
  EXPECT_GT(n.t->page.topLine, 1);
}

// A page shown, scrolled, with a second history entry; then a target that fails.
struct Failure {
  std::string what;
  std::string target;
  std::vector<int> keys;  // answers: Enter for a message, Esc for the input box
  std::string message;    // empty: none
};

void StartOnTwoPages(Navigator& n) {
  n.Page("start.htm", "Start", 60);
  n.Page("second.htm", "Second", 60);
  n.t.dir.Write("empty.htm", "");
  // The length is given because the data holds zero bytes: built from the literal alone, the
  // string would end after the first 6 of its 10 bytes.
  n.t.dir.Write("binary.bin", std::string("\x01\x02\x03\x04\x05\x06\x00\x00\x7f\x10", 10));
  n.t.dir.Write(std::string("line\nfeed.txt"), "has a line feed in its name\r\n");
  fs::create_directories(n.t.dir.Path() / "sub");
  n.Go("start.htm");
  n.Go("second.htm");
  PageState& page = n.t->page;
  page.topLine = 7;
  page.leftColumn = 3;
  RenderPage(*n.t, page.leftColumn, page.topLine);
  n.t->history.historyTop[2] = 7;
  n.t->history.historyLink[2] = 1;
  // Drawn again now that the link selection is set, so that the screen agrees with the state
  // before a snapshot is taken.
  RenderPage(*n.t, page.leftColumn, page.topLine);
}

TEST(NavigateTo, EveryFailurePutsBackWhatWasOnScreen) {
  const int enter = forms::kAsciiEnter, esc = forms::kAsciiEscape;
  // Targets that cannot name a file, such as an unmapped drive, wildcards or a web address, get a
  // message closed by Enter; a file that is merely missing gets the input box, cancelled by Esc.
  // The leading \xB5 asks for a directory listing. It is a literal of its own because the D after
  // it would otherwise be read as another hex digit.
  const Failure failures[] = {
      {"empty file", "empty.htm", {enter}, "This file has no readable characters"},
      // (The message box shows the rest of the text on its next row.)
      // (The chooser comes first for an extension no rule knows: Enter shows it here.)
      {"binary file",
       "binary.bin",
       {enter, enter},
       "D:\\binary.bin appears to be a binary file, not an HTML/Text"},
      {"directory that is not there",
       "\xB5"
       "D:\\gone",
       {enter},
       "D:\\gone is not a valid directory"},
      {"listing of a file",
       "\xB5"
       "D:\\start.htm",
       {enter},
       "D:\\start.htm is not a valid directory"},
      {"unmapped drive", "Q:\\x.htm", {enter}, "Q:\\x.htm is not a valid file."},
      {"blanks, no short form",
       "no such file.htm",
       {enter},
       "no such file.htm is not a valid file."},
      {"wildcards", "*.htm", {enter}, "*.htm is not a valid file."},
      {"cancelled box",
       "missing.htm",
       {esc},
       "missing.htm does not exist. Supply full path and name:"},
      {"dollar and quotes", "$HOME\\\"q\".htm", {esc}, "does not exist."},
      {"parent of the root", "..\\missing.htm", {esc}, "does not exist."},
      {"directory without default page", "sub", {esc}, "sub does not exist."},
      {"hash alone", "#", {esc}, " does not exist. Supply full path and name:"},
      {"slashes alone", "///", {esc}, "C:\\ does not exist."},
      {"a line feed in the name", "line\nfeed.txt", {esc}, "does not exist."},
      {"a file URL of nothing", "file:///Q|/x.htm", {enter}, "Q:/x.htm is not a valid file."},
      // The converter hands on link targets in upper case.
      {"a web address",
       "HTTP://WWW.EXAMPLE.COM/",
       {enter},
       "HTTP://WWW.EXAMPLE.COM/ is not a valid file."},
      {"a web page",
       "HTTP://WWW.EXAMPLE.COM/NEWS.HTM",
       {enter},
       "HTTP://WWW.EXAMPLE.COM/NEWS.HTM is not a valid file."},
      {"a mail address",
       "MAILTO:SOMEONE@EXAMPLE.COM",
       {enter},
       "MAILTO:SOMEONE@EXAMPLE.COM is not a valid file."},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.what);
    Navigator n;
    StartOnTwoPages(n);
    // Taken after the setup and before the keys are queued, so any difference later comes from the
    // failed navigation.
    const std::string before = n.Snapshot();
    for (int key : f.keys) n.t.terminal.Char(key);
    n.Go(f.target);
    // All the keys must be used up: a box fewer than expected would leave one behind, as with
    // binary.bin, which needs two.
    EXPECT_EQ(n.t.terminal.PendingEvents(), 0);
    EXPECT_TRUE(n.t.terminal.Saw(f.message)) << f.message;
    EXPECT_EQ(n.Snapshot(), before);
  }
}

TEST(NavigateTo, AFailureFromTheMiddleOfTheHistoryDiscardsTheEntriesAhead) {
  Navigator n;
  StartOnTwoPages(n);
  n.Page("third.htm", "Third");
  // Makes a third entry, the one that lies ahead once the index is set back to 2.
  n.Go("third.htm");
  // Back to entry 2 as a history move would leave it.
  n.t->history.historyIndex = 2;
  n.t.terminal.Char(forms::kAsciiEnter);
  n.Go("empty.htm");
  // The page on screen keeps its entry, but entry 3 is gone although the navigation failed: the
  // count drops from 3 to 2, and the list of files shrinks with it.
  EXPECT_EQ(n.t->history.historyIndex, 2);
  EXPECT_EQ(n.t->history.historyCount, 2);
  EXPECT_EQ(n.t->history.historyFile.Count(), 2);
}

// TEMP is shared by every user of an installation: a page converted for one user, perhaps
// from a private file, is readable by that user alone, whatever the umask lets through.
TEST(NavigateTo, PageFilesAreTheUsersOwn) {
  Navigator n;
  n.Page("page.htm", "Page");
  n.t.dir.Write("notes.txt", "Notes\r\n");
  // With no bits masked, the permissions found below are those the program asked for, not the
  // result of a strict umask in the test's environment.
  const mode_t old = umask(0);
  n.Go("page.htm");
  n.Go("notes.txt");
  // Dos("") is the root of D:, so the third page is a listing, next to an HTML page and a plain
  // text.
  std::string listing = "\xB5" + n.t.Dos("");
  n.Go(listing);
  // The umask belongs to the whole process, so it is put back before the checks and later tests do
  // not inherit it.
  umask(old);
  // The exact list also keeps the loop below from passing on an empty directory.
  EXPECT_EQ(n.TempFiles(), (std::vector<std::string>{"qv$ABC.1", "qv$ABC.2", "qv$ABC.3"}));
  for (const std::string& name : n.TempFiles())
    EXPECT_EQ(fs::status(n.t.dir.Path() / "TEMP" / name).permissions(),
              fs::perms::owner_read | fs::perms::owner_write)
        << name;
}

TEST(NavigateTo, TempDirHoldsOnlyTheUsersPageFilesAfterFailures) {
  Navigator n;
  StartOnTwoPages(n);
  for (const char* target : {"empty.htm", "binary.bin"}) {
    n.t.terminal.Char(forms::kAsciiEnter);
    // The chooser of an extension no rule knows: Enter shows the file here.
    if (std::string(target) == "binary.bin") n.t.terminal.Char(forms::kAsciiEnter);
    n.Go(target);
  }
  // Files 1 and 2 belong to the two starting pages. Neither failure may leave a qv$ABC.3 or a
  // half-written file under another name.
  EXPECT_EQ(n.TempFiles(), (std::vector<std::string>{"qv$ABC.1", "qv$ABC.2"}));
}

}  // namespace
