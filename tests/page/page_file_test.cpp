// The page-line reader across its 4096-byte pieces, and the trailer writer.

#include "page/page_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page/line_reader.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::ReadFileBytes;
using testing_support::TempDir;

// Reads every line of a file through the reader; the text that came with -999 is last.
std::vector<std::string> ReadAll(const std::string& bytes, std::string& last) {
  // Writes the bytes to a temporary file and reads it under number 2, starting from
  // kReaderRestart. The text that arrives with kReaderEnd is not counted as a line; it goes to the
  // caller through last.
  TempDir dir;
  dos::FileTable files;
  EXPECT_EQ(files.Open(2, dir.Write("page.pg", bytes).string(), dos::OpenMode::BinaryRead),
            dos::Error::None);
  LineReader reader(files);
  std::vector<std::string> lines;
  int state = kReaderRestart;
  // The bound ends the loop if the reader never reports the end; last then keeps the value the
  // caller gave it.
  for (int guard = 0; guard < 100000; ++guard) {
    std::string line = reader.ReadPageLine(2, state);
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
  std::string bytes;
  std::vector<std::string> expected;
  for (int i = 0; i < 100; ++i) {
    std::string line(300, static_cast<char>('a' + i % 26));
    // The numbers 100 to 199 make the lines differ. The letters alone repeat after 26 lines, and a
    // line given twice or left out could pass unnoticed.
    line.replace(0, 3, std::to_string(100 + i));
    expected.push_back(line);
    bytes += line + "\r\n";
  }
  std::string last = "unset";
  EXPECT_EQ(ReadAll(bytes, last), expected);
  // The bytes end in CR LF, so no text is left over. Starting from "unset" proves that the reader
  // supplied the empty string.
  EXPECT_EQ(last, "");
}

TEST(ReadPageLine, CarriageReturnEndingAPieceSkipsTheLineFeedOfTheNext) {
  // The first line's CR is byte 4096, its LF opens the second piece.
  std::string first(4095, 'x');
  std::string bytes = first + "\r\nsecond\r\n";
  std::string last;
  EXPECT_EQ(ReadAll(bytes, last), (std::vector<std::string>{first, "second"}));
}

// Text after the last CR LF comes back in last and not as a line, and a Ctrl-Z at the end belongs
// to neither.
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
    std::string last = "unset";
    EXPECT_EQ(ReadAll(c.bytes, last), c.lines) << c.bytes;
    EXPECT_EQ(last, c.last) << c.bytes;
  }
}

TEST(ReadPageLine, RestartAfterASeekReadsFromThere) {
  TempDir dir;
  dos::FileTable files;
  ASSERT_EQ(files.Open(1, dir.Write("page.pg", "alpha\r\nbeta\r\ngamma\r\n").string(),
                       dos::OpenMode::BinaryRead),
            dos::Error::None);
  LineReader reader(files);
  int state = kReaderRestart;
  EXPECT_EQ(reader.ReadPageLine(1, state), "alpha");
  // Positions count from 1: "alpha" and "beta" take 7 and 6 bytes with their line ends, so "gamma"
  // begins at 14. The state is then set back to kReaderRestart to make the reader start there.
  files.Seek(1, 14);  // "gamma"
  state = kReaderRestart;
  EXPECT_EQ(reader.ReadPageLine(1, state), "gamma");
  EXPECT_GE(state, 0);
}

// The reads alternate between the files, so a place or buffer shared by the two readers would mix
// up their lines.
TEST(ReadPageLine, ReadersOfTwoFilesKeepTheirOwnPlace) {
  TempDir dir;
  dos::FileTable files;
  ASSERT_EQ(files.Open(1, dir.Write("a.pg", "a1\r\na2\r\n").string(), dos::OpenMode::BinaryRead),
            dos::Error::None);
  ASSERT_EQ(files.Open(2, dir.Write("b.pg", "b1\r\nb2\r\n").string(), dos::OpenMode::BinaryRead),
            dos::Error::None);
  LineReader first(files);
  LineReader second(files);
  int firstState = kReaderRestart;
  int secondState = kReaderRestart;
  EXPECT_EQ(first.ReadPageLine(1, firstState), "a1");
  EXPECT_EQ(second.ReadPageLine(2, secondState), "b1");
  EXPECT_EQ(first.ReadPageLine(1, firstState), "a2");
  EXPECT_EQ(second.ReadPageLine(2, secondState), "b2");
}

TEST(WriteTrailerLines, WritesTheTablesInTheirFixedForm) {
  TempDir dir;
  dos::FileTable files;
  PageTables tables;
  tables.pageTitle = "A Title";
  tables.pageLineCount = 57;
  tables.pageMaxWidth = 78;
  StartPacks(tables);
  LinkRecord record;
  // The target has a comma of its own. It is written last in its line, after the entry's number
  // and the page line, so the comma needs no quoting.
  record.links.Add(41, "CHAPTER2.HTM#PART3,4");
  const std::string path = (dir.Path() / "out.pg").string();
  ASSERT_EQ(files.Open(1, path, dos::OpenMode::Output), dos::Error::None);
  WriteTrailerLines(files, 1, tables, record);
  // WriteTrailerLines closes the file itself, which is why the bytes can be compared without a
  // Close here.
  EXPECT_FALSE(files.IsOpen(1));
  EXPECT_EQ(ReadFileBytes(path),
            "\r\n<[{--EOF--}]>\r\nTitle: A Title\r\nMaxLines:  57 \r\nMaxWidth:  78 \r\n"
            "Pack Counters:  1 \r\n1,1\r\nHRef Info:  1 \r\n1,41,CHAPTER2.HTM#PART3,4\r\n"
            "Target Info:  0 \r\n");
  // Writing the trailer also empties the link record.
  EXPECT_EQ(record.hrefCount(), 0);
}

// The place before the digits holds a blank or the minus, so 57 takes four characters and -5 takes
// three.
TEST(FramedNumber, BlankOrMinusBeforeAndABlankAfter) {
  EXPECT_EQ(FramedNumber(57), " 57 ");
  EXPECT_EQ(FramedNumber(0), " 0 ");
  EXPECT_EQ(FramedNumber(-5), "-5 ");
}

}  // namespace
