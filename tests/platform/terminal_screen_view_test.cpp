// What terminals of 25 and 24 rows show, and the Esc delay taken from ESCDELAY.

#include <gtest/gtest.h>

#include "platform/terminal/curses_terminal.h"
#include "platform/terminal/screen_view.h"

namespace forms {
namespace {

// Builds only the two bars that ScreenForRows has to merge: the menu on row 0, and the centred
// caption on row 24, which a 24-row terminal cannot show.
Screen MainWindowLike(const std::string& menu, const std::string& caption) {
  Screen screen;
  screen.Fill(0, 0, 1, Screen::kWidth, Cell{' ', 15, 1});
  screen.Text(0, 1, menu, 15, 1);
  screen.Fill(24, 0, 1, Screen::kWidth, Cell{' ', 15, 1});
  screen.Text(24, (Screen::kWidth - static_cast<int>(caption.size())) / 2, caption, 15, 1);
  return screen;
}

TEST(ScreenForRows, TwentyFiveRowsShowTheScreenAsItIs) {
  Screen screen = MainWindowLike("File Pages", "Welcome");
  EXPECT_TRUE(ScreenForRows(screen, 25) == screen);
  EXPECT_TRUE(ScreenForRows(screen, 40) == screen);
}

TEST(ScreenForRows, TwentyFourRowsPutTheCaptionAtTheRightEndOfTheMenuBar) {
  Screen view = ScreenForRows(MainWindowLike("File Pages Help", "Welcome to the intranet"), 24);
  EXPECT_EQ(view.RowText(0),
            " File Pages Help                                        Welcome to the intranet ");
  // The 23-character caption leaves the last column blank, so it covers columns 56 to 78, and
  // column 60 tests the background under it.
  EXPECT_EQ(view.At(0, 60).bg, 1);
}

TEST(ScreenForRows, ALongCaptionIsCutToTheRoomLeft) {
  // The literal is split because B and A are hex digits and would otherwise be read as part of
  // \x11 and \x10.
  std::string menu =
      "File Pages          \x11"
      "Back \x10"
      "Ahead Home Search            Exit Help";
  Screen view = ScreenForRows(MainWindowLike(menu, "A page title much longer than the room"), 24);
  // The 65-character menu ends at column 65. After two blanks the caption gets columns 68 to 78,
  // 11 characters, and column 79 stays blank.
  EXPECT_EQ(view.RowText(0, 64, 16), "lp  A page titl ");
  EXPECT_EQ(view.RowText(0, 0, 5), " File");
}

TEST(ScreenForRows, AnEmptyCaptionLeavesTheBarAlone) {
  Screen screen = MainWindowLike("File", "");
  EXPECT_EQ(ScreenForRows(screen, 24).RowText(0), screen.RowText(0));
}

TEST(CursesOptions, EscDelayComesFromTheVariableWhenItIsANumber) {
  // Only a whole positive number is taken: "30x" gives the default 1000, not 30, and so does 0.
  struct Case {
    const char* value;
    int expected;
  } cases[] = {{nullptr, 1000}, {"", 1000},    {"250", 250},  {"0", 1000},
               {"-5", 1000},    {"abc", 1000}, {"30x", 1000}, {"5000", 5000}};
  for (const Case& c : cases)
    EXPECT_EQ(CursesOptionsFromEnvironment(c.value).escDelayMs, c.expected)
        << (c.value ? c.value : "(unset)");
}

}  // namespace
}  // namespace forms
