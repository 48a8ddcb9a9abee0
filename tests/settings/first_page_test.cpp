/*
 * Checks how the first page is chosen: a usable start argument wins, then the configured start
 * file, then a default page in the current directory, and at last the Open dialog. ChooseFirstPage
 * changes the string it is given, so the tests compare that string after the call. A start
 * argument or start file that cannot serve costs one message, whose key press must be queued
 * beforehand. The last test reaches the same choice through LoadUserConfig.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "settings/config_text.h"
#include "settings/qvstart.h"
#include "tests/settings/settings_fixture.h"

namespace {

namespace fs = std::filesystem;

// Choose takes its argument by value and returns the changed copy, which lets a test pass a
// literal and compare the result in one expression.
struct FirstPage : SettingsBrowser {
  FirstPage() { WithForms(); }
  std::string Choose(std::string startArg) {
    ChooseFirstPage(*b, startArg);
    return startArg;
  }
  std::string Here(const std::string& name) { return Dos() + "\\" + name; }
};

// All three candidates exist, so this fixes their order. The argument comes back as typed,
// although the file on disk is in lower case.
TEST(ChooseFirstPage, AnExistingStartArgumentStays) {
  FirstPage t;
  t.dir.Write("page.htm", "x");
  t.dir.Write("home.htm", "x");
  t.b->settings.startFile = t.Here("home.htm");
  EXPECT_EQ(t.Choose("PAGE.HTM"), "PAGE.HTM");
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

// A directory counts as present when it holds a default page, here index.htm, with or without a
// trailing backslash. An anchor is left out of the existence check but stays in the returned
// target.
TEST(ChooseFirstPage, TargetsThatNavigationShowsStay) {
  FirstPage t;
  t.dir.Write("home.htm", "x");
  t.dir.Write("site/index.htm", "x");
  t.dir.Write("report.htm", "x");
  for (const std::string& target : {std::string("SITE"), t.Here("SITE\\"),
                                    std::string("REPORT.HTM#SECTION2"), std::string("SITE#TOP")}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(t.Choose(target), target);
  }
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

TEST(ChooseFirstPage, AMissingStartArgumentFallsToTheStartFile) {
  FirstPage t;
  t.dir.Write("start.htm", "x");
  t.b->settings.startFile = t.Here("start.htm");
  t.Answer();
  EXPECT_EQ(t.Choose("MISSING.HTM"), t.Here("start.htm"));
  EXPECT_TRUE(t.terminal.Saw("MISSING.HTM does not exist"));
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

TEST(ChooseFirstPage, MessagesForStartArgumentsAndStartFilesThatCannotServe) {
  struct Case {
    std::string startArg;
    std::string startFile;
    std::vector<std::string> messages;
  };
  // A missing drive or a wildcard gives "not a valid file", a well-formed name without a file
  // gives "does not exist". When both candidates fail, as with A.HTM and B.HTM, two messages come
  // and two answers are queued.
  const Case cases[] = {
      {"Q:\\X.HTM", "", {"Q:\\X.HTM is not a valid file"}},
      {"*.HTM", "", {"*.HTM is not a valid file"}},
      {"", "C:\\NOWHERE\\GONE.HTM", {"C:\\NOWHERE\\GONE.HTM file does not exist."}},
      {"", "Q:\\GONE.HTM", {"Q:\\GONE.HTM is not a valid file."}},
      {"A.HTM", "B.HTM", {"A.HTM does not exist", "B.HTM file does not exist."}},
      {"SUB", "", {"SUB does not exist"}},  // a directory without a default page
      {"GONE.HTM#PART", "", {"GONE.HTM#PART does not exist"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startArg + " / " + c.startFile);
    FirstPage t;
    t.dir.Write("Home.htm", "x");
    fs::create_directory(t.dir.Path() / "sub");
    t.b->settings.startFile = c.startFile;
    t.Answer(static_cast<int>(c.messages.size()));
    EXPECT_EQ(t.Choose(c.startArg), t.Here("home.htm"));
    for (const std::string& message : c.messages) EXPECT_TRUE(t.terminal.Saw(message)) << message;
    EXPECT_EQ(t.terminal.PendingEvents(), 0);
  }
}

TEST(ChooseFirstPage, DefaultPagesOfTheCurrentDirectory) {
  struct Case {
    std::vector<std::string> files;
    std::string chosen;
  };
  // home.htm goes before index.htm. The result has the program's own spelling, not the one on
  // disk: INDEX.HTM comes back as Index.htm.
  const Case cases[] = {
      {{"HOME.HTM"}, "home.htm"},      {{"index.htm", "home.htm"}, "home.htm"},
      {{"INDEX.HTM"}, "Index.htm"},    {{"Index~1.htm", "other.htm"}, "Index~1.htm"},
      {{"index.html"}, "Index~1.htm"},  // found through its short name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.front());
    FirstPage t;
    for (const std::string& file : c.files) t.dir.Write(file, "x");
    EXPECT_EQ(t.Choose(""), t.Here(c.chosen));
  }
}

// The root already ends in a backslash, unlike a deeper directory, so adding another before the
// name would give two.
TEST(ChooseFirstPage, AtADriveRootTheNameIsJoinedWithOneBackslash) {
  testing_support::TempDir root;
  BrowserEnvironment environment;
  environment.drives = dos::DriveTable::FromVariable("E=" + root.Str());
  SettingsBrowser t(environment);
  t.WithForms();
  root.Write("index.htm", "x");
  ASSERT_EQ(t.b->dos.ChangeDrive('E'), dos::Error::None);
  std::string startArg;
  ChooseFirstPage(*t.b, startArg);
  EXPECT_EQ(startArg, "E:\\Index.htm");
}

TEST(ChooseFirstPage, WithNothingElseTheUserPicksAPageInTheOpenDialog) {
  FirstPage t;
  t.dir.Write("pages/report.htm", "x");
  // The first entry is a pattern that moves the dialog into pages; the second picks the file
  // there. The results are compared in upper case, so the spelling of the path does not matter.
  t.terminal.Type("pages\\*.htm\n");
  t.terminal.Type("report.htm\n");
  EXPECT_EQ(UpperAscii(t.Choose("")), UpperAscii(t.Dos("pages") + "\\report.htm"));
  EXPECT_TRUE(t.terminal.Saw("Open File"));
  EXPECT_TRUE(t.terminal.Saw("*.HTM"));
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

TEST(ChooseFirstPage, ACancelledOpenDialogEndsTheProgram) {
  FirstPage t;
  // 27 is Escape. Cancelling leaves no page to show, so the program ends through ProgramExit with
  // code 0 and the usual closing banner, whose text is the third line.
  t.terminal.Char(27);
  try {
    t.Choose("");
    FAIL() << "ChooseFirstPage returned";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_EQ(t.console->Lines().at(2), "                           Quorvane 1.4 Browser");
}

// The user's file name is built from the initials, giving qv-AB.cfg in the configuration
// directory. Its STARTFILE must be read before the page is chosen, or home.htm would win.
TEST(LoadUserConfig, TheConfiguredStartFileBecomesTheFirstPage) {
  FirstPage t;
  t.b->storage.configDir = t.Dos();
  t.b->storage.programDir = t.Dos();
  t.b->storage.userInitials = "AB";
  t.dir.Write("qv-AB.cfg", "STARTFILE=" + t.Here("start.htm") + "\r\n");
  t.dir.Write("start.htm", "x");
  t.dir.Write("home.htm", "x");
  std::string startArg;
  LoadUserConfig(*t.b, startArg);
  EXPECT_EQ(startArg, t.Here("start.htm"));
}

}  // namespace
