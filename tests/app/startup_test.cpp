// The start-up sequence headless: the files land in the program's directory on a first
// start, and the first page is converted and shown.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/startup.h"
#include "core/browser.h"
#include "core/program_exit.h"
#include "platform/console.h"
#include "platform/forms/application.h"
#include "tests/support/recording_terminal.h"
#include "tests/support/test_support.h"
#include "ui/main_window.h"

namespace {

// Gives each test a directory of its own as drive D, with the program in prog and the user
// starting in work. Host paths and DOS paths thus name the same files: prog/QVDIR.CFG is
// D:\prog\QVDIR.CFG.
struct StartUpTest : ::testing::Test {
  // The browser stays with the fixture, also when the start-up ends the program.
  Browser& Start(const std::string& tail, std::vector<std::string> typed = {},
                 const std::function<void(BrowserEnvironment&)>& adjust = {}) {
    BrowserEnvironment env;
    env.drives = dos::DriveTable::FromVariable("D=" + dir.Str());
    env.hostWorkingDirectory = (dir.Path() / "work").string();
    env.executablePath = (dir.Path() / "prog" / "quorvane").string();
    env.commandTail = tail;
    // The default for these tests; those about the wrapper and the plain start switch it off
    // through adjust.
    env.developmentEnvironment = true;
    // Runs after the defaults, so that a test can replace any of them, and before the browser is
    // built from the result.
    if (adjust) adjust(env);
    b = std::make_unique<Browser>(env);
    auto scripted = std::make_unique<ScriptedConsole>(std::move(typed));
    // The plain pointer is taken before the browser becomes the owner; it is valid only as long as
    // b holds that console.
    console = scripted.get();
    b->console = std::move(scripted);
    // StartUp gets a function instead of the terminal, so it decides when, or whether, to ask for
    // one.
    StartUp(*b, [this]() -> forms::Terminal& { return terminal; });
    return *b;
  }

  // The program directory starts out empty, so a test that writes nothing into it sees a first
  // start.
  StartUpTest() {
    std::filesystem::create_directories(dir.Path() / "prog");
    dir.Write("work/Index.htm",
              "<HTML><HEAD><TITLE>Intranet</TITLE></HEAD><BODY><H1>Welcome</H1></BODY></HTML>");
  }

  // Members are destroyed in reverse order: the browser goes before the terminal it was given and
  // before the directory with its files. Keep this order.
  testing_support::TempDir dir;
  RecordingTerminal terminal;
  std::unique_ptr<Browser> b;
  ScriptedConsole* console = nullptr;
};

TEST_F(StartUpTest, FirstStartCreatesTheDirectoriesAndShowsTheDefaultPage) {
  Start("/u=jdoe");
  EXPECT_EQ(b->storage.userInitials, "JDOE");
  EXPECT_EQ(b->storage.launchMode, -99);
  EXPECT_EQ(b->storage.startDir, "D:\\work");
  EXPECT_EQ(b->storage.programDir, "D:\\prog");
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "prog" / "QVDIR.CFG"));
  // The page file carries the initials in capitals, although they were given in small letters.
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "prog" / "TEMP" / "qv$JDOE.1"));
  EXPECT_EQ(b->frmDUZMain->caption, "Intranet");
  b->forms->Refresh();
  EXPECT_EQ(terminal.RowText(1).substr(0, 7), "Welcome") << terminal.AllText();
}

// The initials "bk" are put in capitals, which makes the file name qv-BK.cfg, and CFGDIR sends the
// search for it to prog.
TEST_F(StartUpTest, BookmarksOfTheUserFileReachThePagesMenu) {
  dir.Write("prog/QVDIR.CFG", "TEMPDIR=D:\\prog\r\nPERMDIR=D:\\prog\r\nCFGDIR=D:\\prog\r\n");
  dir.Write("prog/qv-BK.cfg",
            "BOOKMARKNAME1=Handbook\r\nBOOKMARKURL1=D:\\work\\handbook.htm\r\nPRINTERON=1\r\n");
  Start("/u=bk");
  MainWindow& w = *b->frmDUZMain;
  EXPECT_TRUE((*w.mnuPBM)[1].visible);
  EXPECT_EQ((*w.mnuPBM)[1].Caption(), "Handbook");
  EXPECT_TRUE(w.mnuPSep1->visible);
  EXPECT_TRUE(w.mnuFPrint->visible);
  EXPECT_EQ(b->settings.bookmarkUrl[1], "D:\\work\\handbook.htm");
}

// Both prog and site hold a page that could come first. The working directory is prog, so only the
// caption "Site" shows that the start directory was used instead.
TEST_F(StartUpTest, UnderTheWrapperTheFirstPageIsChosenWhereTheUserStarted) {
  dir.Write("prog/Index.htm", "<HTML><HEAD><TITLE>Program</TITLE></HEAD><BODY>x</BODY></HTML>");
  dir.Write("site/Home.htm", "<HTML><HEAD><TITLE>Site</TITLE></HEAD><BODY>x</BODY></HTML>");
  Start("\xAF/u=JDOE", {}, [this](BrowserEnvironment& env) {
    env.developmentEnvironment = false;
    env.wrapped = true;
    env.hostWorkingDirectory = (dir.Path() / "prog").string();  // where the wrapper runs it
    env.startDirectory = (dir.Path() / "site").string();
  });
  EXPECT_EQ(b->storage.launchMode, -1);
  EXPECT_EQ(b->frmDUZMain->caption, "Site");
  EXPECT_EQ(b->storage.programDir, "D:\\prog");
}

// A plain start in a program directory nobody may write to: no lock, so no wrapper; the run
// goes on itself and says once that QVDIR.CFG cannot be written.
TEST_F(StartUpTest, APlainStartThatCannotJoinTheLoopGoesOnAndReportsOnce) {
  // Permission bits do not stop a privileged user, so the body has to run as an ordinary one.
  testing_support::RunAsUnprivilegedUser(dir.Path(), [this] {
    // Read and execute without write: the files in prog can be found and opened, but none can be
    // created there.
    std::filesystem::permissions(dir.Path() / "prog", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
    // The Enter keys are queued before the start, because the message boxes wait for them while
    // Start is still running.
    for (int i = 0; i < 3; ++i) terminal.Char(13);  // the lock, QVDIR.CFG, the page file
    Start("/u=jdoe", {}, [](BrowserEnvironment& env) { env.developmentEnvironment = false; });
    EXPECT_EQ(b->storage.launchMode, -99);
    EXPECT_TRUE(terminal.Saw("cannot be locked"));
    EXPECT_TRUE(terminal.Saw("You lack network rights to change the directory configuration"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prog" / "QV0JDOE.BAT"));
    // No key is left over, so all three were used up.
    EXPECT_EQ(terminal.PendingEvents(), 0);
  });
}

// An empty line at the login prompt ends the program by an exception, with exit code 0 because
// giving up there is no error.
TEST_F(StartUpTest, NoInitialsAtTheLoginScreenEndsBeforeAnyWindow) {
  try {
    Start("", {""});
    FAIL() << "the program went on without initials";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_EQ(terminal.DrawCount(), 0);
  // The console can still be read after the exception, because the fixture and not Start owns the
  // browser.
  auto lines = console->Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "             Quorvane User Login");
}

}  // namespace
