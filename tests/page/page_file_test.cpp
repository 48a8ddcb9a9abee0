// The page-line reader across its 4096-byte pieces, and the trailer writer.

#include "convert/page_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/browser.h"
#include "tests/support/test_browser.h"
#include "ui/page_title.h"

namespace {

// Reads every line of a file through the reader; the text that came with -999 is last.
std::vector<std::string> ReadAll(TestBrowser& t, const std::string& bytes, std::string& last) {
  t.dir.Write("page.pg", bytes);
  auto& files = t->dos.Files();
  EXPECT_EQ(t->dos.Open(2, t.Dos("page.pg"), dos::OpenMode::BinaryRead), dos::Error::None);
  std::vector<std::string> lines;
  int state = kReaderRestart;
  for (int guard = 0; guard < 100000; ++guard) {
    std::string line = ReadPageLine(*t, 2, state);
    if (state == kReaderEnd) {
      last = line;
      break;
    }
    lines.push_back(line);
  }
  files.Close(2);
  return lines;
}

TEST(ReadPageLine, LinesStraddlingPiecesComeBackWhole) {
  TestBrowser t;
  std::string bytes;
  std::vector<std::string> expected;
  for (int i = 0; i < 100; ++i) {
    std::string line(300, static_cast<char>('a' + i % 26));
    line.replace(0, 3, std::to_string(100 + i));
    expected.push_back(line);
    bytes += line + "\r\n";
  }
  std::string last = "unset";
  EXPECT_EQ(ReadAll(t, bytes, last), expected);
  EXPECT_EQ(last, "");
}

TEST(ReadPageLine, CarriageReturnEndingAPieceSkipsTheLineFeedOfTheNext) {
  TestBrowser t;
  // The first line's CR is byte 4096, its LF opens the second piece.
  std::string first(4095, 'x');
  std::string bytes = first + "\r\nsecond\r\n";
  std::string last;
  EXPECT_EQ(ReadAll(t, bytes, last), (std::vector<std::string>{first, "second"}));
}

TEST(ReadPageLine, LastLineWithoutLineEndAndFinalCtrlZ) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
    std::string last;
  } cases[] = {
      {"one\r\ntwo", {"one"}, "two"},
      {"one\r\ntwo\x1a", {"one"}, "two"},
      {"one\r\n\x1a", {"one"}, ""},
      {"one\r\n", {"one"}, ""},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    TestBrowser t;
    std::string last = "unset";
    EXPECT_EQ(ReadAll(t, c.bytes, last), c.lines) << c.bytes;
    EXPECT_EQ(last, c.last) << c.bytes;
  }
}

TEST(ReadPageLine, RestartAfterASeekReadsFromThere) {
  TestBrowser t;
  t.dir.Write("page.pg", "alpha\r\nbeta\r\ngamma\r\n");
  ASSERT_EQ(t->dos.Open(1, t.Dos("page.pg"), dos::OpenMode::BinaryRead), dos::Error::None);
  int state = kReaderRestart;
  EXPECT_EQ(ReadPageLine(*t, 1, state), "alpha");
  t->dos.Files().Seek(1, 14);  // "gamma"
  state = kReaderRestart;
  EXPECT_EQ(ReadPageLine(*t, 1, state), "gamma");
  EXPECT_GE(state, 0);
}

TEST(WriteTrailer, WritesTheTablesInTheirFixedForm) {
  TestBrowser t;
  PageState& page = t->page;
  page.pageLineCount = 57;
  page.pageMaxWidth = 78;
  page.packCount = 1;
  page.packOffset.Redim(1);
  page.packOffset[1] = 1;
  t->convert.linkRecord.links.Add(41, "CHAPTER2.HTM#PART3,4");
  SetPageTitle(*t, "A Title");
  ASSERT_EQ(t->dos.Open(1, t.Dos("out.pg"), dos::OpenMode::Output), dos::Error::None);
  WriteTrailer(*t);
  EXPECT_FALSE(t->dos.Files().IsOpen(1));
  EXPECT_EQ(testing_support::ReadFileBytes(t.dir.Path() / "out.pg"),
            "\r\n<[{--EOF--}]>\r\nTitle: A Title\r\nMaxLines:  57 \r\nMaxWidth:  78 \r\n"
            "Pack Counters:  1 \r\n1,1\r\nHRef Info:  1 \r\n1,41,CHAPTER2.HTM#PART3,4\r\n"
            "Target Info:  0 \r\n");
}

TEST(FramedNumber, BlankOrMinusBeforeAndABlankAfter) {
  EXPECT_EQ(FramedNumber(57), " 57 ");
  EXPECT_EQ(FramedNumber(0), " 0 ");
  EXPECT_EQ(FramedNumber(-5), "-5 ");
}

}  // namespace
