// White space that real pages are full of: line breaks between two <BR> tags, pretty-printed
// table cells and captions. Each case converted whole and in chunks of every small size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/table_layout.h"
#include "tests/support/convert_support.h"

namespace {

struct Case {
  const char* what;
  std::string body;                // goes between <HTML><BODY> and </BODY></HTML>
  std::vector<std::string> lines;  // as the screen shows them, without the empty last ones
};

void ExpectPages(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    TestBrowser t;
    t->convert.layoutTable = LayoutTable;
    const std::string source = "<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY>" + c.body + "</BODY></HTML>";
    const Converted whole = ConvertDocument(t, source);
    EXPECT_EQ(Shown(whole), c.lines) << c.what << "\ninput: " << c.body;
    EXPECT_TRUE(whole.check.Sound()) << c.what << ": " << whole.check.problems.front();
    for (std::size_t size : SmallChunkSizes())
      EXPECT_EQ(ConvertDocument(t, source, size).bytes, whole.bytes)
          << c.what << " in chunks of " << size;
  }
}

// White space dropped where no run of text is pending leaves the white-space flag alone, so
// a break after a break and indentation still makes its empty line.
TEST(WhiteSpaceReadings, BreaksAfterBreaksAndIndentationMakeEmptyLines) {
  ExpectPages({
      {"XHTML breaks on lines of their own", "one<br />\n    <br />\ntwo", {"one", "", "two"}},
      {"breaks with CR LF and blank lines between", "one<BR>\r\n  \r\n\t<BR>two",
       {"one", "", "two"}},
      {"three breaks make two empty lines", "one<BR>\n<BR>\n<BR>\ntwo", {"one", "", "", "two"}},
      {"a break on the line after a table",
       "<TABLE BORDER><TR><TD>x</TD></TR></TABLE>\n<BR>\nafter",
       {"┌────┐", "│ x  │", "└────┘", "", "after"}},
      {"a break after white space at the start of a paragraph", "a</P> <BR>b",
       {"a", "", "", "b"}},
      {"a break after a blank that ends text still ends its line", "a <BR>b", {"a ", "b"}},
      {"a break after a paragraph end that followed a blank is ignored", "a </P>\n<BR>b",
       {"a ", "", "b"}},
  });
}

// A cell's white space is measured wherever it does not follow other white space, right
// after the cell's tag too; the cell's text starts at its first character all the same.
TEST(WhiteSpaceReadings, PrettyPrintedCellsMeasureTheirWhiteSpace) {
  ExpectPages({
      {"a cell on lines of its own", "<TABLE BORDER><TR><TD>\nabc\n</TD></TR></TABLE>",
       {"┌───────┐", "│ abc   │", "└───────┘"}},
      {"a blank after the cell's tag", "<TABLE BORDER><TR><TD> abc</TD></TR></TABLE>",
       {"┌──────┐", "│ abc  │", "└──────┘"}},
      {"white space after the text only", "<TABLE BORDER><TR><TD>abc \r\n</TD></TR></TABLE>",
       {"┌──────┐", "│ abc  │", "└──────┘"}},
      {"no white space", "<TABLE BORDER><TR><TD>abc</TD></TR></TABLE>",
       {"┌─────┐", "│ abc │", "└─────┘"}},
      // White space that ended the cell before stands before the next one's tag.
      {"pretty-printed rows",
       "<TABLE BORDER>\n<TR>\n<TD>\na\n</TD>\n<TD>\nb\n</TD>\n</TR>\n</TABLE>",
       {"┌─────┬────┐", "│ a   │ b  │", "└─────┴────┘"}},
      {"a second cell right after text",
       "<TABLE BORDER><TR><TD>a</TD><TD>\nbcd\n</TD></TR></TABLE>",
       {"┌────┬───────┐", "│ a  │ bcd   │", "└────┴───────┘"}},
  });
}

// A caption is trimmed of blanks; a line break at its end is the blank it becomes.
TEST(WhiteSpaceReadings, CaptionsAreTrimmedOfBlanksOnly) {
  const std::string table = "<TR><TD>x</TD><TD>y</TD></TR></TABLE>";
  const std::vector<std::string> rows{"┌────┬────┐", "│ x  │ y  │", "└────┴────┘"};
  auto above = [&rows](const std::string& caption) {
    std::vector<std::string> lines{caption};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
  };
  ExpectPages({
      {"blanks at both ends", "<TABLE BORDER><CAPTION>  Title  </CAPTION>" + table,
       above("   Title")},
      {"a line break at the end", "<TABLE BORDER><CAPTION>Title\n</CAPTION>" + table,
       above("  Title ")},
      {"a blank and CR LF at the end", "<TABLE BORDER><CAPTION> Title \r\n</CAPTION>" + table,
       above("  Title ")},
      {"a line break at the start", "<TABLE BORDER><CAPTION>\r\nTitle</CAPTION>" + table,
       above("   Title")},
      {"TABs count as blanks", "<TABLE BORDER><CAPTION>\tTitle\t</CAPTION>" + table,
       above("   Title")},
  });
}

}  // namespace
