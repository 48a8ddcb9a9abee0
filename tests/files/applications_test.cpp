// Which files belong to other programs: the extension rules, the chooser's answers and the
// question before a program or script is started.

#include <gtest/gtest.h>

#include "files/browse.h"
#include "platform/forms/keys.h"
#include "tests/files/launch_fixture.h"

namespace {

TEST(ExtensionOf, IsTheLastComponentsTextAfterItsLastDot) {
  struct Case {
    const char* path;
    const char* cut;
    const char* whole;
  } cases[] = {
      {"C:\\DOCS\\LETTER.WP5", "WP5", "WP5"},
      {"C:\\DOCS\\index.html", "HTM", "HTML"},
      {"C:\\DOCS\\report.docx", "DOC", "DOCX"},
      {"C:\\DOCS\\notes.commit", "COM", "COMMIT"},
      {"C:\\DOCS\\x.battery", "BAT", "BATTERY"},
      {"C:\\DOCS\\archive.tar.gz", "GZ", "GZ"},
      {"C:\\DOCS\\REPORT", "", ""},
      {"C:\\V1.2\\REPORT", "", ""},
      {"D:/v1.2/report", "", ""},
      {"C:\\DOCS\\trailing.", "", ""},
      {"README.TXT", "TXT", "TXT"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtensionOf(c.path), c.cut) << c.path;
    EXPECT_EQ(ExtensionOf(c.path, false), c.whole) << c.path;
  }
}

// A substring match lets DO be served by .WP5 .DOC. The empty extension is a substring of
// anything, so a file without one is served by .PDF; the empty list has to be ruled out
// separately, or it would match as well.
TEST(ServesExtension, IsASubstringIgnoringCaseAndTheEmptyExtensionNeedsAList) {
  struct Case {
    const char* appExt;
    const char* ext;
    bool serves;
  } cases[] = {
      {".WP5 .DOC", "WP5", true},  {".WP5 .DOC", "DO", true}, {".wp5 .doc", "DOC", true},
      {".WP5 .DOC", "TXT", false}, {"", "DOC", false},        {"", "", false},
      {".PDF", "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ServesExtension(c.appExt, c.ext), c.serves) << c.appExt << " / " << c.ext;
}

// The chooser's answers: what ChooseApplication gives for a file, the registry and the keys
// the user presses (none when no window may appear).
TEST(ChooseApplication, AnswersByExtensionRegistryAndChoice) {
  using forms::Event;
  const Event enter = Event::Char(forms::kAsciiEnter);
  const Event esc = Event::Char(forms::kAsciiEscape);
  // Home moves from the preselected application to the top entry, which leaves the file to the
  // browser: the same LETTER.WP5 then gives 0 instead of -1.
  const Event top = Event::Key(forms::kKeyHome);
  struct App {
    const char* title;
    const char* command;
    const char* ext;
  };
  struct Case {
    const char* file;
    const char* bytes;
    // The execute bit makes deploy, a file without an extension, a program: Enter declines the
    // question and gives -99, where the list would have preselected Viewer and given -1.
    // INDEX.HTML carries the bit too and still gives 0 without a key.
    bool executable;
    std::vector<App> apps;
    std::vector<Event> keys;
    // -1 means that the request is filled in and can be launched, 0 that the browser shows the
    // file itself, and -99 that the user cancelled the list or declined the program.
    int result;
    int application;  // chosen, 0 for a program started itself
  } cases[] = {
      {"LETTER.WP5", "x", false, {{"Writer", "wp", ".WP5 .DOC"}}, {enter}, -1, 1},
      {"LETTER.WP5", "x", false, {{"Writer", "wp", ".WP5 .DOC"}}, {esc}, -99, 0},
      {"LETTER.WP5", "x", false, {{"Writer", "wp", ".WP5 .DOC"}}, {top, enter}, 0, 0},
      {"LETTER.DO", "x", false, {{"Pad", "pad", ".TXT"}, {"Writer", "wp", ".DOC"}}, {enter}, -1, 2},
      {"README.TXT", "x", false, {{"Writer", "wp", ".WP5 .DOC"}}, {}, 0, 0},
      {"README.TXT", "x", false, {{"Pad", "pad", ".txt"}}, {}, 0, 0},
      {"README.TXT",
       "x",
       false,
       {{"Writer", "wp", ".DOC"}, {"Pad", "pad", ".TXT"}},
       {enter},
       -1,
       2},
      {"REPORT", "x", false, {{"Plain", "p", ""}, {"Viewer", "v", ".PDF"}}, {enter}, -1, 2},
      {"INDEX.HTML", "x", true, {{"Browser", "b", ".HTML"}}, {}, 0, 0},
      {"notes.commit", "x", false, {{"Editor", "e", ".COMMIT"}}, {enter}, -1, 1},
      {"x.battery", "x", false, {}, {enter}, 0, 0},
      {"drawing.xyz", "x", false, {}, {enter}, 0, 0},
      {"GAME.EXE", "x", false, {}, {enter}, -99, 0},
      {"GAME.EXE", "x", false, {}, {Event::Char('y')}, -1, 0},
      {"setup.bat", "x", false, {}, {Event::Char('n')}, -99, 0},
      {"deploy", "x", true, {{"Viewer", "v", ".PDF"}}, {enter}, -99, 0},
      {"tool.py", "#!/usr/bin/python3\n", false, {}, {Event::Char('y')}, -1, 0},
  };
  for (const Case& c : cases) {
    // Each case gets its own browser, so applications registered and keys queued for one case
    // cannot reach the next.
    LaunchBrowser t;
    for (const App& app : c.apps) t.Register(app.title, app.command, app.ext);
    // The keys are queued before the call because the windows read them while ChooseApplication is
    // still running.
    for (const Event& key : c.keys) t.terminal.Push(key);
    const std::string path = t.SiteFile(c.file, c.bytes, c.executable);
    LaunchRequest launch;
    EXPECT_EQ(ChooseApplication(*t.b, path, launch), c.result) << c.file;
    // A key left over would mean that an expected window never came up, even where the result
    // happens to be right.
    EXPECT_EQ(t.terminal.PendingEvents(), 0) << c.file;
    if (c.result != -1) continue;
    EXPECT_EQ(launch.application, c.application) << c.file;
    if (c.application > 0) {
      // Application numbers count from 1 and the vector from 0: for README.TXT with Writer and
      // Pad, application 2 is apps[1], so the command must be pad.
      EXPECT_EQ(launch.command, c.apps[c.application - 1].command) << c.file;
      EXPECT_EQ(launch.parameters, path) << c.file;
    } else {
      EXPECT_EQ(launch.command, path) << c.file;
    }
  }
}

TEST(ChooseApplication, TheQuestionBeforeAProgramShowsItsWholeCommandLine) {
  LaunchBrowser t;
  const std::string path = t.SiteFile("GAME.EXE");
  t.terminal.Char('y');
  LaunchRequest launch;
  // The parameters go in with the request. For a program started itself they must come back
  // unchanged and appear in the question, so that the user agrees to the arguments as well as to
  // the file.
  launch.parameters = "/FAST /LEVEL=3";
  ASSERT_EQ(ChooseApplication(*t.b, path, launch), -1);
  EXPECT_TRUE(t.terminal.Saw("This link starts a program:"));
  EXPECT_TRUE(t.terminal.Saw(path + " /FAST /LEVEL=3"));
  EXPECT_TRUE(t.terminal.Saw("Do you want to run it?"));
  EXPECT_EQ(launch.command, path);
  EXPECT_EQ(launch.parameters, "/FAST /LEVEL=3");
  EXPECT_EQ(launch.application, 0);
}

// "Add New Application" asks for one and shows the list again, the new application then
// preselected for the file that brought the list up.
TEST(ChooseApplication, AnApplicationAddedFromTheListServesTheFile) {
  LaunchBrowser t;
  const std::string path = t.SiteFile("plan.ods");
  t.terminal.Key(forms::kKeyDown);  // from "Use Quorvane" to "Add New Application"
  t.terminal.Char(forms::kAsciiEnter);
  // The typed text follows the order of the prompts: title, command, extension. Each newline ends
  // one answer, so a prompt added or moved shifts all the later keys.
  t.terminal.Type("Sheets\n");
  t.terminal.Type("/usr/bin/sheets --view\n");
  t.terminal.Char(forms::kAsciiEnter);  // the extension offered: ODS
  t.terminal.Char(forms::kAsciiEnter);  // the list again, Sheets selected
  LaunchRequest launch;
  ASSERT_EQ(ChooseApplication(*t.b, path, launch), -1);
  EXPECT_EQ(t.b->settings.appCount, 1);
  // The offered extension is stored without a dot. It still serves plan.ods, since matching looks
  // for ODS as a substring; the list is indexed from 1.
  EXPECT_EQ(t.b->settings.appExt[1], "ODS");
  EXPECT_EQ(launch.application, 1);
  EXPECT_EQ(launch.command, "/usr/bin/sheets --view");
}

}  // namespace
