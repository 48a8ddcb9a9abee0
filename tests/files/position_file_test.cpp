// The position file: its exact bytes, the state read back from it, and damaged files that
// are refused rather than half read.

#include "files/position_file.h"

#include <gtest/gtest.h>

#include "tests/files/launch_fixture.h"

namespace {

// A history of three entries (a page with an anchor, a listing, a page whose title holds
// "=") and two temporary page files.
void SampleState(Browser& b) {
  // The same path as tempPageFile[2] below, so the CURPPF and PF2 lines of the written file agree.
  b.page.pageFile = "C:\\QV\\TEMP\\qv$ABC.2";
  HistoryState& h = b.history;
  h.historyCount = 3;
  h.historyIndex = 2;
  // Room for the three entries is made before the assignments below; the arrays count from 1, so
  // the entries are 1 to 3.
  h.historyFile.Redim(3);
  h.historyTitle.Redim(3);
  h.historyTop.Redim(3);
  h.historyLink.Redim(3);
  h.historyFile[1] = "C:\\DOCS\\INDEX.HTM#Part2";
  h.historyTitle[1] = "Intranet";
  h.historyTop[1] = 12;
  h.historyLink[1] = 3;
  // The literal is split after \xB5 because a hex escape takes in every hex digit that follows,
  // and the C of the drive is one.
  h.historyFile[2] =
      "\xB5"
      "C:\\DOCS";
  h.historyTitle[2] = "Directory of C:\\DOCS";
  h.historyTop[2] = 1;
  h.historyLink[2] = 0;
  h.historyFile[3] = "C:\\DOCS\\A B.HTM";
  // A title with its own "=" shows that a line is divided at its first "=" only: TITLE3=x = y, z
  // must give back "x = y, z".
  h.historyTitle[3] = "x = y, z";
  h.historyTop[3] = 40;
  h.historyLink[3] = 7;
  TempPageState& t = b.tempPages;
  t.tempPageCount = 2;
  t.tempPageCurrent = 2;
  t.tempPageFile = OneBased<std::string>(2);
  t.tempPageSource = OneBased<std::string>(2);
  t.tempPageFile[1] = "C:\\QV\\TEMP\\qv$ABC.1";
  t.tempPageSource[1] = "C:\\DOCS\\INDEX.HTM";
  t.tempPageFile[2] = "C:\\QV\\TEMP\\qv$ABC.2";
  t.tempPageSource[2] =
      "\xB5"
      "C:\\DOCS";
}

// The exact text SampleState must produce. Numbers carry a blank on each side, texts stand bare
// after the "=", and every line, the last one included, ends in CR LF. The order is fixed: the
// current page, the history with its counts, then the temporary pages.
const char kSampleFile[] =
    "CURPPF=C:\\QV\\TEMP\\qv$ABC.2\r\n"
    "CURCALL= 2 \r\n"
    "MAXCALL= 3 \r\n"
    "CALL1=C:\\DOCS\\INDEX.HTM#Part2\r\n"
    "TITLE1=Intranet\r\n"
    "LINE1= 12 \r\n"
    "LINK1= 3 \r\n"
    "CALL2=\xB5"
    "C:\\DOCS\r\n"
    "TITLE2=Directory of C:\\DOCS\r\n"
    "LINE2= 1 \r\n"
    "LINK2= 0 \r\n"
    "CALL3=C:\\DOCS\\A B.HTM\r\n"
    "TITLE3=x = y, z\r\n"
    "LINE3= 40 \r\n"
    "LINK3= 7 \r\n"
    "PARSEDCTR= 2 \r\n"
    "CURPARSED= 2 \r\n"
    "PF1=C:\\QV\\TEMP\\qv$ABC.1\r\n"
    "PS1=C:\\DOCS\\INDEX.HTM\r\n"
    "PF2=C:\\QV\\TEMP\\qv$ABC.2\r\n"
    "PS2=\xB5"
    "C:\\DOCS\r\n";

TEST(PositionFile, HoldsTheBrowsingStateLineByLine) {
  LaunchBrowser t;
  SampleState(*t.b);
  const std::string text = PositionFileText(*t.b);
  EXPECT_EQ(text, kSampleFile);
  // Three lines at the head, four for each of the three history entries, two counts and two lines
  // for each of the two temporary pages: 3 + 12 + 2 + 4 = 21.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 21);
}

// Reads the literal, not the writer's output, so a failure here points to the reader. The expected
// values come from the browser SampleState filled.
TEST(PositionFile, ReadsBackTheSameState) {
  LaunchBrowser t;
  SampleState(*t.b);
  BrowsingState state;
  ASSERT_TRUE(ReadPositionFile(kSampleFile, state));
  EXPECT_EQ(state.pageFile, t.b->page.pageFile);
  const HistoryState& h = state.history;
  EXPECT_EQ(h.historyCount, 3);
  EXPECT_EQ(h.historyIndex, 2);
  EXPECT_EQ(h.historyFile, t.b->history.historyFile);
  EXPECT_EQ(h.historyTitle, t.b->history.historyTitle);
  EXPECT_EQ(h.historyTop, t.b->history.historyTop);
  EXPECT_EQ(h.historyLink, t.b->history.historyLink);
  EXPECT_EQ(state.tempPages.tempPageCount, 2);
  EXPECT_EQ(state.tempPages.tempPageCurrent, 2);
  EXPECT_EQ(state.tempPages.tempPageFile, t.b->tempPages.tempPageFile);
  EXPECT_EQ(state.tempPages.tempPageSource, t.b->tempPages.tempPageSource);
}

// A title or target holding a line break (or another control character) cannot add a line
// of its own, such as a page file of an attacker's choosing.
TEST(PositionFile, ControlCharactersInValuesBecomeBlanks) {
  LaunchBrowser t;
  SampleState(*t.b);
  // CR and LF each become one blank, so the expected title has two blanks after "Evil".
  t.b->history.historyTitle[1] = "Evil\r\nCURPPF=C:\\ETC\\SECRET";
  // The length 6 is needed: without it the string would end at the NUL. Tab, NUL and 0x7F each
  // turn into a blank, which gives "a b c " with a blank at the end.
  t.b->history.historyFile[3] = std::string("a\tb\0c\x7f", 6);
  const std::string text = PositionFileText(*t.b);
  EXPECT_NE(text.find("TITLE1=Evil  CURPPF=C:\\ETC\\SECRET\r\n"), std::string::npos);
  EXPECT_NE(text.find("CALL3=a b c \r\n"), std::string::npos);
  BrowsingState state;
  ASSERT_TRUE(ReadPositionFile(text, state));
  EXPECT_EQ(state.pageFile, "C:\\QV\\TEMP\\qv$ABC.2");
}

// The lengths run from 0 to one less than the whole, so the last cut lacks nothing but the final
// LF and must still be refused.
TEST(PositionFile, EveryTruncationIsRefused) {
  const std::string whole = kSampleFile;
  for (std::size_t length = 0; length < whole.size(); ++length) {
    BrowsingState state;
    EXPECT_FALSE(ReadPositionFile(whole.substr(0, length), state)) << "cut at " << length;
  }
}

TEST(PositionFile, DamagedFilesAreRefused) {
  const std::string whole = kSampleFile;
  // Builds one damaged copy from the intact sample, changing the first match only. The text sought
  // must occur in the sample, as replace throws when find returns npos.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = whole;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Most cases change one thing, so that a refusal can be put down to it. With three history
  // entries the current one must lie in 1 to 3, which is why both 0 and 4 are tried.
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"a launch during the first navigation",
       "CURPPF=C:\\QV\\TEMP\\qv$ABC.1\r\nCURCALL= 0 \r\nMAXCALL= 0 \r\nPARSEDCTR= 1 \r\n"
       "CURPARSED= 1 \r\nPF1=C:\\QV\\TEMP\\qv$ABC.1\r\nPS1=C:\\DOCS\\A.WP5\r\n"},
      {"current entry 0", replaced("CURCALL= 2 ", "CURCALL= 0 ")},
      {"current entry past the last", replaced("CURCALL= 2 ", "CURCALL= 4 ")},
      {"more entries counted", replaced("MAXCALL= 3 ", "MAXCALL= 4 ")},
      {"an entry missing", replaced("CALL2=", "CALX2=")},
      {"an entry out of range", replaced("CALL3=", "CALL9=")},
      {"an entry without a number", replaced("CALL3=", "CALLX=")},
      {"no top line", replaced("LINE2= 1 \r\n", "")},
      {"top line 0", replaced("LINE2= 1 ", "LINE2= 0 ")},
      {"a negative link", replaced("LINK2= 0 ", "LINK2=-1 ")},
      {"a temporary page file missing", replaced("PF2=", "PZ2=")},
      {"more temporary page files counted", replaced("PARSEDCTR= 2 ", "PARSEDCTR= 3 ")},
      {"the last temporary page file past the count", replaced("CURPARSED= 2 ", "CURPARSED= 3 ")},
      {"no page file", replaced("CURPPF=C:\\QV\\TEMP\\qv$ABC.2\r\n", "")},
      {"an empty page file", replaced("CURPPF=C:\\QV\\TEMP\\qv$ABC.2", "CURPPF=")},
      {"a huge count", replaced("MAXCALL= 3 ", "MAXCALL= 999999999999 ")},
      {"line feeds alone",
       [&] {
         std::string text;
         // Drops the CRs and keeps the LFs, leaving the lines otherwise unchanged.
         for (char c : whole)
           if (c != '\r') text += c;
         return text;
       }()},
      {"not a position file", "hello\r\n"},
  };
  for (const Case& c : cases) {
    // A fresh state for each case, so nothing read from an earlier one can carry over.
    BrowsingState state;
    EXPECT_FALSE(ReadPositionFile(c.text, state)) << c.what;
  }
}

TEST(PositionFile, NumbersAreReadAsTheyAlwaysWere) {
  std::string text = kSampleFile;
  // Unframed numbers, and a number followed by other text (3=X gives 3).
  text.replace(text.find("CURCALL= 2 "), 11, "CURCALL=2");
  // The length given to replace must match the text sought, 10 characters here. Reading stops at
  // the second "=", so "40=X" gives 40.
  text.replace(text.find("LINE3= 40 "), 10, "LINE3=40=X");
  BrowsingState state;
  ASSERT_TRUE(ReadPositionFile(text, state));
  EXPECT_EQ(state.history.historyIndex, 2);
  EXPECT_EQ(state.history.historyTop[3], 40);
}

}  // namespace
