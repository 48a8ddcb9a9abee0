// Which page file shows a target: the temporary page file of this run reused while
// current and rebuilt in place when not, stockpile copies first, a page file written whole
// or not at all, and history moves that rebuild a page.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "convert/htmparse.h"
#include "core/navigate.h"
#include "core/stockpile_index.h"
#include "files/browse.h"
#include "platform/forms/keys.h"
#include "tests/support/navigation_fixture.h"
#include "tests/support/test_support.h"
#include "ui/main_window.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;

// Drives page navigation through a headless Navigator whose temporary directory serves as drive
// D:, then checks which page file is shown, how many exist and what the history holds. The
// fixtures build on one another: the base writes two sources, the stockpile one adds prepared
// copies and an index under PERM, and the history one visits three pages first. Whether a page
// file is current depends on its time against its source's, so tests set file times instead of
// waiting. Where a message is expected, an Enter is queued before the navigation, because the
// message waits for a key.
struct PageFiles : ::testing::Test {
  PageFiles() {
    n.Page("a.htm", "Page A");
    n.Page("b.htm", "Page B");
  }
  fs::path Temp(const std::string& name) const { return n.t.dir.Path() / "TEMP" / name; }
  // Makes a file look saved `seconds` after another one.
  void Later(const fs::path& file, const fs::path& than, int seconds = 1) {
    // The time is derived from the other file, not from the clock, so the order holds however
    // quickly the test runs.
    fs::last_write_time(file, fs::last_write_time(than) + std::chrono::seconds(seconds));
  }
  // A file that was replaced by a new one under the same name has another inode, which a
  // comparison of names or contents would not show. 0 stands for a path that stat cannot read.
  ino_t Inode(const fs::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
  }
  Navigator n;
};

TEST_F(PageFiles, ASecondVisitReusesTheTemporaryPageFile) {
  n.Go("a.htm");
  // Time and inode are both kept: writing into the file would change the first, and renaming a
  // fresh file over it would change the second.
  const auto written = fs::last_write_time(Temp("qv$ABC.1"));
  const ino_t inode = Inode(Temp("qv$ABC.1"));
  n.Go("b.htm");
  n.Go("A.HTM");  // the same source, compared ignoring case
  EXPECT_EQ(n.t->page.pageFile, "D:\\TEMP\\qv$ABC.1");
  // Three visits leave three history entries but two page files, since the third visit goes back
  // to slot 1.
  EXPECT_EQ(n.t->tempPages.tempPageCount, 2);
  EXPECT_EQ(n.t->tempPages.tempPageCurrent, 1);
  EXPECT_EQ(fs::last_write_time(Temp("qv$ABC.1")), written);
  EXPECT_EQ(Inode(Temp("qv$ABC.1")), inode);
  EXPECT_EQ(n.t->page.pageTitle, "Page A");
  EXPECT_EQ(n.t->history.historyCount, 3);
}

TEST_F(PageFiles, ASourceSavedAgainIsConvertedIntoTheSamePageFile) {
  n.Go("a.htm");
  n.Go("b.htm");
  n.Page("a.htm", "Page A again");
  // The rewrite may come almost at once after the page file was made, so the source is moved one
  // second past it to count as newer.
  Later(n.t.dir.Path() / "a.htm", Temp("qv$ABC.1"));
  n.Go("a.htm");
  EXPECT_EQ(n.t->page.pageFile, "D:\\TEMP\\qv$ABC.1");
  EXPECT_EQ(n.t->tempPages.tempPageCount, 2);
  EXPECT_EQ(n.t->page.pageTitle, "Page A again");
  // The exact list also shows that the rebuild left no scratch file behind.
  EXPECT_EQ(n.TempFiles(), (std::vector<std::string>{"qv$ABC.1", "qv$ABC.2"}));
}

TEST_F(PageFiles, ASourceSavedWithinTheSameSecondIsNewer) {
  n.Go("a.htm");
  n.Page("a.htm", "Page A again");
  // A single nanosecond separates the two files. A comparison in whole seconds would find them
  // equal and go on showing the old title.
  fs::last_write_time(n.t.dir.Path() / "a.htm",
                      fs::last_write_time(Temp("qv$ABC.1")) + std::chrono::nanoseconds(1));
  n.Go("a.htm");
  EXPECT_EQ(n.t->page.pageTitle, "Page A again");
  EXPECT_EQ(n.t->tempPages.tempPageCount, 1);
}

TEST_F(PageFiles, APageFileRemovedBehindTheProgramIsBuiltAgainUnderItsName) {
  n.Go("a.htm");
  n.Go("b.htm");
  // Page B is on screen here, so the file removed is not the one being shown. The second round
  // below repeats this with a page file that was itself a rebuild.
  fs::remove(Temp("qv$ABC.1"));
  n.Go("a.htm");
  n.Go("b.htm");
  fs::remove(Temp("qv$ABC.1"));
  n.Go("a.htm");
  EXPECT_EQ(n.t->page.pageFile, "D:\\TEMP\\qv$ABC.1");
  EXPECT_EQ(n.t->tempPages.tempPageCount, 2);
  EXPECT_EQ(n.t->tempPages.tempPageCurrent, 1);
  EXPECT_EQ(n.t->page.pageTitle, "Page A");
}

// Names that differ only in letter case are one page on DOS, but two files (or two
// directories) here: each gets its own page file, and each comes back as itself.
TEST_F(PageFiles, NamesThatDifferOnlyInCaseAreDifferentPages) {
  n.Page("A.HTM", "Upper A");
  n.t.dir.Write("sub/x.txt", "lower\r\n");
  n.t.dir.Write("SUB/y.txt", "upper\r\n");
  // A target that begins with this byte asks for a directory listing instead of a file, so the
  // directory path follows it directly.
  const std::string listing(1, kListingRequest);
  const struct {
    std::string target, title;
  } visits[] = {{"a.htm", "Page A"},
                {"A.HTM", "Upper A"},
                {listing + "D:\\sub", "Listing of D:\\sub"},
                {listing + "D:\\SUB", "Listing of D:\\SUB"},
                {"a.htm", "Page A"},
                {"A.HTM", "Upper A"},
                {"D:\\b.htm", "Page B"},
                {"D:\\B.HTM", "Page B"}};
  for (const auto& visit : visits) {
    SCOPED_TRACE(visit.target);
    // Names such as "a.htm" are resolved from the current directory, so each visit starts from the
    // root whatever the previous one left behind.
    n.t->dos.ChangeDirectory("D:\\");
    n.Go(visit.target);
    EXPECT_EQ(n.t->page.pageTitle, visit.title);
  }
  EXPECT_EQ(n.t.Row(1).substr(0, 6), "Page B");
  // b.htm has no twin: "B.HTM" finds it, and its page file again.
  EXPECT_EQ(n.t->tempPages.tempPageCount, 5);
}

// Nothing is emptied before the source has passed its checks: the old page file stays
// whole and older than the source, so it is never taken for current.
TEST_F(PageFiles, ASourceThatBecameEmptyOrBinaryIsRefusedEveryTime) {
  // The length of 5 is given because the bytes contain a NUL, at which a string built from the
  // bare literal would end after three characters.
  for (const std::string& replacement : {std::string(), std::string("\x01\x02\x03\x00\x05", 5)}) {
    SCOPED_TRACE(replacement.size());
    // A Navigator of its own for each replacement keeps the first refusal from affecting the page
    // files and history that the second one checks.
    Navigator fresh;
    fresh.Page("a.htm", "Page A");
    fresh.Page("b.htm", "Page B");
    fresh.Go("a.htm");
    fresh.Go("b.htm");
    const std::string page = ReadFileBytes(fresh.t.dir.Path() / "TEMP" / "qv$ABC.1");
    fresh.t.dir.Write("a.htm", replacement);
    Later(fresh.t.dir.Path() / "a.htm", fresh.t.dir.Path() / "TEMP" / "qv$ABC.1");
    // The second visit matters: had the first refusal touched the old page file, that file would
    // now be newer than the source and be shown as current.
    for (int visit = 0; visit < 2; ++visit) {
      fresh.t.terminal.Char(forms::kAsciiEnter);
      fresh.Go("a.htm");
      // An empty queue proves that a message appeared and took the Enter; without one the key
      // would still be waiting.
      EXPECT_EQ(fresh.t.terminal.PendingEvents(), 0);
      EXPECT_EQ(fresh.t->page.pageTitle, "Page B");
      EXPECT_EQ(fresh.t->history.historyCount, 2);
    }
    EXPECT_EQ(ReadFileBytes(fresh.t.dir.Path() / "TEMP" / "qv$ABC.1"), page);
    EXPECT_EQ(fresh.TempFiles(), (std::vector<std::string>{"qv$ABC.1", "qv$ABC.2"}));
  }
}

TEST_F(PageFiles, APageFileThatCannotBeWrittenIsReportedAndThePageStays) {
  n.Go("a.htm");
  const std::string before = n.Snapshot();
  // The next page file's scratch file is a full disk.
  fs::create_symlink("/dev/full", Temp("qv$ABC.2~ABC"));
  n.t.terminal.Char(forms::kAsciiEnter);
  n.Go("b.htm");
  EXPECT_TRUE(n.t.terminal.Saw("D:\\TEMP\\qv$ABC.2 cannot be written: Disk full."));
  EXPECT_EQ(n.Snapshot(), before);
  // The final name must not exist, because the text goes to the scratch file first and takes its
  // real name after a complete write.
  EXPECT_FALSE(fs::exists(Temp("qv$ABC.2")));
}

TEST_F(PageFiles, AMissingTemporaryDirectoryIsReportedAndThePageStays) {
  n.Go("a.htm");
  // The page on screen keeps its page file open, so the files are closed before the directory that
  // holds them is removed.
  n.t->dos.Files().CloseAll();
  fs::remove_all(n.t.dir.Path() / "TEMP");
  n.t.terminal.Char(forms::kAsciiEnter);
  n.Go("b.htm");
  EXPECT_TRUE(n.t.terminal.Saw("D:\\TEMP\\qv$ABC.2 cannot be written: Path not found."));
  EXPECT_EQ(n.t->history.historyCount, 1);
  // The failed page was to be number 2, but the count stays at 1, so that number is not used up by
  // the attempt.
  EXPECT_EQ(n.t->tempPages.tempPageCount, 1);
  EXPECT_EQ(n.t->page.pageFile, "D:\\TEMP\\qv$ABC.1");
  EXPECT_EQ(n.t->page.pageTitle, "Page A");
}

// A source grows or shrinks while it is converted: the page holds what was read, and its
// page file is sound.
TEST_F(PageFiles, ASourceThatChangesWhileItIsConvertedGivesASoundPage) {
  for (const bool grow : {true, false}) {
    SCOPED_TRACE(grow ? "grows" : "shrinks");
    Navigator fresh;
    std::string text;
    for (int i = 1; i <= 6000; ++i) text += "Line " + std::to_string(i) + " of a long text\r\n";
    const fs::path source = fresh.t.dir.Write("long.txt", text);
    bool changed = false;
    // The hook takes over the output of converted lines, so it must pass them on to file 1 itself
    // and empty the string. It alters the source on its first call and afterwards just writes.
    fresh.t->convert.pageLines = [&](std::string& lines) {
      if (!changed) {
        changed = true;
        if (grow)
          fresh.t.dir.Write("long.txt", text + text);
        else
          fs::resize_file(source, text.size() / 2);
      }
      fresh.t->dos.Files().Write(1, lines);
      lines.clear();
    };
    fresh.Go("long.txt");
    // The hook refers to local variables of this loop body, so it is removed before they go out of
    // scope.
    fresh.t->convert.pageLines = nullptr;
    ASSERT_TRUE(changed);
    EXPECT_EQ(fresh.t->history.historyCount, 1);
    EXPECT_GT(fresh.t->page.pageLineCount, 100);
    // The doubled source has 12000 lines. A limit of 6001 allows the 6000 present at the start and
    // one more, so the added half must not reach the page.
    EXPECT_LE(fresh.t->page.pageLineCount, 6001);
    EXPECT_EQ(fresh.t.Row(1).substr(0, 6), "Line 1");
  }
}

// Page text that holds the end marker is page text: a revisit reads the page file it made.
TEST_F(PageFiles, ALineThatLooksLikeTheEndMarkerStaysPageText) {
  n.t.dir.Write("marker.txt", "before\r\n<[{--EOF--}]>\r\nTitle: forged\r\nafter\r\n");
  n.Go("marker.txt");
  n.Go("a.htm");
  n.Go("marker.txt");  // the page file is current: loaded, not converted
  EXPECT_EQ(n.t->tempPages.tempPageCount, 2);
  // If the loader stopped at the first marker, the line after it would be read as the trailer and
  // the title would be "forged".
  EXPECT_EQ(n.t->page.pageTitle, "D:\\marker.txt");
  EXPECT_EQ(n.t->page.pageLineCount, 5);
  EXPECT_EQ(n.t.Row(2).substr(0, 13), "<[{--EOF--}]>");
  EXPECT_EQ(n.t.Row(4).substr(0, 5), "after");
}

// --- The stockpile comes first ---

std::string Record(const std::string& name, const std::string& source) {
  // Builds one index record: 8 bytes of name, six two-byte numbers with the low byte first, and 90
  // bytes of source path, 110 in total. The year 2024 is 0x07E8 and becomes E8 07. A name over 8
  // or a source over 90 characters would make the padding length wrap round.
  std::string record = name + std::string(8 - name.size(), ' ');
  for (int value : {2024, 5, 1, 10, 0, 2}) {
    record += static_cast<char>(value & 0xFF);
    record += static_cast<char>(value >> 8);
  }
  return record + source + std::string(90 - source.size(), ' ');
}

// A copy needs two things to be found: the page file under PERM and an index record that names it.
// They are made separately, so a test can leave out or spoil one of them.
struct Stockpile : PageFiles {
  // A stockpile copy of a.htm, converted as navigation converts it.
  void Stockpiled(const std::string& name) {
    ASSERT_TRUE(ConvertSourceFile(*n.t, "D:\\a.htm", "D:\\PERM\\" + name));
    // One second after the source makes the copy current; tests that want an outdated one move the
    // source afterwards.
    Later(n.t.dir.Path() / "PERM" / name, n.t.dir.Path() / "a.htm");
  }
  void Index(const std::string& bytes) { n.t.dir.Write("PERM/QVPF.LST", bytes); }
};

TEST_F(Stockpile, ACurrentCopyIsShownWithoutConverting) {
  Stockpiled("qvpf.3");
  // The first record belongs to another source. The second matches although its drive letter is
  // lower case, and it wins over the third, whose copy does not exist.
  Index(Record("qvpf.1", "D:\\B.HTM") + Record("qvpf.3", "d:\\a.htm") +
        Record("qvpf.4", "D:\\a.htm"));
  n.Go("a.htm");
  EXPECT_EQ(n.t->page.pageFile, "D:\\PERM\\qvpf.3");
  EXPECT_EQ(n.t->tempPages.tempPageCount, 0);
  EXPECT_EQ(n.t->page.pageTitle, "Page A");
  EXPECT_TRUE(n.TempFiles().empty());
}

TEST_F(Stockpile, ACopyServesOnlyTheFileItWasMadeFrom) {
  Stockpiled("qvpf.3");
  Index(Record("qvpf.3", "D:\\a.htm"));
  // The record's path equals both names when case is ignored, so the lookup must also tell which
  // of the two existing files is meant.
  n.Page("A.HTM", "Upper A");  // a file of its own beside a.htm
  n.Go("A.HTM");
  EXPECT_EQ(n.t->page.pageFile, "D:\\TEMP\\qv$ABC.1");
  EXPECT_EQ(n.t->page.pageTitle, "Upper A");
  n.Go("a.htm");
  EXPECT_EQ(n.t->page.pageFile, "D:\\PERM\\qvpf.3");
}

TEST_F(Stockpile, AnOldOrMissingCopyIsBuiltAgainInPlace) {
  Index(Record("qvpf.3", "D:\\a.htm"));
  n.Go("a.htm");  // missing: built under its own name
  EXPECT_EQ(n.t->page.pageFile, "D:\\PERM\\qvpf.3");
  n.Page("a.htm", "Page A again");
  Later(n.t.dir.Path() / "a.htm", n.t.dir.Path() / "PERM" / "qvpf.3");
  n.Go("b.htm");
  n.Go("a.htm");  // older than its source: built again
  EXPECT_EQ(n.t->page.pageFile, "D:\\PERM\\qvpf.3");
  EXPECT_EQ(n.t->page.pageTitle, "Page A again");
  EXPECT_EQ(n.t->tempPages.tempPageCount, 1);  // b.htm's
}

TEST_F(Stockpile, RecordsThatNameNoCopyAndAPartialRecordAreSkipped) {
  Stockpiled("qvpf.7");
  // "../a.htm" fills the 8-byte name field exactly and would lead out of PERM to the source
  // itself. The last record is cut to 60 of its 110 bytes, yet still names the current copy
  // qvpf.7, so accepting it would show a page from PERM.
  Index(Record("../a.htm", "D:\\a.htm") + Record("qvpf.x", "D:\\a.htm") +
        Record("qvpf.", "D:\\a.htm") + Record("qvpf.7", "D:\\a.htm").substr(0, 60));
  n.Go("a.htm");
  EXPECT_EQ(n.t->page.pageFile, "D:\\TEMP\\qv$ABC.1");
}

TEST_F(Stockpile, AListingIsNeverLookedUp) {
  Stockpiled("qvpf.1");
  // The record's source equals the listing request byte for byte, so a lookup would succeed. The
  // literal is split because "D" would otherwise be read as another digit of the hex escape.
  Index(Record("qvpf.1",
               "\xB5"
               "D:\\"));
  n.Go(
      "\xB5"
      "D:\\");
  EXPECT_EQ(n.t->page.pageFile, "D:\\TEMP\\qv$ABC.1");
  EXPECT_EQ(n.t->page.pageTitle, "Listing of D:");
}

TEST(StockpileIndex, RecordsAreReadWithTheirFields) {
  const std::string bytes = Record("qvpf.12", "C:\\DOCS\\A.HTM");
  ASSERT_EQ(bytes.size(), kStockpileRecordSize);
  auto record = ParseStockpileRecord(bytes);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->fileName, "qvpf.12");
  EXPECT_EQ(record->sourcePath, "C:\\DOCS\\A.HTM");
  EXPECT_EQ(record->year, 2024);
  EXPECT_EQ(record->month, 5);
  EXPECT_EQ(record->second, 2);
  // 109 bytes is one short of a full record. The next two lines show that the suffix must be
  // digits to its end, and that the name may be in upper case.
  EXPECT_FALSE(ParseStockpileRecord(bytes.substr(0, 109)));
  EXPECT_FALSE(ParseStockpileRecord(Record("qvpf.1a", "x")));
  EXPECT_TRUE(ParseStockpileRecord(Record("QVPF.999", "x")));
}

// --- History moves ---

struct HistoryMove : PageFiles {
  HistoryMove() {
    n.Page("c.htm", "Page C");
    PageB("Page B");
    n.Go("a.htm");
    n.Go("b.htm");
    n.Go("c.htm");
    HistoryState& h = n.t->history;
    h.historyTop[2] = 12;
    h.historyLink[2] = 1;
  }
  // Page B: 60 paragraphs, the first with a link.
  void PageB(const std::string& title) {
    // The link comes first so that it has number 1, the one stored for entry 2.
    std::vector<std::string> body = {"<A HREF=\"c.htm\">To C</A>"};
    for (int i = 2; i <= 60; ++i) body.push_back("Paragraph " + std::to_string(i));
    n.t.dir.Write("b.htm", Navigator::Html(title, body));
  }
  // What MoveInHistory does for an entry whose page file must be rebuilt.
  void MoveTo(int index) {
    // The target index and the mode must be set before NavigateTo runs, as they mark this as a
    // move to an existing entry. The mode is back at 0 once the move has succeeded.
    n.t->history.historyTarget = index;
    n.t->page.navMode = -98;
    // A copy is passed, so whatever happens to the target string leaves the history entry alone.
    std::string target = n.t->history.historyFile[index];
    NavigateTo(*n.t, target);
  }
};

TEST_F(HistoryMove, ARebuiltPageComesBackAtItsLineWithItsLinkAndTheEntriesAhead) {
  PageB("Page B again");
  Later(n.t.dir.Path() / "b.htm", Temp("qv$ABC.2"));
  MoveTo(2);
  const HistoryState& h = n.t->history;
  EXPECT_EQ(h.historyIndex, 2);
  // Three entries remain, so page C is still ahead of the rebuilt page.
  EXPECT_EQ(h.historyCount, 3);
  EXPECT_EQ(n.t->page.topLine, 12);
  EXPECT_EQ(h.historyLink[2], 1);
  EXPECT_EQ(h.historyTitle[2], "Page B again");
  EXPECT_EQ(n.t->page.pageFile, "D:\\TEMP\\qv$ABC.2");
  EXPECT_EQ(n.t->tempPages.tempPageCount, 3);
  EXPECT_EQ(n.t->page.navMode, 0);
}

TEST_F(HistoryMove, ARebuildThatFailsPutsBackThePageAndTheEntryMovedTo) {
  n.t.dir.Write("b.htm", "");
  Later(n.t.dir.Path() / "b.htm", Temp("qv$ABC.2"));
  n.t.terminal.Char(forms::kAsciiEnter);
  const std::string before = n.Snapshot();
  MoveTo(2);
  EXPECT_TRUE(n.t.terminal.Saw("This file has no readable characters"));
  EXPECT_EQ(n.Snapshot(), before);
}

// The conversion ran (and titled the entry) before its page file failed to be written.
TEST_F(HistoryMove, ARebuildThatCannotBeWrittenLeavesTheEntryAsItWas) {
  n.Page("b.htm", "Page B again", 60);
  Later(n.t.dir.Path() / "b.htm", Temp("qv$ABC.2"));
  const std::string before = n.Snapshot();
  fs::create_symlink("/dev/full", Temp("qv$ABC.2~ABC"));
  n.t.terminal.Char(forms::kAsciiEnter);
  MoveTo(2);
  EXPECT_TRUE(n.t.terminal.Saw("D:\\TEMP\\qv$ABC.2 cannot be written: Disk full."));
  EXPECT_EQ(n.Snapshot(), before);
  EXPECT_EQ(n.t->history.historyTitle[2], "Page B");
}

// --- The first page ---

TEST(FirstPage, BecomesHistoryEntryOneInTheFirstTemporaryPageFile) {
  Navigator n;
  n.t.dir.Write("docs/index.htm",
                "<HTML><TITLE>Start</TITLE><BODY><H1>Welcome</H1><A HREF=\"a.htm\">A</A></BODY>");
  n.Go("D:\\DOCS\\INDEX.HTM");
  EXPECT_EQ(n.t->page.pageFile, "D:\\TEMP\\qv$ABC.1");
  // The directory keeps the case in which it was asked for, while the file name takes the case
  // found on disk.
  EXPECT_EQ(n.t->tempPages.tempPageSource[1], "D:\\DOCS\\index.htm");
  EXPECT_EQ(n.t->history.historyCount, 1);
  EXPECT_EQ(n.t->history.historyTitle[1], "Start");
  EXPECT_EQ(n.t.Row(1).substr(0, 7), "Welcome");
  EXPECT_FALSE(n.t->frmDUZMain->mnu1Back->enabled);
  EXPECT_FALSE(n.t->frmDUZMain->mnu1Ahead->enabled);
  EXPECT_TRUE(n.t->dos.Files().IsOpen(1));
}

TEST(FirstPage, OneThatFailsLeavesThePageAreaAndTheHistoryEmpty) {
  for (const std::string& content : {std::string(), std::string("\x01\x02\x03\x00\x05", 5)}) {
    Navigator n;
    n.t.dir.Write("start.htm", content);
    n.t.terminal.Char(forms::kAsciiEnter);
    n.Go("start.htm");
    EXPECT_EQ(n.t.terminal.PendingEvents(), 0);
    EXPECT_EQ(n.t->history.historyCount, 0);
    EXPECT_EQ(n.t->history.historyIndex, 0);
    EXPECT_EQ(n.t->tempPages.tempPageCount, 0);
    EXPECT_EQ(n.t->page.pageFile, "");
    EXPECT_EQ(n.t->page.pageTitle, "");
    // No earlier page exists to return to, so file 1 must not be left open on a failed one.
    EXPECT_EQ(n.t->dos.Files().OpenCount(), 0);
    EXPECT_TRUE(n.TempFiles().empty());
    EXPECT_EQ(n.t.Row(1).substr(0, 78), std::string(78, ' '));
  }
}

// --- Permissions, as a user meets them ---

TEST(Permissions, AnUnreadableSourceOrDirectoryFailsWithItsMessage) {
  Navigator n;
  n.Page("a.htm", "Page A");
  n.Page("locked.htm", "Locked");
  fs::create_directories(n.t.dir.Path() / "closed");
  fs::permissions(n.t.dir.Path() / "locked.htm", fs::perms::none);
  fs::permissions(n.t.dir.Path() / "closed", fs::perms::none);
  // Permission bits do not stop the superuser, so the visits run under another user; otherwise
  // both would succeed when the tests run as root.
  testing_support::RunAsUnprivilegedUser(n.t.dir.Path(), [&] {
    n.Go("a.htm");
    const std::string before = n.Snapshot();
    // Two failures follow, and each needs its own Enter. The empty queue at the end shows that
    // both messages came up.
    n.t.terminal.Char(forms::kAsciiEnter);
    n.Go("locked.htm");  // found by the search, refused by the open
    n.t.terminal.Char(forms::kAsciiEnter);
    n.Go(
        "\xB5"
        "D:\\closed");  // a directory, but not one that can be listed
    EXPECT_TRUE(n.t.terminal.Saw("D:\\locked.htm cannot be accessed."));
    EXPECT_TRUE(n.t.terminal.Saw("D:\\closed is not a valid directory"));
    EXPECT_EQ(n.Snapshot(), before);
    EXPECT_EQ(n.t.terminal.PendingEvents(), 0);
  });
}

}  // namespace
