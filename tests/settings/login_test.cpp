/*
 * Checks where the user's initials come from: the /U= switch in the command tail first, then the
 * user variable, and at last the login screen. The same pass over the tail yields the start
 * argument and the launch mode. Each source drops characters that do not fit a file name and has
 * its own length limit, and a login that ends without initials leaves through ProgramExit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/qvstart.h"
#include "tests/settings/settings_fixture.h"

namespace {

const std::string kMarker(1, static_cast<char>(175));  // "»"

// Empty initials mean that the login must end the program; the other two expectations are not
// checked then.
struct TailCase {
  std::string tail;
  std::string initials;
  std::string startArg;
  int launchMode;
};

TEST(LoginUser, CommandTails) {
  // The switch may stand before or after the page, and of two page names the last one stays. A
  // leading marker sets the launch mode to -1. Unfit characters are dropped before the cut to
  // four: A.B.C.D.E gives ABCD, where cutting first would leave AB.
  const TailCase cases[] = {
      {"/u=jdoe report.htm", "JDOE", "REPORT.HTM", 0},
      {kMarker + "/U=ABC", "ABC", "", -1},
      {kMarker + " /U=ABC   page.htm  ", "ABC", "PAGE.HTM", -1},
      {"A.HTM B.HTM /U=XY", "XY", "B.HTM", 0},
      {"/U=ABCDEFG", "ABCD", "", 0},  // the switch allows four characters
      {"   /u=q   ", "Q", "", 0},
      {"/U=AB [", "AB", "[", 0},
      {"/U=ZZ C:\\WORK\\X.HTM", "ZZ", "C:\\WORK\\X.HTM", 0},
      {"/U=ZZ \"C:\\My Pages\\A B.htm\"", "ZZ", "C:\\MY PAGES\\A B.HTM", 0},
      // Characters that cannot be part of a file name never reach the initials: they would
      // turn the clean-up pattern into one that matches other users' files.
      {"/U=*", "", "", 0},
      {"/U=A?B*", "AB", "", 0},
      {"/U=..\\X", "X", "", 0},
      {"/U=A.B.C.D.E", "ABCD", "", 0},
  };
  for (const TailCase& c : cases) {
    SCOPED_TRACE(c.tail);
    BrowserEnvironment environment;
    environment.commandTail = c.tail;
    environment.userVariable = "";
    // The one scripted console answer is an empty line, so a tail without usable initials reaches
    // the login screen and ends there instead of waiting.
    SettingsBrowser t(environment, {""});
    if (c.initials.empty()) {
      EXPECT_THROW(LoginUser(*t.b), ProgramExit);
      continue;
    }
    LoginUser(*t.b);
    EXPECT_EQ(t.b->storage.userInitials, c.initials);
    EXPECT_EQ(t.b->storage.startArg, c.startArg);
    EXPECT_EQ(t.b->storage.launchMode, c.launchMode);
    // A cleared console would mean that the login screen was shown.
    EXPECT_FALSE(t.console->WasCleared());
  }
}

TEST(LoginUser, UserVariableGivesThreeCharactersInItsOwnCase) {
  // Filtering goes before the cut here too: a*b.c/d gives abc, while cutting to three first would
  // leave ab.
  const std::pair<std::string, std::string> cases[] = {
      {"smithers", "smi"}, {"Jo", "Jo"}, {"a*b.c/d", "abc"}};
  for (const auto& [user, initials] : cases) {
    SCOPED_TRACE(user);
    BrowserEnvironment environment;
    environment.commandTail = "page.htm";
    environment.userVariable = user;
    SettingsBrowser t(environment);
    LoginUser(*t.b);
    EXPECT_EQ(t.b->storage.userInitials, initials);
    EXPECT_EQ(t.b->storage.startArg, "PAGE.HTM");
  }
}

TEST(LoginUser, SwitchWinsOverUserVariable) {
  BrowserEnvironment environment;
  environment.commandTail = "/u=abcd";
  environment.userVariable = "smithers";
  SettingsBrowser t(environment);
  LoginUser(*t.b);
  EXPECT_EQ(t.b->storage.userInitials, "ABCD");
}

// The screen keeps the full typed text, jdoe, while the stored initials are cut to jdo.
TEST(LoginUser, LoginScreenAsksForInitials) {
  SettingsBrowser t({}, {"jdoe"});
  LoginUser(*t.b);
  EXPECT_EQ(t.b->storage.userInitials, "jdo");  // typed initials keep their case, cut to 3
  EXPECT_TRUE(t.console->WasCleared());
  const std::vector<std::string> expected = {
      "             Quorvane User Login",
      "",
      "Quorvane requires that users give their initials so that",
      "the user's preferred configuration can be preserved in a",
      "network environment.",
      "",
      "A user can avoid this screen by starting Quorvane with",
      "the command line switch /u=ABC (where 'ABC' is the user's",
      "initials), or by setting the environmental variable USER",
      "(with a DOS command line such as SET USER=ABC).",
      "",
      "Enter your three initials: jdoe",
  };
  EXPECT_EQ(t.console->Lines(), expected);
}

TEST(LoginUser, NoInitialsTypedEndsTheProgram) {
  // An empty line, blanks alone and no input at all must end alike.
  for (const std::vector<std::string>& typed :
       {std::vector<std::string>{""}, std::vector<std::string>{"   "},
        std::vector<std::string>{}}) {
    SettingsBrowser t({}, typed);
    try {
      LoginUser(*t.b);
      FAIL() << "LoginUser returned";
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.code, 0);
    }
    EXPECT_EQ(t.b->storage.userInitials, "");
  }
}

}  // namespace
