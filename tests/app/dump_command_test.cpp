// The --dump and --page commands.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/dump.h"
#include "tests/support/convert_support.h"

namespace {

// The dump commands write their page file in TMPDIR: a directory of the test's own.
class DumpCommand : public testing::Test {
 protected:
  // Both streams are emptied first, so the checks after a call see the output of that call alone.
  int Run(const std::string& command, const std::string& file) {
    out.str("");
    err.str("");
    return RunDumpCommand({command, file}, HostTestEnvironment(), out, err);
  }
  // The page file must be gone once a command returns, whether it succeeded or failed.
  bool ScratchEmpty() const { return std::filesystem::is_empty(scratch.Path()); }

  testing_support::TempDir docs;
  testing_support::ScratchTmpDir scratch;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(DumpCommand, DumpPrintsTheLinesWithoutCodesAsUtf8) {
  std::string file = docs.Write("a.htm",
                                "<HTML><BODY><B>bold</B> &amp; <A HREF=x>link</A>"
                                "<HR WIDTH=10%></BODY>")
                         .string();
  EXPECT_EQ(Run("--dump", file), 0);
  // The rule of 10% is expected as 35 blanks and 7 line glyphs of three UTF-8 bytes each, followed
  // by an empty line.
  EXPECT_EQ(out.str(), "bold & link\n" + std::string(35, ' ') +
                           "\xE2\x94\x80\xE2\x94\x80"
                           "\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\n\n");
  EXPECT_EQ(err.str(), "");
  EXPECT_TRUE(ScratchEmpty());
}

TEST_F(DumpCommand, PageWritesThePageFileItself) {
  std::string source = "<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY><A HREF=x.htm>x</A></BODY>";
  std::string file = docs.Write("b.htm", source).string();
  EXPECT_EQ(Run("--page", file), 0);
  EXPECT_TRUE(ScratchEmpty());
  EXPECT_NE(out.str().find("Title: T\r\n"), std::string::npos);
  // The expected bytes come from converting the same source directly, so the comparison covers the
  // whole page, line ends included, without a copy of the page format in this test.
  TestBrowser t;
  Converted page = ConvertDocument(t, source);
  EXPECT_EQ(out.str(), page.bytes);
}

// Each failure returns 1 and gives its reason on the error stream.
TEST_F(DumpCommand, MissingEmptyAndBinaryFilesFail) {
  EXPECT_EQ(Run("--dump", (docs.Path() / "none.htm").string()), 1);
  EXPECT_NE(err.str().find("does not exist"), std::string::npos);
  EXPECT_EQ(Run("--page", docs.Write("empty.htm", "").string()), 1);
  EXPECT_EQ(err.str(), "This file has no readable characters\n");
  // 64 zero bytes stand for a binary file.
  EXPECT_EQ(Run("--dump", docs.Write("bin.dat", std::string(64, '\0')).string()), 1);
  EXPECT_NE(err.str().find(" appears to be a binary file, not an HTML/Text file.\n"),
            std::string::npos);
  // Run empties the output at each call, so this looks at the last one; the scratch directory is
  // not emptied between calls, so its check covers all three.
  EXPECT_EQ(out.str(), "");
  EXPECT_TRUE(ScratchEmpty());
}

}  // namespace
