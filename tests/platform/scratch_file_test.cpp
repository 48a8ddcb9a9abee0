/*
 * Tests the scratch files of a FileTable, which are opened by number and never show a name in the
 * temporary directory. The tests write, seek, read back and append through one number, then check
 * that two open numbers do not share content. Positions count from 1, while lengths count bytes
 * from 0. ScratchTmpDir comes before the table in each test, so the table is destroyed first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos/file_table.h"
#include "tests/support/test_support.h"

namespace {

using dos::Error;
using dos::FileTable;
using testing_support::ScratchTmpDir;

bool IsEmptyDirectory(const std::filesystem::path& dir) {
  return std::filesystem::is_empty(dir);
}

TEST(ScratchFile, ReadsBackWhatWasWrittenAndLeavesNoName) {
  ScratchTmpDir tmp;
  FileTable files;
  ASSERT_EQ(files.OpenScratch(4), Error::None);
  EXPECT_TRUE(files.IsOpen(4));
  EXPECT_EQ(files.Length(4), 0);
  EXPECT_TRUE(IsEmptyDirectory(tmp.Path()));

  // More than the write buffer, so that part of it is on disk and part still buffered.
  std::string bytes;
  for (int i = 0; bytes.size() < 100000; ++i) bytes += std::to_string(i) + ",line\r\n";
  EXPECT_EQ(files.Write(4, bytes), Error::None);
  EXPECT_EQ(files.Print(4, "last"), Error::None);
  // Print adds a line end of two bytes to the four of "last", hence 6. The four bytes of "more"
  // later bring the surplus to 10.
  EXPECT_EQ(files.Length(4), static_cast<std::int64_t>(bytes.size() + 6));
  ASSERT_EQ(files.Seek(4, 1), Error::None);
  std::string back;
  // Reads exactly the first block, which leaves the position at the start of "last" for LineInput.
  EXPECT_EQ(files.Read(4, bytes.size(), back), Error::None);
  EXPECT_EQ(back, bytes);
  std::string line;
  EXPECT_EQ(files.LineInput(4, line), Error::None);
  EXPECT_EQ(line, "last");
  EXPECT_TRUE(files.AtEnd(4));

  // Reading up to the end leaves the file ready to be written on.
  EXPECT_EQ(files.Write(4, "more"), Error::None);
  EXPECT_EQ(files.Length(4), static_cast<std::int64_t>(bytes.size() + 10));

  EXPECT_EQ(files.Close(4), Error::None);
  EXPECT_FALSE(files.IsOpen(4));
  EXPECT_TRUE(IsEmptyDirectory(tmp.Path()));
}

TEST(ScratchFile, EachOpeningIsAFileOfItsOwn) {
  ScratchTmpDir tmp;
  FileTable files;
  ASSERT_EQ(files.OpenScratch(1), Error::None);
  ASSERT_EQ(files.OpenScratch(2), Error::None);
  files.Write(1, "one");
  files.Write(2, "two!");
  EXPECT_EQ(files.Length(1), 3);
  EXPECT_EQ(files.Length(2), 4);
  files.CloseAll();
  ASSERT_EQ(files.OpenScratch(1), Error::None);
  // The number was used before with three bytes in it; opened again, it must start empty.
  EXPECT_EQ(files.Length(1), 0);
}

TEST(ScratchFile, NumbersAreCheckedAndAMissingDirectoryIsReported) {
  ScratchTmpDir tmp;
  FileTable files;
  EXPECT_EQ(files.OpenScratch(0), Error::BadFileNumber);
  EXPECT_EQ(files.OpenScratch(FileTable::kMaxFiles + 1), Error::BadFileNumber);
  ASSERT_EQ(files.OpenScratch(3), Error::None);
  EXPECT_EQ(files.OpenScratch(3), Error::FileAlreadyOpen);

  // With the directory gone no file can be made, and the failed opening must leave number 5
  // closed. The directory is created again before tmp goes out of scope.
  std::filesystem::remove_all(tmp.Path());
  EXPECT_EQ(files.OpenScratch(5), Error::PathNotFound);
  EXPECT_FALSE(files.IsOpen(5));
  std::filesystem::create_directories(tmp.Path());
}

}  // namespace
