// The file open dialog on a real temporary tree: typed patterns, paths and names, the mouse,
// Esc, and drives that cannot be read.

#include "ui/open_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/browser.h"
#include "platform/forms/application.h"
#include "platform/terminal/headless_terminal.h"
#include "tests/support/test_support.h"

namespace {

using forms::kAsciiEnter;
using forms::kAsciiEscape;
using forms::Screen;

// Each test queues its keys and clicks on the headless terminal first and only then calls Open(),
// which returns once the script has closed the dialog. A script that leaves the dialog open would
// therefore never reach the checks.
class OpenDialogTest : public ::testing::Test {
 protected:
  // The tree mixes upper and lower case names, .htm and .html endings and a nested directory, so
  // that one set of files serves the pattern, case and directory tests.
  OpenDialogTest() {
    for (const char* file : {"index.html", "Home.HTM", "readme.txt", "NOTES.TXT", "docs/a.htm",
                             "docs/b.htm", "docs/c.txt", "docs/deep/x.htm"})
      dir.Write(file, "x");
    BrowserEnvironment environment;
    // D: is the tree; E: is mapped to a directory that is not there, like a drive without a disk.
    environment.drives =
        dos::DriveTable::FromVariable("D=" + dir.Str() + ";E=" + dir.Str() + "/no-disk");
    // The host working directory is the root of the tree, so a dialog opened without a directory
    // starts at D:\.
    environment.hostWorkingDirectory = dir.Str();
    b = std::make_unique<Browser>(environment);
    b->forms = std::make_unique<forms::Application>(terminal);
  }

  // Runs the dialog as the Open File command does.
  void Open(std::string presetName = "*.htm", std::string presetDirectory = "") {
    // The dialog gets the members by reference and writes its answer into them, so the presets are
    // copied in first and the tests read the result from the same two strings.
    name = presetName;
    directory = presetDirectory;
    ShowFileOpenDialog(*b, name, directory, "*.htm", "Open File", 0, 7, cancelled);
  }

  // Remembers the screen when the script reaches this point.
  void Capture() {
    // The screen is copied while the dialog is still up; after Open() returns there is no dialog
    // left to look at.
    terminal.Then([this] { shown = terminal.Shown(); });
  }
  bool Shows(const Screen& screen, const std::string& text) {
    return screen.AllText().find(text) != std::string::npos;
  }
  // The order of these members matters: b holds an Application built on terminal and drives that
  // point into dir, and members are destroyed in reverse, so b goes first and the directory last.
  testing_support::TempDir dir;
  forms::HeadlessTerminal terminal;
  std::unique_ptr<Browser> b;
  std::string name, directory;
  // 99 is neither of the dialog's answers (0 accepted, -1 cancelled), so a first run that sets
  // nothing fails the check.
  int cancelled = 99;
  Screen shown;
};

// The box spans columns 14 to 65 (14 + 52 - 1) and rows 1 to 19 (1 + 19 - 1), which gives the
// corners checked here. RowText takes screen columns but returns UTF-8, where a line-drawing
// character is three bytes, hence substr(0, 3) for one corner.
TEST_F(OpenDialogTest, ShowsThePatternAndTheHtmlFilesOfTheCurrentDirectory) {
  Capture();
  terminal.Char(kAsciiEscape);
  Open();
  // 52 x 19 at column 14, row 1.
  EXPECT_EQ(shown.RowText(1, 14, 52).substr(0, 3), "┌");
  EXPECT_NE(shown.RowText(1).find(" Open File "), std::string::npos);
  EXPECT_EQ(shown.RowText(19, 14, 1), "└");
  EXPECT_EQ(shown.RowText(19, 65, 1), "┘");
  EXPECT_EQ(shown.RowText(4, 16, 11), "File Name: ");
  EXPECT_EQ(shown.RowText(4, 28, 5), "*.HTM");
  EXPECT_EQ(shown.RowText(6, 17, 3), "D:\\");
  // The pattern matches without regard to case and also takes the longer .html ending. The blank
  // row 9 proves that the text files and the files below docs stay out of the list.
  EXPECT_EQ(shown.RowText(7, 16, 10), "Home.HTM  ");
  EXPECT_EQ(shown.RowText(8, 16, 10), "index.html");
  EXPECT_EQ(shown.RowText(9, 16, 10), "          ");
  // The drive entry shows the host directory behind D:, so this check needs the temporary
  // directory to lie under a path starting with /tm.
  EXPECT_EQ(shown.RowText(8, 34, 7), "d: [/tm");
  EXPECT_EQ(cancelled, -1);
  EXPECT_EQ(name, "*.htm");  // untouched when cancelled
}

// Enter on a pattern lists files instead of accepting the text. The dialog stays open, so the
// script still needs Esc to end it and the answer is -1.
TEST_F(OpenDialogTest, TypingAPatternListsItsFilesAndKeepsItInTheNameBox) {
  terminal.Type("*.txt\n");
  Capture();
  terminal.Char(kAsciiEscape);
  Open();
  EXPECT_EQ(shown.RowText(4, 28, 5), "*.TXT");
  EXPECT_EQ(shown.RowText(7, 16, 10), "NOTES.TXT ");
  EXPECT_EQ(shown.RowText(8, 16, 10), "readme.txt");
  EXPECT_EQ(cancelled, -1);
}

TEST_F(OpenDialogTest, TypingADirectoryWithAPatternMovesAllThreeLists) {
  terminal.Type("D:\\DOCS\\*.TXT\n");
  Capture();
  terminal.Type("c.txt\n");
  Open();
  // The directory is typed as DOCS but shown and returned as docs, the spelling on disk.
  EXPECT_TRUE(Shows(shown, "D:\\docs"));
  EXPECT_EQ(shown.RowText(7, 16, 10), "c.txt     ");
  EXPECT_EQ(shown.RowText(4, 28, 5), "*.TXT");
  EXPECT_EQ(shown.RowText(10, 34, 6), " ■docs");  // the directory list opened docs
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(name, "c.txt");
  EXPECT_EQ(directory, "D:\\docs");
}

// C: is not in the drive table of the fixture, yet it can be reached and its entry shows the host
// root.
TEST_F(OpenDialogTest, TypingAPathOnAnotherDriveMovesTheDriveListToo) {
  std::string onC = "C:" + dir.Str() + "/docs/*.TXT";
  std::replace(onC.begin(), onC.end(), '/', '\\');
  terminal.Type(onC + "\n");
  Capture();
  terminal.Char(kAsciiEscape);
  Open();
  EXPECT_EQ(shown.RowText(8, 34, 6), "c: [/]");
  EXPECT_EQ(shown.RowText(6, 17, 3), "C:\\");
  EXPECT_EQ(shown.RowText(7, 16, 10), "c.txt     ");
}

TEST_F(OpenDialogTest, TypingAMissingNameSaysFileNotFoundAndKeepsThePattern) {
  terminal.Type("*.txt\n");
  terminal.Type("missing.htm\n");
  Capture();
  terminal.Char(kAsciiEnter);  // closes the message
  Screen afterMessage;
  // Capturing the local by reference works because the queued step runs inside Open(), while
  // afterMessage is still alive.
  terminal.Then([&] { afterMessage = terminal.Shown(); });
  terminal.Char(kAsciiEscape);
  Open();
  EXPECT_TRUE(Shows(shown, "│ File not found")) << shown.AllText();
  EXPECT_TRUE(Shows(shown, " Open File ")) << "the message carries the window's caption";
  // A failed name leaves the list on the last valid pattern, *.txt, while the box keeps the wrong
  // text so that the user can correct it.
  EXPECT_EQ(afterMessage.RowText(7, 16, 10), "NOTES.TXT ");
  EXPECT_EQ(afterMessage.RowText(4, 28, 11), "missing.htm");
}

// Acceptance depends on the file on disk, not on the list: *.htm hides readme.txt, and the name
// also differs in case. It comes back as typed.
TEST_F(OpenDialogTest, TypingAnExistingNameAcceptsItEvenWhenThePatternHidesIt) {
  terminal.Type("readme.TXT\n");
  Open();
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(name, "readme.TXT");
  EXPECT_EQ(directory, "D:\\");
}

// The two results follow different rules: the directory takes the spelling on disk (docs), the
// name keeps what was typed (B.HTM, for b.htm).
TEST_F(OpenDialogTest, AnExistingFileTypedWithItsPathReturnsItsDirectoryAndName) {
  terminal.Type("D:\\DOCS\\B.HTM\n");
  Open();
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(directory, "D:\\docs");
  EXPECT_EQ(name, "B.HTM");
}

TEST_F(OpenDialogTest, DoubleClickOnAFileAcceptsItsName) {
  // Mouse calls take column then row, the reverse of RowText. The file list starts at row 7, so
  // row 8 is its second entry.
  terminal.DoubleClick(18, 8);  // index.html
  Open();
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(name, "index.html");
  EXPECT_EQ(directory, "D:\\");
}

TEST_F(OpenDialogTest, ClickingAFileThenOkAcceptsIt) {
  terminal.Click(18, 7);  // Home.HTM
  // The click on the button is deferred because its caption is on screen only once Open() has
  // drawn the dialog.
  terminal.Then([this] { terminal.ClickText("OK"); });
  Open();
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(name, "Home.HTM");
}

TEST_F(OpenDialogTest, EscAndTheCancelButtonCancel) {
  terminal.Char(kAsciiEscape);
  Open();
  EXPECT_EQ(cancelled, -1);
  terminal.Then([this] { terminal.ClickText("Cancel"); });
  Open("", "");
  EXPECT_EQ(cancelled, -1);
}

// With a directory selected, OK opens it and keeps the dialog up. The second half then accepts a
// file there, which proves that the move took effect.
TEST_F(OpenDialogTest, ADirectoryChosenWithTheArrowKeysIsOpenedByOk) {
  terminal.Alt('n');  // into the name box, then on to the directory list with Tab
  for (int i = 0; i < 5; ++i) terminal.Key(forms::kKeyTab);
  terminal.Key(forms::kKeyDown);  // from D:\ down to docs
  terminal.Char(kAsciiEnter);     // the default button
  Capture();
  terminal.Alt('n');
  terminal.Type("a.htm\n");
  Open();
  EXPECT_EQ(shown.RowText(7, 16, 10), "a.htm     ");
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(directory, "D:\\docs");
}

TEST_F(OpenDialogTest, ADriveThatCannotBeReadIsReportedAndTheDriveListPutBack) {
  // Choose e: in the drive list: Tab from the name box to the drive list, Down.
  for (int i = 0; i < 4; ++i) terminal.Key(forms::kKeyTab);
  // Moving the selection is enough to try the drive; the message appears without Enter, so the
  // Enter queued below goes to the message.
  terminal.Key(forms::kKeyDown);
  Capture();
  terminal.Char(kAsciiEnter);  // closes the message
  Screen after;
  terminal.Then([&] { after = terminal.Shown(); });
  terminal.Char(kAsciiEscape);
  Open();
  EXPECT_TRUE(Shows(shown, "│ Disk not ready")) << shown.AllText();
  EXPECT_EQ(after.RowText(8, 34, 4), "d: [");
  EXPECT_EQ(after.RowText(6, 17, 3), "D:\\");
}

// An unmapped drive gives another message than E:, which is mapped but has no directory behind it.
// In both cases the path and the drive list stay on D:.
TEST_F(OpenDialogTest, ATypedDriveThatIsNotMappedIsReportedAndNothingMoves) {
  terminal.Type("Q:\\*.TXT\n");
  Capture();
  terminal.Char(kAsciiEnter);
  Screen after;
  terminal.Then([&] { after = terminal.Shown(); });
  terminal.Char(kAsciiEscape);
  Open();
  EXPECT_TRUE(Shows(shown, "│ Device unavailable")) << shown.AllText();
  EXPECT_EQ(after.RowText(6, 17, 3), "D:\\");
  EXPECT_EQ(after.RowText(7, 16, 10), "Home.HTM  ");
  EXPECT_EQ(after.RowText(8, 34, 4), "d: [");
}

// A name that turns out to be a directory is opened, and the pattern in force before it, *.HTM,
// returns to the name box.
TEST_F(OpenDialogTest, TypingADirectoryAloneMovesThereWithoutComplaint) {
  terminal.Type("docs\n");
  Capture();
  terminal.Char(kAsciiEscape);
  Open();
  EXPECT_FALSE(Shows(shown, "File not found"));
  EXPECT_EQ(shown.RowText(4, 28, 5), "*.HTM");
  EXPECT_EQ(shown.RowText(7, 16, 10), "a.htm     ");
}

// Menu and button captions use & to mark an access key; a path treated that way would read D:\RD.
// The seventh character checked is the blank after the path.
TEST_F(OpenDialogTest, ThePathShownKeepsItsAmpersands) {
  dir.Write("R&D/plan.htm", "x");
  Capture();
  terminal.Char(kAsciiEscape);
  Open("*.htm", "D:\\R&D");
  EXPECT_EQ(shown.RowText(6, 17, 7), "D:\\R&D ");
}

// The preset is upper-cased in the box, and accepting returns the text of the box. Cancelling, by
// contrast, leaves the caller's own spelling alone.
TEST_F(OpenDialogTest, StartsInTheGivenDirectoryAndTheNameIsUpperCased) {
  terminal.Char(kAsciiEnter);  // "B.HTM" is accepted: the file exists
  Open("b.htm", "D:\\DOCS");
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(name, "B.HTM");
  EXPECT_EQ(directory, "D:\\docs");
}

}  // namespace
