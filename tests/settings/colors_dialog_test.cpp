// The colours dialog through the headless terminal: its window, the samples that follow the
// list, the settings that change only with Save, and the file that every way out writes.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/forms/keys.h"
#include "settings/colors_dialog.h"
#include "settings/qvcolor.h"
#include "tests/settings/command_fixture.h"
#include "ui/qv.h"

namespace {

using forms::kAsciiEnter;
using forms::kAsciiEscape;

// Screen rows of the sample lines (the frame's first inner row is 6) and their first column.
constexpr int kSampleRow = 6;
constexpr int kSampleColumn = 6;
constexpr int kH6 = 8, kLink = 9;

struct ColorsBrowser : CommandBrowser {
  // The sample's text and background colour as shown now, one hex digit each.
  int SampleFore(int sample) const {
    return terminal.Shown().At(kSampleRow + sample, kSampleColumn).fg;
  }
  int SampleBack(int sample) const {
    return terminal.Shown().At(kSampleRow + sample, kSampleColumn).bg;
  }
  // Chooses an item of the Change menu by its access letter.
  void Change(char letter) {
    terminal.Alt('C');
    terminal.Type(std::string(1, letter));
  }
  // Remembers the samples' colours when the script reaches this point.
  void Note(std::vector<int>& colours) {
    terminal.Then([this, &colours] {
      colours.clear();
      for (int sample = 0; sample < 11; ++sample) colours.push_back(SampleFore(sample));
      colours.push_back(SampleBack(0));
      colours.push_back(SampleBack(kLink));
    });
  }
  // Clicks a colour of the list (its rows begin at screen row 4, column 57).
  void ClickColour(const std::string& name) {
    const auto names = std::begin(kColorNames);
    const int position = static_cast<int>(std::find(names, std::end(kColorNames), name) - names);
    terminal.Click(60, 4 + position);
  }
  void ClickSave() { terminal.Click(10, 19); }
  void Exit() { terminal.Alt('X'); }
};

TEST(ColorsDialog, ShowsTheListTheSamplesAndTheSaveButton) {
  ColorsBrowser t;
  std::vector<std::string> rows;
  t.terminal.Then([&] {
    for (int row = 2; row <= 21; ++row) rows.push_back(t.terminal.RowText(row, 4, 71));
  });
  t.Exit();
  ShowColorsDialog(*t);
  const std::vector<std::string> expected = {
      "┌─────────────────────── Setup Quorvane Colors ───────────────────────┐",
      "│ Change Exit                                                         │",
      "│                                                    Black            │",
      "│┌ Current color settings look like this: ──────────┐Blue             │",
      "││Normal Text (Font Size 3)                         │Green            │",
      "││Bold Colors <B> <STRONG>                          │Cyan             │",
      "││Italic Colors <I> <EM> <ADDRESS>, etc.            │Magenta          │",
      "││H1 Colors <H1> (Font Size 7)                      │Brown            │",
      "││H2 Colors <H2> (Font Size 6)                      │White            │",
      "││H3 Colors <H3> (Font Size 5)                      │Gray             │",
      "││H4 Colors <H4> (Font Size 4)                      │Bright Blue      │",
      "││H5 Colors <H5> (Font Size 2)                      │Bright Green     │",
      "││H6 Colors <H6> (Font Size 1)                      │Bright Cyan      │",
      "││Hypertext Link Color  - Unchangeable              │Bright Red       │",
      "││Current Link Color    - Unchangeable              │Pink             │",
      "│└──────────────────────────────────────────────────┘Bright White     │",
      "│ ┌───────────────────────┐                                           │",
      "│ │  Save Color Settings  │                                           │",
      "│ └───────────────────────┘                                           │",
      "└─────────────────────────────────────────────────────────────────────┘",
  };
  EXPECT_EQ(rows, expected);
}

TEST(ColorsDialog, TheSamplesShowTheSettingsAndFollowTheList) {
  ColorsBrowser t;
  Settings& s = t->settings;
  s.colorBackground = 1;
  s.colorH1 = 13;
  std::vector<int> loaded, changed, background;
  t.Note(loaded);
  t.Change('1');  // H1 Color
  t.ClickColour("Bright Red");
  t.Note(changed);
  t.Change('C');  // Background Color
  t.ClickColour("Green");
  t.Note(background);
  t.Exit();
  ShowColorsDialog(*t);
  //                          normal bold ital H1 H2  H3  H4 H5 H6 link cur back linkback
  EXPECT_EQ(loaded, (std::vector<int>{0, 15, 5, 13, 10, 11, 9, 1, 8, 14, 4, 1, 1}));
  EXPECT_EQ(changed, (std::vector<int>{0, 15, 5, 12, 10, 11, 9, 1, 8, 14, 4, 1, 1}));
  // The background choice recolours every sample, the link samples too.
  EXPECT_EQ(background, (std::vector<int>{0, 15, 5, 12, 10, 11, 9, 1, 8, 14, 4, 2, 2}));
  // Without Save the settings are as they were, but Exit writes the file all the same.
  EXPECT_EQ(s.colorH1, 13);
  EXPECT_EQ(s.colorBackground, 1);
  EXPECT_NE(t.UserFile().find("BGCOLOR=1\r\n"), std::string::npos);
  EXPECT_NE(t.UserFile().find("\r\nH1=13\r\n"), std::string::npos);
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

TEST(ColorsDialog, SaveTakesTheSamplesAndExitWritesThem) {
  ColorsBrowser t;
  t.Change('B');  // Bold Color
  t.ClickColour("Pink");
  t.terminal.Char(kAsciiEnter);  // Enter in the list moves to the Save button ...
  t.terminal.Char(kAsciiEnter);  // ... which Enter presses
  t.Exit();
  ShowColorsDialog(*t);
  EXPECT_EQ(t->settings.colorBold, 13);
  EXPECT_NE(t.UserFile().find("\r\nBOLD=13\r\n"), std::string::npos);
  EXPECT_EQ(t.terminal.BellCount(), 1);  // the success cue of the save
}

TEST(ColorsDialog, RestoreDefaultsThenSaveGivesWhiteHeadingsSix) {
  ColorsBrowser t;
  t->settings.colorBackground = 0;
  t->settings.colorH6 = 2;
  t.Change('D');
  t.ClickSave();
  t.Exit();
  ShowColorsDialog(*t);
  const Settings& s = t->settings;
  EXPECT_EQ(s.colorH6, 7);
  EXPECT_EQ(s.colorBackground, 3);
  EXPECT_EQ(s.colorNormal, 0);
  EXPECT_EQ(s.colorH5, 1);
}

TEST(ColorsDialog, LinkColoursAndClicksBeforeAnyChoiceChangeNothing) {
  ColorsBrowser t;
  t->settings.colorItalics = 14;  // only a hand-edited file gives a link colour
  std::vector<int> before;
  int blackRow = -1, blueRow = -1;
  t.ClickColour("Brown");  // no target chosen yet in this run
  t.Note(before);
  t.Change('I');
  t.terminal.Then([&] {
    blackRow = t.terminal.Shown().At(4, 57).bg;
    blueRow = t.terminal.Shown().At(5, 57).bg;
  });
  t.Exit();
  ShowColorsDialog(*t);
  EXPECT_EQ(before, (std::vector<int>{0, 15, 14, 15, 10, 11, 9, 1, 8, 14, 4, 3, 3}));
  EXPECT_EQ(t->changeTarget, 4);
  EXPECT_NE(blackRow, blueRow);  // "Black", the first row, is the one selected
  EXPECT_EQ(t->settings.colorItalics, 14);
}

TEST(ColorsDialog, EscLeavesAsExitDoesAndTheTargetIsKeptForTheNextOpening) {
  ColorsBrowser t;
  t.Change('6');
  t.terminal.Char(kAsciiEscape);
  ShowColorsDialog(*t);
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
  EXPECT_NE(t.UserFile().find("\r\nH6=8\r\n"), std::string::npos);
  EXPECT_EQ(t->changeTarget, 10);
  std::vector<int> samples;
  t.ClickColour("Blue");  // edits H6 straight away
  t.Note(samples);
  t.terminal.Char(kAsciiEscape);
  ShowColorsDialog(*t);
  EXPECT_EQ(samples[kH6], 1);
}

TEST(ColorsCommand, RedrawsThePageOnTheNewBackground) {
  ColorsBrowser t;
  t.ShowPage(PageFixture::Numbered(3));
  t.Change('C');
  t.ClickColour("Bright White");
  t.ClickSave();
  t.Exit();
  ColorsCommand(*t);
  t->forms->Refresh();
  EXPECT_EQ(t->settings.colorBackground, 15);
  EXPECT_EQ(t.terminal.Shown().At(1, 0).bg, 15);
  EXPECT_EQ(t.terminal.Shown().At(20, 40).bg, 15);
  EXPECT_EQ(t.terminal.RowText(1, 0, 6), "Line 1");
}

TEST(ColorList, PositionsAndColoursCorrespond) {
  const int colours[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
  for (int position = 0; position < 14; ++position) {
    EXPECT_EQ(ListIndexToColor(position), colours[position]);
    EXPECT_EQ(ColorToListIndex(colours[position]), position);
  }
  for (int outside : {-1, 14, 99}) EXPECT_EQ(ListIndexToColor(outside), 0);
  for (int linkOrForeign : {4, 14, -3, 16, 255}) EXPECT_EQ(ColorToListIndex(linkOrForeign), 0);
}

}  // namespace
