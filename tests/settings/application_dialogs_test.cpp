// The selection window and the application registry's dialogs: the list of registered
// applications, how the window answers, and registering a new application.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/browser.h"
#include "platform/forms/keys.h"
#include "settings/application_dialogs.h"
#include "settings/qvutil.h"
#include "tests/settings/settings_fixture.h"
#include "ui/main_window.h"

namespace {

using testing_support::ReadFileBytes;

// A browser whose user AB keeps the configuration in CFG, with the main window already shown. The
// directory is made first because registering an application through the dialogs saves into it,
// and the initials give the file its name, qv-AB.cfg.
struct RegistryBrowser : SettingsBrowser {
  RegistryBrowser() {
    std::filesystem::create_directory(dir.Path() / "CFG");
    b->storage.configDir = Dos("CFG");
    b->storage.userInitials = "AB";
    WithForms();
    CreateMainWindow(*b);
    b->frmDUZMain->Show();
  }
  // Applications are numbered from 1 in the order they are registered, and that number is what
  // ShowApplicationList answers.
  void Register(const std::string& title, const std::string& command, const std::string& ext) {
    RegisterApplication(b->settings, title, command, ext);
  }
  std::string UserFile() const { return ReadFileBytes(dir.Path() / "CFG/qv-AB.cfg"); }
  // The rows 3 to 20 the window takes, as the terminal shows them now.
  std::vector<std::string> WindowRows() const {
    std::vector<std::string> rows;
    for (int row = 3; row < 21; ++row) rows.push_back(terminal.RowText(row));
    return rows;
  }
};

TEST(ShowApplicationList, ListsTheApplicationsWithTheFirstThatServesTheFileSelected) {
  RegistryBrowser t;
  t.Register("Notes", "/usr/bin/notes", ".TXT");
  t.Register("Writer 5.1", "/opt/wp/wp /u=%USER%", ".WP5 .DOC");
  std::vector<std::string> rows;
  std::vector<int> backs;  // the background of each entry's first cell
  // The call below does not return until the window closes, so the whole script is queued
  // beforehand. This step runs while the window is up, before the Enter that closes it.
  t.terminal.Then([&] {
    rows = t.WindowRows();
    // The list starts on screen row 6: "Use Quorvane", "Add New Application", then Notes on row 8
    // and Writer on row 9. Column 1 is the first one inside the frame.
    for (int row = 6; row < 10; ++row) backs.push_back(t.terminal.Shown().At(row, 1).bg);
  });
  t.terminal.Char(forms::kAsciiEnter);
  // The extension is passed without its dot and still matches the second entry of ".WP5 .DOC", so
  // the preselected application is number 2.
  EXPECT_EQ(ShowApplicationList(*t.b, "DOC"), 2);
  const std::string blank = "│" + std::string(78, ' ') + "│";
  EXPECT_EQ(rows,
            (std::vector<std::string>{
                "┌────────────────────────── Registered Applications ───────────────────────────┐",
                blank,
                "│ Select Application                                                           │",
                "│Use Quorvane                                                       ┌─────────┐│",
                "│Add New Application                                                ║   OK    ║│",
                "│Notes (/usr/bin/notes)                                             └─────────┘│",
                "│Writer 5.1 (/opt/wp/wp /u=%USER%)                                  ┌─────────┐│",
                "│                                                                   │ Cancel  ││",
                "│                                                                   └─────────┘│",
                blank,
                blank,
                blank,
                blank,
                blank,
                blank,
                blank,
                blank,
                "└──────────────────────────────────────────────────────────────────────────────┘",
            }));
  // Only the application that serves DOC is shown selected.
  ASSERT_EQ(backs.size(), 4u);
  EXPECT_EQ(backs[0], backs[1]);
  EXPECT_EQ(backs[0], backs[2]);
  // The last background read belongs to Writer on row 9, the selected entry.
  EXPECT_NE(backs[3], backs[0]);
}

TEST(ShowApplicationList, AnswersForTheChosenEntry) {
  using forms::Event;
  // The answer is the application's number, 0 for "Use Quorvane" and -99 for a cancelled window.
  // The two fixed entries come first in the list, so application n stands at position n + 1
  // counted from 0: End selects position 3, which is application 2.
  struct Case {
    std::string ext;
    std::vector<Event> keys;
    int answer;
  } cases[] = {
      {"PDF", {Event::Char(forms::kAsciiEnter)}, 1},
      {"XYZ", {Event::Char(forms::kAsciiEnter)}, 0},  // nothing serves it: Use Quorvane
      {"PDF", {Event::Char(forms::kAsciiEscape)}, -99},
      {"PDF", {Event::Key(forms::kKeyHome), Event::Char(forms::kAsciiEnter)}, 0},
      {"PDF", {Event::Key(forms::kKeyEnd), Event::Char(forms::kAsciiEnter)}, 2},
      {"PDF", {Event::Key(forms::kKeyTab), Event::Key(forms::kKeyTab), Event::Char(' ')}, -99},
  };
  for (const Case& c : cases) {
    // A fresh browser for each case keeps registrations and unread keys from leaking into the next
    // one.
    RegistryBrowser t;
    t.Register("Viewer", "view", ".PDF");
    t.Register("Other", "other", ".ODT");
    for (const Event& key : c.keys) t.terminal.Push(key);
    EXPECT_EQ(ShowApplicationList(*t.b, c.ext), c.answer) << c.ext;
    // Nothing may be left over: the window has to close on the last key of the case, not on an
    // earlier one.
    EXPECT_EQ(t.terminal.PendingEvents(), 0);
  }
}

// Choosing "Add New Application" asks for it, with the file's extension offered.
TEST(ShowApplicationList, AddNewApplicationAsksAndAnswersShowAgain) {
  RegistryBrowser t;
  // With nothing registered for ODS the selection starts on "Use Quorvane", so one Down reaches
  // "Add New Application".
  t.terminal.Key(forms::kKeyDown);
  t.terminal.Char(forms::kAsciiEnter);
  // These lines answer the first two questions, title and command. The third box is then open,
  // which is when its text is captured, and the lone Enter accepts the extension offered there.
  t.terminal.Type("Sheets\n/usr/bin/sheets\n");
  std::string offered;
  t.terminal.Then([&] { offered = t.terminal.AllText(); });
  t.terminal.Char(forms::kAsciiEnter);
  EXPECT_EQ(ShowApplicationList(*t.b, "ODS"), -1);
  EXPECT_NE(offered.find("File Extention Launched"), std::string::npos);
  EXPECT_NE(offered.find("ODS"), std::string::npos);
  EXPECT_EQ(t.b->settings.appCount, 1);
}

// The window answers Cancel unless OK (or a double click) closed it: Esc, the Cancel button
// and an input that ends while it waits all leave the Tag "NO".
TEST(SelectionWindow, OnlyOkOrADoubleClickIsAChoice) {
  RegistryBrowser t;
  SelectionWindow window(*t.b);
  // Shows the same window object again on each call, so a choice left over from the previous
  // showing would be noticed. Chosen is read before Unload.
  auto show = [&] {
    window.Load();
    window.lstHistory.AddItem("first");
    window.lstHistory.AddItem("second");
    window.lstHistory.visible = true;
    window.lstHistory.SetListIndex(1);
    window.ShowModal();
    const bool chosen = window.Chosen();
    window.Unload();
    return chosen;
  };
  t.terminal.Char(forms::kAsciiEnter);
  EXPECT_TRUE(show());
  t.terminal.Char(forms::kAsciiEscape);
  EXPECT_FALSE(show());
  // The click is looked up by its text on the screen, so it has to wait until the window is drawn.
  t.terminal.Then([&] { t.terminal.ClickText("Cancel"); });
  EXPECT_FALSE(show());
  t.terminal.Then([&] {
    int x = 0, y = 0;
    // A failed ASSERT leaves only this lambda. No click would then be sent, and the showing would
    // run out of input.
    ASSERT_TRUE(t.terminal.Find("second", x, y));
    t.terminal.DoubleClick(x, y);
  });
  EXPECT_TRUE(show());
  // No events are queued, so the wait ends in InputEnded and the lambda never reaches its Unload.
  // The showing before this one ended with a choice, so the false answer below proves that it was
  // reset.
  EXPECT_THROW(show(), forms::InputEnded);
  EXPECT_FALSE(window.Chosen());
}

TEST(SelectionWindow, LoadsCentredWithItsDesignTexts) {
  RegistryBrowser t;
  SelectionWindow window(*t.b);
  window.Load();
  EXPECT_EQ(window.left, 0);
  // The window is 18 rows high on a 25-row screen: (25 - 18) / 2 = 3. It fills the full width,
  // hence the left edge at 0.
  EXPECT_EQ(window.top, 3);
  // These are the texts before a caller sets its own; ShowApplicationList shows "Select
  // Application" and "Registered Applications" instead.
  EXPECT_EQ(window.lblSelectTopic.caption, "Open File");
  EXPECT_EQ(window.cmdCancel.caption, "Cancel");
  EXPECT_EQ(window.caption, "Quorvane Utilities");
  window.lstHistory.AddItem("a");
  window.lstHistory.AddItem("b");
  ClearHistoryList(window);
  EXPECT_EQ(window.lstHistory.ListCount(), 0);
}

TEST(AddApplication, RegistersTheAnswersAndSavesThem) {
  RegistryBrowser t;
  // An application that is already there makes the new one number 2 and lets the file check show
  // that saving keeps the first.
  t.Register("Old", "old", ".OLD");
  t.terminal.Type("Writer 5.1\n/opt/wp/wp /u=%USER%\n");
  t.terminal.Char(forms::kAsciiEnter);  // the offered extensions
  int added = 0;
  AddApplication(*t.b, added, ".WP5 .DOC");
  // The result comes back through the reference: -1 means added, and 0, as the next test shows,
  // means refused.
  EXPECT_EQ(added, -1);
  const Settings& s = t.b->settings;
  ASSERT_EQ(s.appCount, 2);
  EXPECT_EQ(s.appTitle[2], "Writer 5.1");
  EXPECT_EQ(s.appName[2], "/opt/wp/wp /u=%USER%");
  EXPECT_EQ(s.appExt[2], ".WP5 .DOC");
  // Each application is kept as three numbered lines ending in CR LF, and the saved file holds the
  // earlier one as well as the new one.
  EXPECT_NE(t.UserFile().find("APPTITLE1=Old\r\nAPPNAME1=old\r\nAPPEXT1=.OLD\r\n"
                              "APPTITLE2=Writer 5.1\r\nAPPNAME2=/opt/wp/wp /u=%USER%\r\n"
                              "APPEXT2=.WP5 .DOC\r\n"),
            std::string::npos)
      << t.UserFile();
}

// Title and command are required, and leaving either out ends the dialog with a message. The
// extension is optional: cancelling its box still registers the application.
TEST(AddApplication, EmptyAnswersAreRefusedOrAccepted) {
  using forms::Event;
  const Event cancel = Event::Char(forms::kAsciiEscape);
  struct Case {
    std::vector<std::string> typed;  // each answer, "" for a cancelled box
    int added;
    const char* message;
    int cues;
  } cases[] = {
      {{""}, 0, "Program name must be entered", 0},
      {{"Title", ""}, 0, "Path and file name must be entered.", 1},
      {{"Title", "/bin/true", ""}, -1, nullptr, 1},  // the success cue of the save
  };
  for (const Case& c : cases) {
    RegistryBrowser t;
    // Cues ring the bell only with sound on, and BellCount below counts them.
    t.b->settings.soundOn = 1;
    for (const std::string& answer : c.typed) {
      if (answer.empty())
        t.terminal.Push(cancel);
      else
        t.terminal.Type(answer + "\n");
    }
    if (c.message) t.terminal.Char(forms::kAsciiEnter);  // the message's OK
    // 7 is neither result, so the check also proves that a refusal writes 0 instead of leaving the
    // variable alone.
    int added = 7;
    AddApplication(*t.b, added, "PDF");
    EXPECT_EQ(added, c.added);
    EXPECT_EQ(t.b->settings.appCount, c.added == -1 ? 1 : 0);
    if (c.message) {
      EXPECT_TRUE(t.terminal.Saw(c.message)) << c.message;
    }
    if (c.added == -1) {
      // Cancelling the last box gives an empty extension; the offered "PDF" is not kept.
      EXPECT_EQ(t.b->settings.appExt[1], "");
    }
    EXPECT_EQ(t.terminal.BellCount(), c.cues);
    EXPECT_EQ(t.terminal.PendingEvents(), 0);
  }
}

// Drives the command through the menu instead of calling AddApplication. The boxes take their keys
// from the same queue while the menu command is still running, so the loop after the script ends
// once the last answer is used up.
TEST(AddApplication, IsTheFileMenusAddApplicationsCommand) {
  RegistryBrowser t;
  t.terminal.Alt('F');
  t.terminal.Char('a');
  t.terminal.Type("Viewer\n/usr/bin/view\n");
  std::string preset;
  t.terminal.Then([&] { preset = t.terminal.AllText(); });
  t.terminal.Type(".PDF\n");
  while (t.terminal.PendingEvents() > 0) t.b->forms->ProcessNextEvent();
  ASSERT_EQ(t.b->settings.appCount, 1);
  EXPECT_EQ(t.b->settings.appExt[1], ".PDF");
  EXPECT_NE(preset.find("File Extention Launched"), std::string::npos);
}

}  // namespace
