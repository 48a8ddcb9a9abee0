// The scripts of the launch loop: quoting, the launch script's command line, the wrapper's
// exact lines, and the wrapper run by the real shell through rounds of the loop.

#include "files/loop_scripts.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "files/loop_files.h"
#include "files/shell_text.h"
#include "platform/cp437.h"
#include "tests/files/launch_fixture.h"

namespace {

using testing_support::ReadFileBytes;
using testing_support::StatusInChild;
using testing_support::TempDir;

// Runs `sh script arguments...` in a process group of its own (a Ctrl+C sent to the group
// reaches the shell and its children, not the tests), reading nothing, its output in the
// file `output`, optionally with descriptor 3 open on `lockFile`; returns its exit status.
int RunShell(const std::string& script, const std::vector<std::string>& arguments,
             const std::string& lockFile = "", const std::string& output = "/dev/null") {
  return StatusInChild([&] {
    setpgid(0, 0);
    const int nothing = open("/dev/null", O_RDONLY);
    const int shown = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(nothing, STDIN_FILENO);
    dup2(shown, STDOUT_FILENO);
    dup2(shown, STDERR_FILENO);
    if (!lockFile.empty()) {
      const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
      if (fd != 3) dup2(fd, 3);
    }
    std::vector<const char*> argv = {"sh", script.c_str()};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    execv("/bin/sh", const_cast<char* const*>(argv.data()));
    return 127;
  });
}

// The arguments a recorder program was given, one per NUL-terminated record.
std::vector<std::string> Records(const std::filesystem::path& log) {
  std::vector<std::string> records;
  const std::string bytes = ReadFileBytes(log);
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
    records.push_back(bytes.substr(start, end - start));
  return records;
}

// A program that writes each of its arguments to `log`, NUL-terminated.
std::filesystem::path Recorder(const TempDir& dir, const std::string& name,
                               const std::filesystem::path& log) {
  const auto path =
      dir.Write(name, "#!/bin/sh\nprintf '%s\\0' \"$@\" >> " + ShellQuoted(log.string()) + "\n");
  chmod(path.c_str(), 0755);
  return path;
}

TEST(ShellText, ValuesAreQuotedWhole) {
  struct Case {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"plain", "'plain'"},
      {"", "''"},
      {"it's", "'it'\\''s'"},
      {"$(rm -rf ~) `id` ;|&<>\"", "'$(rm -rf ~) `id` ;|&<>\"'"},
      {"line\nbreak", "'line\nbreak'"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShellQuoted(c.text), c.quoted) << c.text;
}

TEST(ShellText, RegisteredCommandsGetTheirVariablesAndKeepEveryOtherPercent) {
  struct Case {
    std::string command;
    std::string shell;
  } cases[] = {
      {"X:\\WP51\\WP.EXE /u=%USER%", "X:\\WP51\\WP.EXE /u=\"${USER}\""},
      {"/opt/app %HOME%/x %_TMP9%", "/opt/app \"${HOME}\"/x \"${_TMP9}\""},
      {"print 50% off", "print 50% off"},
      {"%1% %A B% %%USER%", "%1% %A B% %\"${USER}\""},
      {"trailing %USER", "trailing %USER"},
      {std::string("nul\0byte", 8), "nulbyte"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShellCommand(c.command), c.shell) << c.command;
  EXPECT_EQ(ParameterWords("  /FAST  /LEVEL=3 "), (std::vector<std::string>{"/FAST", "/LEVEL=3"}));
  EXPECT_EQ(ParameterWords(""), std::vector<std::string>{});
}

TEST(LoopFiles, TheInitialsAreUpperCasedInEveryName) {
  EXPECT_EQ(WrapperFileName("smi"), "QV0SMI.BAT");
  EXPECT_EQ(LaunchFileName("smi"), "qv$SMI.bat");
  EXPECT_EQ(PositionFileName("Smi"), "qv$SMI.POS");
  EXPECT_EQ(LockFileName("ABC"), "QV0ABC.LCK");
  EXPECT_EQ(LaunchFileName(std::string("\x82") + "a"), "qv$" + cp437::ToUtf8("\x82") + "A.bat");
}

TEST(LaunchCommandLine, QuotesThePathsAndTheParameterWords) {
  LaunchBrowser t;
  const std::string site = t.Host("site");
  struct Case {
    std::string command;
    std::string parameters;
    int application;
    std::string line;
  } cases[] = {
      {"/opt/wp/wp /u=%USER%", t.SiteFile("LETTER.WP5"), 1,
       "/opt/wp/wp /u=\"${USER}\" '" + site + "/LETTER.WP5'"},
      {t.SiteFile("GAME.EXE"), "/FAST", 0, "'" + site + "/GAME.EXE' '/FAST'"},
      {t.SiteFile("SETUP.BAT"), "", 0, "'/bin/sh' '" + site + "/SETUP.BAT' "},
      {"X:\\TOOLS\\RUN.BAT", t.SiteFile("a.doc"), 1,
       "'/bin/sh' X:\\TOOLS\\RUN.BAT '" + site + "/a.doc'"},
  };
  for (const Case& c : cases) {
    LaunchRequest launch{c.command, c.parameters, c.application};
    std::string line;
    ASSERT_TRUE(LaunchCommandLine(*t.b, launch, line)) << c.command;
    EXPECT_EQ(line, c.line);
  }
  EXPECT_EQ(LaunchScriptText("true 'x'"), "#!/bin/sh\ntrue 'x'\n");
}

// Hostile names and parameters reach the application as they are, one argument each, and
// nothing in them is run.
TEST(LaunchCommandLine, HostileNamesAndParametersRunNothing) {
  LaunchBrowser t;
  const auto log = t.dir.Path() / "args";
  const auto recorder = Recorder(t.dir, "recorder", log);
  const std::string hostile = "it's $(touch PWNED) `touch PWNED`; a|b&c<d>e \"q\"\nx » é.dat";
  t.dir.Write("site/" + hostile, "data");
  const std::string document = *t.b->dos.DosPath(t.Host("site/" + hostile));
  const std::string parameters = cp437::FromUtf8("/A $(touch PWNED) 'q' \"d\";|&<> »é");
  struct Case {
    LaunchRequest launch;
    std::vector<std::string> arguments;
  } cases[] = {
      {{recorder.string() + " --view", document, 1}, {"--view", t.Host("site/" + hostile)}},
      {{*t.b->dos.DosPath(recorder.string()), parameters, 0},
       {"/A", "$(touch", "PWNED)", "'q'", "\"d\";|&<>", "»é"}},
  };
  for (const Case& c : cases) {
    std::string line;
    ASSERT_TRUE(LaunchCommandLine(*t.b, c.launch, line));
    const auto script = t.dir.Write("launch.sh", LaunchScriptText(line));
    std::filesystem::remove(log);
    EXPECT_EQ(RunShell(script.string(), {}), 0) << line;
    EXPECT_EQ(Records(log), c.arguments) << line;
  }
  EXPECT_FALSE(std::filesystem::exists(t.dir.Path() / "PWNED"));
  EXPECT_FALSE(std::filesystem::exists(t.Host("site/PWNED")));
}

WrapperPlaces SamplePlaces() {
  WrapperPlaces p;
  p.programDrive = "/";
  p.programDir = "/opt/qv";
  p.program = "/opt/qv/quorvane";
  p.startDrive = "/srv/docs";
  p.startDir = "/srv/docs/it's work";
  p.loopDir = "/opt/qv/TEMP";
  p.commandProcessor = "/bin/sh";
  p.initials = "abc";
  p.lockDescriptor = 4;
  return p;
}

TEST(WrapperLines, HoldTheLoopLineByLine) {
  EXPECT_EQ(WrapperLines(SamplePlaces()),
            (std::vector<std::string>{
                "export QUORVANE_WRAPPED=1 QUORVANE_LOOP_DIR='/opt/qv/TEMP' QUORVANE_LOCK_FD=4",
                "cd '/'",
                "cd '/opt/qv'",
                "clear",
                "'/opt/qv/quorvane' '»/u=abc' \"$1\"",
                "status=$?",
                "if [ \"$status\" -eq 105 ]; then",
                "",
                "# LaunchBat",
                "trap : INT; script='/opt/qv/TEMP/qv$ABC.bat'; if [ -f \"$script\" ] && [ ! -h "
                "\"$script\" ] && [ -O \"$script\" ]; then (unset QUORVANE_WRAPPED "
                "QUORVANE_LOOP_DIR QUORVANE_LOCK_FD QUORVANE_START_DIR; exec '/bin/sh' \"$script\") 4>&-; else echo "
                "\"$script is not there or not yours: nothing was run.\"; false; fi; "
                "launched=$?; trap - INT; if [ \"$launched\" -ne 0 ] && [ \"$launched\" -ne 130 "
                "]; then printf 'The application ended with status %s. Press Enter to return to "
                "Quorvane. ' \"$launched\"; read -r answer; fi",
                "clear",
                "echo 'Returning to Quorvane'",
                "cd '/'",
                "cd '/opt/qv'",
                "exec '/bin/sh' \"$0\" '['",
                "fi",
                "# End",
                "cd '/srv/docs'",
                "cd '/srv/docs/it'\\''s work'",
                "exit \"$status\"",
            }));
}

// The wrapper run by the shell through two rounds of a stand-in for the browser: the first
// round (started with the start argument) asks for a launch, the application runs, the
// second round (started with "[") ends with its own exit status, which the wrapper keeps.
struct WrapperRun : ::testing::Test {
  WrapperRun() {
    for (const char* folder : {"QV", "TEMP", "start"})
      std::filesystem::create_directory(dir.Path() / folder);
    places = SamplePlaces();
    places.programDrive = dir.Str();
    places.programDir = (dir.Path() / "QV").string();
    places.startDrive = dir.Str();
    places.startDir = (dir.Path() / "start").string();
    places.loopDir = (dir.Path() / "TEMP").string();
    places.program = (dir.Path() / "QV" / "browser").string();
    places.initials = "ABC";
    places.lockDescriptor = 3;
    script = (dir.Path() / "TEMP" / "QV0ABC.BAT").string();
    launch = (dir.Path() / "TEMP" / "qv$ABC.bat").string();
    log = dir.Path() / "log";
  }

  // The stand-in browser: records its arguments, whether it was given the loop's variables
  // and lock, and its directory; the first round writes `application` as the launch script
  // and asks for it.
  void WriteBrowser(const std::string& application, int lastCode = 0) {
    const std::string recordLog = " >> " + ShellQuoted(log.string());
    std::string text = "#!/bin/sh\nprintf 'browser %s %s\\0' \"$1\" \"$2\"" + recordLog + "\n";
    text +=
        "printf 'vars %s %s %s\\0' \"$QUORVANE_WRAPPED\" \"$QUORVANE_LOOP_DIR\" "
        "\"$QUORVANE_LOCK_FD\"" +
        recordLog + "\n";
    text += "{ : >&3; } 2>/dev/null && printf 'lock\\0'" + recordLog + "\n";
    text += "printf 'pwd %s\\0' \"$(pwd)\"" + recordLog + "\n";
    text += "if [ \"$2\" = '[' ]; then exit " + std::to_string(lastCode) + "; fi\n";
    if (!application.empty())
      text += "printf '%s\\n' " + ShellQuoted(application) + " > " + ShellQuoted(launch) + "\n";
    text += "exit 105\n";
    const auto path = dir.Write("QV/browser", text);
    chmod(path.c_str(), 0755);
    dir.Write("TEMP/QV0ABC.BAT", ScriptText(WrapperLines(places)));
  }

  // Runs the wrapper; what it showed is in `shown`.
  int Run() {
    const int status =
        RunShell(script, {"D:\\START\\PAGE.HTM"}, (dir.Path() / "TEMP/QV0ABC.LCK").string(),
                 (dir.Path() / "shown").string());
    shown = ReadFileBytes(dir.Path() / "shown");
    return status;
  }

  TempDir dir;
  WrapperPlaces places;
  std::string script, launch, shown;
  std::filesystem::path log;
};

TEST_F(WrapperRun, RunsTheApplicationBetweenTwoRoundsAndEndsWithTheLastStatus) {
  const std::string application =
      "printf 'application %s %s %s %s\\0' \"$QUORVANE_WRAPPED\" \"$QUORVANE_LOOP_DIR\" "
      "\"$QUORVANE_LOCK_FD\" \"$QUORVANE_START_DIR\" >> " +
      ShellQuoted(log.string()) +
      "; { : >&3; } 2>/dev/null && "
      "printf 'application has the lock\\0' >> " +
      ShellQuoted(log.string()) + "; exit 9";
  WriteBrowser(application, 3);
  // The plain start passes the user's directory to the wrapper's rounds, never further.
  setenv("QUORVANE_START_DIR", "/home/user/work", 1);
  EXPECT_EQ(Run(), 3);
  unsetenv("QUORVANE_START_DIR");
  const std::string vars = "vars 1 " + places.loopDir + " 3";
  const std::string pwd = "pwd " + places.programDir;
  EXPECT_EQ(Records(log),
            (std::vector<std::string>{"browser »/u=ABC D:\\START\\PAGE.HTM", vars, "lock", pwd,
                                      "application    ", "browser »/u=ABC [", vars, "lock", pwd}));
}

// The shell's message stays on the screen until the user has read it (here stdin ends at
// once), then the browser comes back.
TEST_F(WrapperRun, AMissingApplicationOrScriptStillBringsTheBrowserBack) {
  struct Case {
    std::string application;
    std::string message;
  } cases[] = {
      {"/no/such/application 'x'", "/no/such/application: not found"},
      {"", "qv$ABC.bat is not there or not yours: nothing was run."},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(log);
    std::filesystem::remove(launch);
    WriteBrowser(c.application);
    EXPECT_EQ(Run(), 0) << c.application;
    const std::vector<std::string> records = Records(log);
    ASSERT_EQ(records.size(), 8u) << c.application;
    EXPECT_EQ(records[4], "browser »/u=ABC [");
    const std::size_t message = shown.find(c.message);
    const std::size_t pause = shown.find("Press Enter to return to Quorvane.");
    EXPECT_NE(message, std::string::npos) << shown;
    EXPECT_NE(pause, std::string::npos) << shown;
    EXPECT_LT(message, pause);
    EXPECT_LT(pause, shown.find("Returning to Quorvane\n"));
  }
}

TEST_F(WrapperRun, AScriptThatIsNotTheUsersOwnIsNotRun) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  WriteBrowser("touch " + ShellQuoted((dir.Path() / "RAN").string()));
  // The stand-in writes the script; the test then hands it to another user before the
  // wrapper gets to it.
  const auto browser = dir.Path() / "QV/browser";
  std::string text = ReadFileBytes(browser);
  text.replace(text.rfind("exit 105"), 8,
               "chown " + std::to_string(testing_support::kOtherUser) + " " + ShellQuoted(launch) +
                   "; exit 105");
  dir.Write("QV/browser", text);
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "RAN"));
}

// A Ctrl+C in the application reaches its whole process group; the application ends, the
// wrapper waiting for it goes on.
TEST_F(WrapperRun, ACtrlCInTheApplicationEndsOnlyTheApplication) {
  WriteBrowser("kill -INT 0; sleep 5; printf 'survived\\0' >> " + ShellQuoted(log.string()));
  EXPECT_EQ(Run(), 0);
  const std::vector<std::string> records = Records(log);
  ASSERT_EQ(records.size(), 8u);
  EXPECT_EQ(records[4], "browser »/u=ABC [");
  // The user stopped it: no question about how it ended.
  EXPECT_EQ(shown.find("Press Enter"), std::string::npos);
}

}  // namespace
