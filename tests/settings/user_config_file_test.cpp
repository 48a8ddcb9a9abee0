/*
 * Checks the conversion between configuration lines and settings in both directions, in memory and
 * without a file or a screen. Reading fills an object that already holds defaults, so a missing or
 * unusable value leaves what was there. The numbers in bookmark and application keys decide order
 * only: items are packed from 1 and written back with their new numbers. PRINTERON is written only
 * when on and SOUNDON only when off, so whoever reads the lines back must set the sound value
 * beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/user_config_file.h"

namespace {

// Starts from a default object, so each test sees the built-in value for any key its lines leave
// out.
UserConfigFile Read(const std::vector<std::string>& lines) {
  UserConfigFile config;
  ReadUserConfigLines(lines, config);
  return config;
}

// Copies the whole list, so a comparison also catches an extra entry or a gap, which looking at
// single items would miss.
std::vector<std::string> Urls(const Settings& s) {
  return std::vector<std::string>(s.bookmarkUrl.begin(), s.bookmarkUrl.end());
}

// The names are kept beside the settings, not in them, so this takes the whole UserConfigFile
// where Urls needs only its settings.
std::vector<std::string> Names(const UserConfigFile& c) {
  return std::vector<std::string>(c.bookmarkName.begin(), c.bookmarkName.end());
}

// The ten colours all differ, so two keys stored in each other's place would show. The line
// without an equals sign must be skipped without disturbing the rest.
TEST(UserConfigFile, ReadsEveryKey) {
  const UserConfigFile c = Read({
      "bgcolor=9",  // keys compare upper-cased
      "FGCOLOR=1",
      "BOLD=2",
      "ITALICS=3",
      "H1=4",
      "H2=5",
      "H3=6",
      "H4=7",
      "H5=12",
      "H6=13",
      "AUTOSTOCKPILE=2",
      "STARTFILE= C:\\Pages\\Home.htm",
      "HELPFILE=D:\\Help.htm",
      "PRINTERON=1",
      "SOUNDON=0",
      "no equals sign here",
  });
  const Settings& s = c.settings;
  EXPECT_EQ(s.colorBackground, 9);
  EXPECT_EQ(s.colorNormal, 1);
  EXPECT_EQ(s.colorBold, 2);
  EXPECT_EQ(s.colorItalics, 3);
  EXPECT_EQ(s.colorH1, 4);
  EXPECT_EQ(s.colorH2, 5);
  EXPECT_EQ(s.colorH3, 6);
  EXPECT_EQ(s.colorH4, 7);
  EXPECT_EQ(s.colorH5, 12);
  EXPECT_EQ(s.colorH6, 13);
  EXPECT_EQ(s.autoStockpile, 2);
  EXPECT_EQ(s.startFile, " C:\\Pages\\Home.htm");  // the value exactly as written
  EXPECT_EQ(s.helpFile, "D:\\Help.htm");
  EXPECT_TRUE(c.printCommandsShown);
  EXPECT_EQ(s.soundOn, 0);
}

// A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Leading blanks are passed over
// and reading stops at the first text after the number, so " 7 blue" gives 7.
TEST(UserConfigFile, NumbersAreRoundedHalfToEven) {
  EXPECT_EQ(Read({"BGCOLOR=2.5"}).settings.colorBackground, 2);
  EXPECT_EQ(Read({"BGCOLOR=3.5"}).settings.colorBackground, 4);
  EXPECT_EQ(Read({"BGCOLOR= 7 blue"}).settings.colorBackground, 7);
}

// The number is tested before any rounding: 0.2 switches printing on although it would round to 0.
// Text without a number and an empty value count as zero.
TEST(UserConfigFile, PrinterOnTakesAnyNonZeroNumber) {
  const std::pair<std::string, bool> cases[] = {
      {"PRINTERON=0", false},  {"PRINTERON=1", true},    {"PRINTERON=-3", true},
      {"PRINTERON=0.2", true}, {"PRINTERON=yes", false}, {"PRINTERON=", false},
  };
  for (const auto& [line, shown] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Read({line}).printCommandsShown, shown);
  }
}

// Valid colours run from 0 to 15, so 16 and -1 are the nearest values outside. A refused one
// leaves the default, here 3, 0 and 15, and does not stop H1 in the same input from being taken.
TEST(UserConfigFile, ColoursOutsideTheSixteenKeepTheirValue) {
  const UserConfigFile c = Read({"BGCOLOR=16", "FGCOLOR=-1", "BOLD=99999", "H1=14"});
  EXPECT_EQ(c.settings.colorBackground, 3);
  EXPECT_EQ(c.settings.colorNormal, 0);
  EXPECT_EQ(c.settings.colorBold, 15);
  EXPECT_EQ(c.settings.colorH1, 14);
}

TEST(UserConfigFile, NumberedItemsAreTakenInOrderOfTheirNumbers) {
  const UserConfigFile c = Read({
      "BOOKMARKNAME1=One",
      "BOOKMARKURL1=C:\\ONE.HTM",
      "BOOKMARKNAME2=Two",
      "BOOKMARKURL2=C:\\TWO.HTM",
      "APPTITLE1=Editor",
      "APPNAME1=edit %FILE%",
      "APPEXT1=TXT",
  });
  EXPECT_EQ(c.settings.bookmarkCount, 2);
  EXPECT_EQ(Names(c), (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(Urls(c.settings), (std::vector<std::string>{"C:\\ONE.HTM", "C:\\TWO.HTM"}));
  ASSERT_EQ(c.settings.appCount, 1);
  // The lists count from 1, like the numbers in the keys.
  EXPECT_EQ(c.settings.appTitle[1], "Editor");
  EXPECT_EQ(c.settings.appName[1], "edit %FILE%");
  EXPECT_EQ(c.settings.appExt[1], "TXT");
}

TEST(UserConfigFile, HandEditedNumbersKeepEveryItem) {
  const UserConfigFile c = Read({
      "BOOKMARKNAME99999=Far",
      "BOOKMARKURL99999=C:\\FAR.HTM",  // huge: one entry, no more
      "BOOKMARKNAME3=Three",
      "BOOKMARKURL3=C:\\THREE.HTM",  // out of order, gap
      "BOOKMARKNAME0=Zero",
      "BOOKMARKURL0=C:\\ZERO.HTM",    // number 0
      "BOOKMARKNAME3=Three again",    // repeat: the later wins
      "BOOKMARKURL7=C:\\NONAME.HTM",  // no name: its address
      "BOOKMARKNAME2147483647999=Beyond",
      "BOOKMARKURL2147483647999=C:\\B.HTM",
      "APPEXT5=DOC",
      "APPTITLE2=Viewer",
      "APPNAME2=view",
      "APPEXT2=PCX",
  });
  // The numbers 0, 3, 7, 99999 and 2147483647999 become positions 1 to 5. The last does not fit in
  // 32 bits and must still sort behind 99999 instead of wrapping or being dropped.
  EXPECT_EQ(Names(c),
            (std::vector<std::string>{"Zero", "Three again", "C:\\NONAME.HTM", "Far", "Beyond"}));
  EXPECT_EQ(Urls(c.settings),
            (std::vector<std::string>{"C:\\ZERO.HTM", "C:\\THREE.HTM", "C:\\NONAME.HTM",
                                      "C:\\FAR.HTM", "C:\\B.HTM"}));
  EXPECT_EQ(c.settings.bookmarkCount, 5);
  // Application 2 becomes 1 and 5 becomes 2. A lone extension is enough to make an entry, whose
  // missing title stays empty.
  ASSERT_EQ(c.settings.appCount, 2);
  EXPECT_EQ(c.settings.appTitle[1], "Viewer");
  EXPECT_EQ(c.settings.appExt[1], "PCX");
  EXPECT_EQ(c.settings.appTitle[2], "");
  EXPECT_EQ(c.settings.appExt[2], "DOC");
}

TEST(UserConfigFile, WritesTheFixedOrder) {
  UserConfigFile c;
  c.settings.helpFile = "C:\\QV\\QV-Help.HTM";
  EXPECT_EQ(UserConfigLines(c),
            (std::vector<std::string>{"BGCOLOR=3", "FGCOLOR=0", "BOLD=15", "ITALICS=5", "H1=15",
                                      "H2=10", "H3=11", "H4=9", "H5=1", "H6=8", "AUTOSTOCKPILE=0",
                                      "STARTFILE=", "HELPFILE=C:\\QV\\QV-Help.HTM", "SOUNDON=0"}));

  c.printCommandsShown = true;
  c.settings.soundOn = 1;
  // The writer puts out the number as it is; the check for the sixteen colours belongs to reading.
  c.settings.colorBackground = -2;
  // Counts and lists are separate, so a test that appends an entry must also set the count.
  c.settings.bookmarkCount = 1;
  c.settings.bookmarkUrl.Append("C:\\A.HTM");
  c.bookmarkName.Append("A page");
  c.settings.appCount = 1;
  c.settings.appTitle.Append("T");
  c.settings.appName.Append("N");
  c.settings.appExt.Append("E");
  const std::vector<std::string> lines = UserConfigLines(c);
  EXPECT_EQ(lines.front(), "BGCOLOR=-2");
  // Ten colours, AUTOSTOCKPILE and STARTFILE come first, so index 12 is HELPFILE. With sound now
  // on, the SOUNDON line is gone.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 12, lines.end()),
            (std::vector<std::string>{"HELPFILE=C:\\QV\\QV-Help.HTM", "PRINTERON=1",
                                      "BOOKMARKNAME1=A page", "BOOKMARKURL1=C:\\A.HTM",
                                      "APPTITLE1=T", "APPNAME1=N", "APPEXT1=E"}));
}

// A value holding a line break (a page title bookmarked, a typed command) cannot add a key.
TEST(UserConfigFile, ControlCharactersInValuesAreWrittenAsBlanks) {
  UserConfigFile c;
  c.settings.helpFile = "C:\\HELP.HTM\r\nAPPNAME1=evil";
  c.settings.bookmarkCount = 1;
  // The explicit length of 9 keeps the zero byte and the text after it; a plain literal would end
  // at C:\A.
  c.settings.bookmarkUrl.Append(std::string("C:\\A\0.HTM", 9));
  c.bookmarkName.Append("Title\nSTARTFILE=C:\\EVIL.HTM");
  c.settings.appCount = 1;
  c.settings.appTitle.Append("T\t1");
  c.settings.appName.Append("run\x7f");
  c.settings.appExt.Append(".X\r");
  const std::vector<std::string> lines = UserConfigLines(c);
  // Each control character becomes one blank, so the CR and LF in the help file give two. The text
  // after them stays part of the HELPFILE value instead of becoming a line of its own.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 12, lines.end()),
            (std::vector<std::string>{"HELPFILE=C:\\HELP.HTM  APPNAME1=evil", "SOUNDON=0",
                                      "BOOKMARKNAME1=Title STARTFILE=C:\\EVIL.HTM",
                                      "BOOKMARKURL1=C:\\A .HTM", "APPTITLE1=T 1", "APPNAME1=run ",
                                      "APPEXT1=.X "}));
}

TEST(UserConfigFile, WrittenLinesReadBackToTheSameSettings) {
  UserConfigFile written = Read({
      "BGCOLOR=1",
      "FGCOLOR=15",
      "H6=0",
      "AUTOSTOCKPILE=1",
      "STARTFILE= C:\\Pages\\Home.htm",
      "HELPFILE=x=y",
      "PRINTERON=1",
      "SOUNDON=1",
      "BOOKMARKNAME2=B",
      "BOOKMARKURL2=C:\\B.HTM",
      "BOOKMARKNAME9=C",
      "BOOKMARKURL9=C:\\C.HTM",
      "APPTITLE1=T",
      "APPNAME1=prog \"%F%\"",
      "APPEXT1=XYZ",
  });
  // Bookmarks 2 and 9 are written as 1 and 2, so the input cannot be compared directly. The test
  // compares the first written form with the second.
  const std::vector<std::string> lines = UserConfigLines(written);
  UserConfigFile again;
  // Sound is on and therefore has no line. Without this preset the second object would keep 0 and
  // write an additional SOUNDON=0.
  again.settings.soundOn = 1;  // as for any file that exists
  ReadUserConfigLines(lines, again);
  EXPECT_EQ(UserConfigLines(again), lines);
  // Only the first equals sign separates key and value; later ones belong to the value.
  EXPECT_EQ(again.settings.helpFile, "x=y");
  EXPECT_EQ(again.settings.startFile, " C:\\Pages\\Home.htm");
  EXPECT_EQ(Names(again), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(again.settings.soundOn, 1);
  EXPECT_TRUE(again.printCommandsShown);
}

}  // namespace
