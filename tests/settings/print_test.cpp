// Printing the page on screen: to a file with the proposed name, to the print command, and
// every way either can fail.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/navigate.h"
#include "page/line_codes.h"
#include "platform/forms/keys.h"
#include "settings/qvxtra.h"
#include "tests/settings/command_fixture.h"

namespace {

namespace fs = std::filesystem;
using forms::kAsciiEnter;
using testing_support::ReadFileBytes;

// An anchor is removed first, then the text after the last dot of the last component is replaced.
// Dots in directory names do not count, and a leading dot, as in .profile, starts no extension.
TEST(ProposedPrintName, TheExtensionOfTheLastComponentBecomesDoc) {
  CommandBrowser b;
  // These two must exist before the cases run: whether a "#" belongs to a name or starts an anchor
  // is decided by looking at the disk.
  b.dir.Write("C# Notes/report.htm", "x");
  b.dir.Write("a#b.txt", "x");
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\DOCS\\INDEX.HTM", "C:\\DOCS\\INDEX.DOC"},
      {"C:\\DOCS\\README.TXT#PART2", "C:\\DOCS\\README.DOC"},
      {"C:\\DOCS\\GUIDE.HTM#INTRO", "C:\\DOCS\\GUIDE.DOC"},
      {"C:\\DOCS\\NOTES.H", "C:\\DOCS\\NOTES.DOC"},
      {"A.B", "A.DOC"},
      {"README", "README.DOC"},
      {"C:\\SRV\\WWW.SITE\\X.HTM", "C:\\SRV\\WWW.SITE\\X.DOC"},
      {"C:\\SRV\\WWW.SITE\\README", "C:\\SRV\\WWW.SITE\\README.DOC"},
      {"C:\\archive.tar.gz", "C:\\archive.tar.DOC"},
      {"C:\\HOME\\.profile", "C:\\HOME\\.profile.DOC"},
      {"D:NAME.TXT", "D:NAME.DOC"},
      // The source itself is never proposed: a user answering Yes would lose it.
      {"C:\\DOCS\\REPORT.DOC", "C:\\DOCS\\REPORT.DOC.DOC"},
      {"C:\\DOCS\\report.doc#top", "C:\\DOCS\\report.DOC.DOC"},
      // A "#" in the name of an existing file or directory starts no anchor.
      {"D:\\C# Notes\\report.htm", "D:\\C# Notes\\report.DOC"},
      {"D:\\C# Notes\\report.htm#top", "D:\\C# Notes\\report.DOC"},
      {"D:\\a#b.txt", "D:\\a#b.DOC"},
      {"D:\\a#b.txt#top", "D:\\a#b.DOC"},
      // A listing: the listed directory.
      {"\xB5"
       "C:\\DOCS",
       "C:\\DOCS\\LISTING.DOC"},
      {"\xB5"
       "C:\\",
       "C:\\LISTING.DOC"},
  };
  for (const auto& [target, proposed] : cases)
    EXPECT_EQ(ProposedPrintName(*b, target), proposed) << target;
}

// Headings, links, a line longer than an output line, page text that looks like the end
// marker, and the empty last line; the trailer holds a link. As a converted HTML page, the
// page ends in one more empty line than it counts, before the trailer.
PageFixture PrintedPage() {
  PageFixture page;
  page.lines = {ColourCodeText(1) + "Heading" + ColourCodeText(0),
                LinkCodeText(1) + "Next page" + LinkCodeText(0) + " and more",
                std::string(300, 'x'),
                "<[{--EOF--}]>",
                "After the marker \xCD\xCD",
                ""};
  page.links = {{2, "NEXT.HTM"}};
  return page;
}

// Output lines hold at most 250 characters, so the 300 x's become 250 and 50. Of the three line
// ends that close the text, the first ends the marker line, the second is the page's empty last
// line and the third is the extra empty one.
const std::string kPrintedText = "Heading\r\nNext page and more\r\n" + std::string(250, 'x') +
                                 "\r\n" + std::string(50, 'x') +
                                 "\r\n<[{--EOF--}]>\r\nAfter the marker \xCD\xCD\r\n\r\n\r\n";

TEST(PrintToFile, WritesThePageLinesWithoutCodesUnderTheProposedName) {
  CommandBrowser t;
  fs::create_directories(t.dir.Path() / "DOCS");
  t.ShowPage(PrintedPage(), "D:\\DOCS\\GUIDE.HTM#INTRO");
  // The top line and the position in file 1 get values that the checks below expect again, since
  // printing must leave the page on screen as it was.
  t->page.topLine = 3;
  t->dos.Files().Seek(1, 17);
  std::string shown;
  // The callback is queued ahead of Enter, so it copies the screen while the dialog is still open.
  t.terminal.Then([&] { shown = t.terminal.AllText(); });
  t.terminal.Char(kAsciiEnter);  // takes the proposed name
  PrintToFile(*t);
  EXPECT_NE(shown.find("Output File Name"), std::string::npos);
  EXPECT_NE(shown.find("Enter name of output file where you want to save the"), std::string::npos);
  EXPECT_NE(shown.find("D:\\DOCS\\GUIDE.DOC"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(t.dir.Path() / "DOCS/GUIDE.DOC"), kPrintedText);
  EXPECT_EQ(t.terminal.BellCount(), 1);  // the success cue
  EXPECT_EQ(t->dos.Files().Position(1), 17);
  EXPECT_EQ(t->page.topLine, 3);
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

TEST(PrintToFile, AConvertedPageIsPrintedUpToItsTrailer) {
  CommandBrowser t;
  t.dir.Write("A.HTM", "<HTML><BODY>Hello <B>world</B></BODY></HTML>");
  t.dir.Write("B.TXT", "one\r\ntwo\r\n");
  // The converted page ends in two empty lines and the plain text in one; neither output may run
  // on into the trailer.
  const std::pair<const char*, const char*> cases[] = {
      {"D:\\A.HTM", "Hello world\r\n\r\n\r\n"},
      {"D:\\B.TXT", "one\r\ntwo\r\n\r\n"},
  };
  for (const auto& [source, printed] : cases) {
    std::string target = source;
    NavigateTo(*t, target);
    // Without this the second round would find the first round's output and ask whether to replace
    // it, and no answer is queued for that. Removing a file that is not there does no harm.
    fs::remove(t.dir.Path() / "OUT.TXT");
    t.terminal.Type("D:\\OUT.TXT\n");
    PrintPage(*t, kPrintToFile, "");
    EXPECT_EQ(ReadFileBytes(t.dir.Path() / "OUT.TXT"), printed) << source;
  }
}

TEST(PrintToFile, AListingProposesItsDirectory) {
  CommandBrowser t;
  // The literal is split because D is a hexadecimal digit: written in one piece, the escape would
  // run on and take the D of the drive with it.
  t.ShowPage(PrintedPage(),
             "\xB5"
             "D:\\QV");
  t.terminal.Char(kAsciiEnter);
  PrintToFile(*t);
  EXPECT_EQ(ReadFileBytes(t.dir.Path() / "QV/LISTING.DOC"), kPrintedText);
}

// Refusing leaves the old bytes and gives no cue at all; agreeing replaces the whole content and
// gives the success cue.
TEST(PrintToFile, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  CommandBrowser t;
  t.ShowPage(PrintedPage());
  t.dir.Write("OUT.TXT", "kept for years");
  t.terminal.Type("D:\\OUT.TXT\n");
  t.terminal.Then([&] { EXPECT_TRUE(t.terminal.Saw("Replace existing file?")); });
  t.terminal.Type("n");
  PrintPage(*t, kPrintToFile, "");
  EXPECT_EQ(ReadFileBytes(t.dir.Path() / "OUT.TXT"), "kept for years");
  EXPECT_EQ(t.terminal.BellCount(), 0);

  t.terminal.Type("D:\\OUT.TXT\ny");
  PrintPage(*t, kPrintToFile, "");
  EXPECT_EQ(ReadFileBytes(t.dir.Path() / "OUT.TXT"), kPrintedText);
  EXPECT_EQ(t.terminal.BellCount(), 1);
}

TEST(PrintToFile, AnEmptyAnswerPrintsNothingAndSaysNothing) {
  CommandBrowser t;
  t.ShowPage(PrintedPage());
  // Escape discards the proposed name as well, so D:\X.DOC must not be created although it was
  // offered.
  t.terminal.Char(forms::kAsciiEscape);
  PrintPage(*t, kPrintToFile, "D:\\X.DOC");
  EXPECT_FALSE(fs::exists(t.dir.Path() / "X.DOC"));
  EXPECT_EQ(t.terminal.BellCount(), 0);
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

TEST(PrintToFile, NamesThatCannotBeWrittenAreReportedAndNothingIsLost) {
  CommandBrowser t;
  t.ShowPage(PrintedPage());
  fs::create_directory(t.dir.Path() / "FOLDER");
  // Kept to compare at the end, as opening the page file for output would empty it. The loop names
  // it in upper case, so it has to be recognised whatever the case.
  const std::string pageBytes = ReadFileBytes(t.dir.Path() / "QV/qv$AB.1");
  // A directory, a drive that is not there, and the page file itself (which emptying would
  // destroy while it is read).
  for (const char* name : {"D:\\FOLDER", "Q:\\OUT.DOC", "D:\\QV\\QV$AB.1"}) {
    const int bells = t.terminal.BellCount();
    t.terminal.Type(std::string(name) + "\n");
    // Of the three names only the page file is an existing regular file, so it alone brings up the
    // question about replacing. The yes shows that consent does not lift the protection.
    if (std::string(name).find("QV$AB") != std::string::npos) t.terminal.Type("y");
    t.terminal.Char(kAsciiEnter);  // the message
    PrintPage(*t, kPrintToFile, "");
    EXPECT_EQ(t.terminal.BellCount(), bells + 1) << name;  // the error cue
    EXPECT_EQ(t.terminal.PendingEvents(), 0) << name;
  }
  EXPECT_TRUE(t.terminal.Saw("Error printing to file. Check file name and try again."));
  EXPECT_EQ(ReadFileBytes(t.dir.Path() / "QV/qv$AB.1"), pageBytes);
}

TEST(PrintToFile, AFileTheUserMayNotWriteIsReported) {
  CommandBrowser t;
  t.ShowPage(PrintedPage());
  const fs::path locked = t.dir.Write("LOCKED.DOC", "someone else's");
  // Root could write to the file in spite of mode 0444, so the refusal can be seen only as an
  // ordinary user. The yes answers the replace question, and Enter closes the error message.
  testing_support::RunAsUnprivilegedUser(t.dir.Path(), [&] {
    chmod(locked.c_str(), 0444);
    t.terminal.Type("D:\\LOCKED.DOC\ny");
    t.terminal.Char(kAsciiEnter);
    PrintPage(*t, kPrintToFile, "");
    EXPECT_TRUE(t.terminal.Saw("Error printing to file. Check file name and try again."));
    EXPECT_EQ(t.terminal.PendingEvents(), 0);
  });
  EXPECT_EQ(ReadFileBytes(locked), "someone else's");
}

// Each of the two calls rings once and shows no message, so no key press is queued.
TEST(PrintCommands, DoNothingButTheErrorCueWithoutAPage) {
  CommandBrowser t;
  PrintToFile(*t);
  PrintToPrinter(*t);
  EXPECT_EQ(t.terminal.BellCount(), 2);
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

// A print command that keeps what it receives in a file.
std::string RecordingPrinter(const testing_support::TempDir& dir) {
  // The script writes its standard input to the path in its first argument. That path is part of
  // the returned command, so the printer command must be able to carry arguments and not just a
  // program name.
  const auto script = dir.Write("lp.sh", "#!/bin/sh\ncat > \"$1\"\n");
  chmod(script.c_str(), 0755);
  return script.string() + " " + (dir.Path() / "printed").string();
}

TEST(PrintToPrinter, TheCommandGetsTheLinesInUtf8) {
  testing_support::TempDir printerDir;
  BrowserEnvironment environment;
  environment.printerCommand = RecordingPrinter(printerDir);
  CommandBrowser t(environment);
  t.ShowPage(PrintedPage());
  PrintToPrinter(*t);
  std::string expected;
  // Turns the CRLF text into lines ending in a bare line feed: for "Heading" the end is found at
  // 7, and the next line starts at 9. The text ends in CRLF, so the search succeeds for each line.
  // The break after 250 characters applies to the printer too.
  for (std::size_t start = 0; start < kPrintedText.size();) {
    const std::size_t end = kPrintedText.find("\r\n", start);
    expected += kPrintedText.substr(start, end - start) + "\n";
    start = end + 2;
  }
  // The two page bytes become two box-drawing characters of three UTF-8 bytes each, so the
  // replacement is longer than what it replaces.
  expected.replace(expected.find("\xCD\xCD"), 2, "══");
  EXPECT_EQ(ReadFileBytes(printerDir.Path() / "printed"), expected);
  EXPECT_EQ(t.terminal.BellCount(), 1);
}

TEST(PrintToPrinter, ACommandThatIsMissingExitsAtOnceOrFailsIsReported) {
  testing_support::TempDir printerDir;
  const auto failing = printerDir.Write("fail.sh", "#!/bin/sh\ncat > /dev/null\nexit 1\n");
  chmod(failing.c_str(), 0755);
  // Long enough that a command which stops reading meets a full pipe.
  PageFixture large;
  // 20000 lines of 70 characters and a line end make 1,420,000 bytes, far more than the 64 KiB a
  // Linux pipe holds by default.
  large.lines.assign(20000, std::string(70, 'y'));
  // Each command fails at another point. The first cannot be started. The second reads nothing yet
  // exits with status 0, so just the broken write gives it away, and that write must not kill the
  // browser. The third reads everything, so its exit status alone tells of the failure.
  const std::vector<std::string> commands = {"qv-no-such-printer", "true", failing.string()};
  for (const std::string& command : commands) {
    BrowserEnvironment environment;
    environment.printerCommand = command;
    CommandBrowser t(environment);
    t.ShowPage(large);
    t.terminal.Char(kAsciiEnter);
    PrintToPrinter(*t);
    EXPECT_TRUE(t.terminal.Saw("Error printing to LPT1 printer. Check status and try again."))
        << command;
    EXPECT_EQ(t.terminal.BellCount(), 1) << command;
    EXPECT_EQ(t.terminal.PendingEvents(), 0) << command;
  }
}

}  // namespace
