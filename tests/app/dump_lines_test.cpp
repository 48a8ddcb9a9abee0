// The --dump command prints the converter's page lines in large pieces, on a thread of its
// own: what it prints must be the page lines exactly as a line-by-line reading of the
// --page output gives them, also where a piece ends inside a line, a code or a CR LF, and
// however far the printing falls behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/dump.h"
#include "page/line_codes.h"
#include "platform/cp437.h"
#include "tests/support/test_browser.h"

namespace {

class DumpLines : public testing::Test {
 protected:
  std::string Run(const std::string& command, const std::string& file) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunDumpCommand({command, file}, HostTestEnvironment(), out, err), 0);
    EXPECT_EQ(err.str(), "");
    return out.str();
  }

  testing_support::TempDir docs;
  testing_support::ScratchTmpDir scratch;
};

// The dump of a page file read line by line: lines end at CR (an LF after it is skipped),
// the first MaxLines of them count, codes are left out and bytes become their glyphs.
std::string DumpOfPage(const std::string& page) {
  const std::size_t maxAt = page.find("MaxLines: ");
  const int maxLines = std::atoi(page.c_str() + maxAt + 10);
  std::string printed;
  std::size_t at = 0;
  for (int line = 0; line < maxLines; ++line) {
    std::size_t cr = page.find('\r', at);
    for (unsigned char byte : VisibleText(page.substr(at, cr - at))) {
      if (byte >= 0x20 && byte < 0x7F)
        printed += static_cast<char>(byte);
      else
        cp437::AppendUtf8(printed, cp437::Glyph(byte));
    }
    printed += '\n';
    at = cr + (page[cr + 1] == '\n' ? 2 : 1);
  }
  return printed;
}

TEST_F(DumpLines, PiecesGiveTheLinesOfTheWholePage) {
  // A page a little over one piece long, with lines of every length, codes, glyphs and
  // tabs; a first line of 0 to 79 characters moves the rest along one byte at a time, so
  // that the piece ends once at every kind of place (inside a code, between CR and LF).
  std::string body;
  for (int i = 0; i < 900; ++i) {
    body += "<P>" + std::string(static_cast<std::size_t>(i % 61), 'x') + " <B>caf&eacute;</B> ";
    body += "<A HREF=\"p" + std::to_string(i) + ".htm\">link " + std::to_string(i) + "</A>";
    if (i % 7 == 0) body += "<PRE>\tcol\tumns " + std::to_string(i) + "</PRE>";
    if (i % 11 == 0) body += "<HR WIDTH=" + std::to_string(i % 100) + "%>";
  }
  for (int shift = 0; shift < 80; ++shift) {
    SCOPED_TRACE(shift);
    const std::string html = "<HTML><BODY><P>" + std::string(static_cast<std::size_t>(shift), 'y') +
                             body + "</BODY></HTML>";
    const std::string file = docs.Write("big.htm", html).string();
    const std::string page = Run("--page", file);
    ASSERT_GT(page.find("<[{--EOF--}]>"), 65536u + 80u);
    ASSERT_EQ(Run("--dump", file), DumpOfPage(page));
  }
}

TEST_F(DumpLines, TextPagesAndPagesOfManyPieces) {
  // A text page's last line is the empty line its trailer starts with; pages of many pieces
  // make the converter wait for the printer.
  std::string text;
  for (int i = 0; i < 9000; ++i)
    text += "line " + std::to_string(i) + std::string(i % 90, '.') + "\n";
  std::string html = "<HTML><BODY>";
  for (int i = 0; i < 20000; ++i) html += "<P>word <I>" + std::to_string(i) + "</I> &amp; more";
  html += "</BODY></HTML>";
  for (const auto& [name, content] : {std::pair{"many.txt", text}, std::pair{"many.htm", html}}) {
    SCOPED_TRACE(name);
    const std::string file = docs.Write(name, content).string();
    const std::string page = Run("--page", file);
    ASSERT_GT(page.size(), 6u * 65536u);
    ASSERT_EQ(Run("--dump", file), DumpOfPage(page));
  }
}

}  // namespace
