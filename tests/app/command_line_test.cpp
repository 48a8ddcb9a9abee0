// The Linux command line: "--" commands, and the command tail start-up parses.

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Drive D stands for /srv/intranet, so a host path below it becomes a D: path and one outside it a
// C: path, while options keep their "/". A path with a blank is quoted to stay one word. The UTF-8
// bytes of "é" and "»" become the single bytes 82 and AF (hexadecimal).
TEST(CommandTail, WordsInCodePage437HostPathsInDosForm) {
  auto drives = dos::DriveTable::FromVariable("D=/srv/intranet");
  struct Case {
    std::vector<std::string> words;
    std::string tail;
  } cases[] = {
      {{"/u=jdoe", "report.htm"}, "/u=jdoe report.htm"},
      {{"/U=ABC"}, "/U=ABC"},
      {{"/srv/intranet/index.htm"}, "D:\\index.htm"},
      {{"/tmp/a.htm"}, "C:\\tmp\\a.htm"},
      {{"/tmp/My Doc.htm"}, "\"C:\\tmp\\My Doc.htm\""},
      {{"caf\xc3\xa9.htm"}, "caf\x82.htm"},
      {{"\xc2\xbb/U=ABC"}, "\xaf/U=ABC"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandTail(c.words, drives), c.tail) << c.tail;
}

// A number is the exit code of a command that was carried out or refused; nullopt says that the
// words hold no such command.
TEST(RunOptionCommand, HelpVersionAndUnknownOptions) {
  const BrowserEnvironment environment;
  std::ostringstream out, err;
  EXPECT_EQ(RunOptionCommand({"--version"}, environment, out, err), 0);
  EXPECT_NE(out.str().find("quorvane 1.4"), std::string::npos);
  EXPECT_EQ(RunOptionCommand({"--help"}, environment, out, err), 0);
  EXPECT_NE(out.str().find("--dump FILE"), std::string::npos);
  EXPECT_EQ(RunOptionCommand({"--bogus"}, environment, out, err), 1);
  EXPECT_NE(err.str().find("unknown option --bogus"), std::string::npos);
  EXPECT_EQ(RunOptionCommand({"/u=abc", "x.htm"}, environment, out, err), std::nullopt);
}

}  // namespace
