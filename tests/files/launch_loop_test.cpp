// The launch loop through the start-up sequence: the hand-over of a plain start to its
// wrapper, one run per initials, and the resume of a launch where the user left off.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/startup.h"
#include "core/browser.h"
#include "core/navigate.h"
#include "core/program_exit.h"
#include "files/browse.h"
#include "platform/console.h"
#include "platform/forms/keys.h"
#include "platform/loop_lock.h"
#include "tests/settings/settings_fixture.h"
#include "ui/main_window.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::StatusInChild;

// A page of 80 lines with three links.
std::string LongPage() {
  std::string page = "<HTML><HEAD><TITLE>Handbook</TITLE></HEAD><BODY>";
  for (int i = 1; i <= 80; ++i) page += "Line " + std::to_string(i) + "<BR>";
  page += "<A HREF=\"a.htm\">first</A> <A HREF=\"b.htm\">second</A> <A HREF=\"c.pdf\">third</A>";
  return page + "</BODY></HTML>";
}

struct LoopStart : ::testing::Test {
  LoopStart() {
    for (const char* folder : {"QV", "site", "site/docs"})
      fs::create_directories(dir.Path() / folder);
    dir.Write("site/index.htm", "<HTML><HEAD><TITLE>Intranet</TITLE></HEAD><BODY>Hi</BODY></HTML>");
    dir.Write("site/docs/handbook.htm", LongPage());
  }

  BrowserEnvironment Environment(const std::string& tail) const {
    BrowserEnvironment env;
    env.drives = dos::DriveTable::FromVariable("D=" + dir.Str());
    env.hostWorkingDirectory = (dir.Path() / "site").string();
    env.executablePath = (dir.Path() / "QV" / "quorvane").string();
    env.commandTail = tail;
    return env;
  }

  // Runs the start-up sequence, `answers` message boxes answered with Enter; the exit code
  // it ended with, -1 when it went on running.
  int Start(BrowserEnvironment env, int answers = 0) {
    b.reset();
    terminal = std::make_unique<RecordingTerminal>();
    for (int i = 0; i < answers; ++i) terminal->Char(13);
    b = std::make_unique<Browser>(std::move(env));
    b->console = std::make_unique<ScriptedConsole>();
    try {
      StartUp(*b, [this]() -> forms::Terminal& { return *terminal; });
    } catch (const ProgramExit& exit) {
      return exit.code;
    }
    return -1;
  }

  // A round of the loop, as the wrapper starts it.
  BrowserEnvironment Wrapped(const std::string& argument) const {
    BrowserEnvironment env = Environment("\xAF/u=abc " + argument);
    env.wrapped = true;
    env.loopDir = (dir.Path() / "QV" / "TEMP").string();
    return env;
  }

  fs::path Temp(const std::string& name) const { return dir.Path() / "QV" / "TEMP" / name; }

  testing_support::TempDir dir;
  std::unique_ptr<RecordingTerminal> terminal;
  std::unique_ptr<Browser> b;
};

// The plain start writes the wrapper and replaces itself by the command processor running
// it with the absolute start argument, handing on the loop's lock.
TEST_F(LoopStart, APlainStartHandsOverToItsWrapper) {
  const auto log = dir.Path() / "handed-over";
  const auto shell =
      dir.Write("shell", "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + log.string() +
                             "'\nfor f in /proc/$$/fd/*; do readlink \"$f\"; done >> '" +
                             log.string() + "'\nexit 42\n");
  chmod(shell.c_str(), 0755);
  BrowserEnvironment env = Environment("/u=abc docs/handbook.htm");
  env.comspec = shell.string();
  EXPECT_EQ(StatusInChild([&] { return Start(env); }), 42);
  const std::string wrapper = Temp("QV0ABC.BAT").string();
  const std::string handed = ReadFileBytes(log);
  const std::string arguments =
      wrapper + std::string(1, '\0') + "D:\\site\\DOCS/HANDBOOK.HTM" + std::string(1, '\0');
  EXPECT_EQ(handed.substr(0, arguments.size()), arguments);
  // The shell holds the loop's lock: one of its descriptors is the lock file.
  EXPECT_NE(handed.find(Temp("QV0ABC.LCK").string() + "\n"), std::string::npos) << handed;
  struct stat info {};
  ASSERT_EQ(stat(wrapper.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  const std::string script = ReadFileBytes(wrapper);
  EXPECT_NE(script.find("\n'" + (dir.Path() / "QV" / "quorvane").string() +
                        "' '\xC2\xBB/u=ABC' \"$1\"\n"),
            std::string::npos)
      << script;
  EXPECT_NE(script.find("exec '" + shell.string() + "' \"$0\" '['\n"), std::string::npos);
}

TEST_F(LoopStart, AFailedHandOverSaysSoAndGoesOnWithoutTheLoop) {
  const auto broken = dir.Write("broken-shell", "");
  chmod(broken.c_str(), 0755);
  BrowserEnvironment env = Environment("/u=abc docs/handbook.htm");
  env.comspec = broken.string();
  terminal = std::make_unique<RecordingTerminal>();
  terminal->Char(13);
  b = std::make_unique<Browser>(std::move(env));
  b->console = std::make_unique<ScriptedConsole>();
  StartUp(*b, [this]() -> forms::Terminal& { return *terminal; });
  EXPECT_TRUE(terminal->Saw("Quorvane cannot hand over to " + broken.string()));
  EXPECT_TRUE(terminal->Saw("goes on without its launch loop"));
  EXPECT_EQ(b->storage.launchMode, -99);
  EXPECT_EQ(b->page.pageTitle, "Handbook");
}

TEST_F(LoopStart, ASecondRunWithTheSameInitialsIsRefused) {
  fs::create_directories(dir.Path() / "QV" / "TEMP");
  std::unique_ptr<host::LoopLock> held;
  dos::Error error;
  ASSERT_EQ(host::LoopLock::Take(Temp("QV0ABC.LCK").string(), -1, held, error),
            host::LoopLock::Result::kTaken);
  BrowserEnvironment env = Environment("/u=abc");
  env.developmentEnvironment = true;
  EXPECT_EQ(Start(env, 1), 1);
  EXPECT_TRUE(terminal->Saw("Quorvane is already running with the initials ABC"));
  // Other initials are another user's loop.
  env.commandTail = "/u=xyz";
  EXPECT_EQ(Start(env), -1);
}

// A round launches from a page scrolled down with a link selected; the next round shows
// the same page at the same top line with the same link selected.
TEST_F(LoopStart, TheNextRoundShowsThePageWhereTheUserLeftIt) {
  ASSERT_EQ(Start(Wrapped("docs\\handbook.htm")), -1);
  ASSERT_EQ(b->storage.launchMode, -1);
  HistoryState& h = b->history;
  h.historyTop[1] = 30;
  h.historyLink[1] = 2;
  const std::string pageFile = b->page.pageFile;
  const LaunchRequest launch{"/bin/true", b->history.historyFile[1], 1};
  RegisterApplication(b->settings, "Nothing", "/bin/true", ".PDF");
  try {
    LaunchApplication(*b, launch);
    FAIL() << "the launch returned";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 105);
  }
  ASSERT_TRUE(fs::exists(Temp("qv$ABC.POS")));

  ASSERT_EQ(Start(Wrapped("[")), -1);
  EXPECT_EQ(b->storage.launchMode, -1);
  EXPECT_EQ(b->page.pageFile, pageFile);
  EXPECT_EQ(b->page.topLine, 30);
  EXPECT_EQ(b->page.leftColumn, 1);
  EXPECT_EQ(b->history.historyLink[1], 2);
  EXPECT_EQ(b->frmDUZMain->vscHTML.Value(), 30);
  EXPECT_EQ(b->dos.CurrentDirectory(), "D:\\site\\docs");
  EXPECT_FALSE(fs::exists(Temp("qv$ABC.POS")));
  b->forms->Refresh();
  EXPECT_EQ(terminal->RowText(1).substr(0, 7), "Line 30");
}

// A page file that has gone by the time the next round starts (a cleaner removed it) is
// built again from its entry, and shown where the user left it.
TEST_F(LoopStart, AMissingPageFileIsRebuiltOnResume) {
  ASSERT_EQ(Start(Wrapped("docs\\handbook.htm")), -1);
  b->history.historyTop[1] = 30;
  RegisterApplication(b->settings, "Nothing", "/bin/true", ".PDF");
  const std::string pageFile = b->page.pageFile;
  EXPECT_THROW(LaunchApplication(*b, {"/bin/true", b->history.historyFile[1], 1}), ProgramExit);
  fs::remove(Temp("qv$ABC.1"));
  ASSERT_EQ(Start(Wrapped("[")), -1);
  EXPECT_TRUE(fs::exists(Temp("qv$ABC.1")));
  EXPECT_EQ(b->page.pageFile, pageFile);
  EXPECT_EQ(b->page.pageTitle, "Handbook");
  EXPECT_EQ(b->page.topLine, 30);
  EXPECT_EQ(b->history.historyCount, 1);
  EXPECT_EQ(b->tempPages.tempPageCount, 1);
}

// Navigation hands a file of another program to it: under the wrapper the program ends
// with 105; without the loop the user is told and the file is shown; a cancelled choice or
// a declined program leaves the page as it was.
TEST_F(LoopStart, NavigationHandsFilesToTheirApplications) {
  dir.Write("site/docs/report.wp5", "plain words of a report\r\n");
  const auto script = dir.Write("site/docs/run.sh", "#!/bin/sh\ntouch RAN\n");
  chmod(script.c_str(), 0755);
  struct Case {
    bool wrapped;
    std::string target;
    int key;
    int exitCode;
    const char* shownTitle;
  } cases[] = {
      {true, "report.wp5", forms::kAsciiEnter, 105, nullptr},
      {false, "report.wp5", forms::kAsciiEnter, -1, "D:\\site\\docs\\report.wp5"},
      {true, "report.wp5", forms::kAsciiEscape, -1, "Handbook"},
      {true, "run.sh", forms::kAsciiEnter, -1, "Handbook"},
  };
  for (const Case& c : cases) {
    BrowserEnvironment env = Wrapped("docs\\handbook.htm");
    if (!c.wrapped) env.developmentEnvironment = true;
    ASSERT_EQ(Start(env), -1);
    RegisterApplication(b->settings, "Writer", "/opt/wp/wp", ".WP5");
    terminal->Char(c.key);
    if (!c.wrapped) terminal->Char(forms::kAsciiEnter);  // the message that there is no loop
    std::string target = c.target;
    int code = -1;
    try {
      NavigateTo(*b, target);
    } catch (const ProgramExit& exit) {
      code = exit.code;
    }
    EXPECT_EQ(code, c.exitCode) << c.target;
    EXPECT_EQ(terminal->PendingEvents(), 0) << c.target;
    if (code == 105) {
      EXPECT_NE(ReadFileBytes(Temp("qv$ABC.bat"))
                    .find("/opt/wp/wp '" + (dir.Path() / "site/docs/report.wp5").string()),
                std::string::npos);
      EXPECT_NE(ReadFileBytes(Temp("qv$ABC.POS")).find("MAXCALL= 1 \r\nCALL1=D:\\site\\DOCS\\"),
                std::string::npos)
          << ReadFileBytes(Temp("qv$ABC.POS"));
      fs::remove(Temp("qv$ABC.POS"));
      fs::remove(Temp("qv$ABC.bat"));
      continue;
    }
    EXPECT_FALSE(fs::exists(Temp("qv$ABC.bat"))) << c.target;
    EXPECT_EQ(b->page.pageTitle, c.shownTitle) << c.target;
    EXPECT_FALSE(fs::exists(dir.Path() / "site/docs/RAN"));
  }
}

// "[" without a position file (started so by hand) or with a damaged one: the user is told,
// and the first page is chosen as at any start.
// A launch before any page was shown (the first page could not be shown, or was itself a
// file of an application): the next round has nothing to restore and nothing went wrong,
// so the page area is empty again, without a message and without asking for a page.
TEST_F(LoopStart, ALaunchWithoutAPageComesBackToAnEmptyPageArea) {
  dir.Write("site/empty.htm", "");
  dir.Write("site/report.pdf", "a report\r\n");
  for (const char* first : {"empty.htm", "report.pdf"}) {
    std::error_code ignored;
    fs::remove_all(dir.Path() / "QV" / "TEMP", ignored);
    const auto config = dir.Write("QV/TEMP/qv-ABC.cfg",
                                  "APPTITLE1=Reader\r\nAPPNAME1=/bin/true\r\nAPPEXT1=.PDF\r\n");
    chmod(config.c_str(), 0600);
    // Enter answers the empty page's message, or chooses the reader the list preselects.
    int code = Start(Wrapped(first), 1);
    // The report is handed to its reader at once; after the empty page it is opened later.
    ASSERT_EQ(code == 105, std::string(first) == "report.pdf") << first;
    if (code == -1) {
      ASSERT_EQ(b->history.historyCount, 0) << first;
      try {
        LaunchApplication(*b, {"/bin/true", "D:\\site\\report.pdf", 1});
      } catch (const ProgramExit& exit) {
        code = exit.code;
      }
    }
    ASSERT_EQ(code, 105) << first;
    ASSERT_EQ(Start(Wrapped("[")), -1) << first;
    EXPECT_FALSE(terminal->Saw("could not be restored")) << first;
    EXPECT_FALSE(terminal->Saw("Open File")) << first;
    EXPECT_EQ(b->history.historyCount, 0) << first;
    EXPECT_TRUE(b->page.pageFile.empty()) << first;
    EXPECT_FALSE(b->frmDUZMain->mnu1Back->enabled) << first;
    EXPECT_FALSE(fs::exists(Temp("qv$ABC.POS"))) << first;
  }
}

TEST_F(LoopStart, AResumeWithoutItsStateStartsAfresh) {
  for (const char* position : {"", "CURPPF=D:\\QV\\TEMP\\qv$ABC.1\r\nCURCALL= 1 \r\n"}) {
    fs::create_directories(dir.Path() / "QV" / "TEMP");
    if (*position) dir.Write("QV/TEMP/qv$ABC.POS", position);
    terminal = std::make_unique<RecordingTerminal>();
    terminal->Char(13);
    b = std::make_unique<Browser>(Wrapped("["));
    b->console = std::make_unique<ScriptedConsole>();
    StartUp(*b, [this]() -> forms::Terminal& { return *terminal; });
    EXPECT_TRUE(terminal->Saw("The previous session could not be restored")) << position;
    EXPECT_EQ(b->page.pageTitle, "Intranet");
    EXPECT_EQ(b->history.historyCount, 1);
    EXPECT_FALSE(fs::exists(Temp("qv$ABC.POS")));
  }
}

}  // namespace
