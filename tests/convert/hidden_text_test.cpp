// Scripts and style sheets are no text: a SCRIPT or STYLE start tag hides everything up to
// its own end tag, in running text and in table cells, whatever it holds and wherever the
// source is cut into chunks, portions or segments. NOSCRIPT text is shown.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "convert/table_layout.h"
#include "tests/support/convert_support.h"

namespace {

// Converts bodies with SCRIPT and STYLE blocks in running text, preformatted text, comments and
// table cells, and checks that only the text around them reaches the page. Each body is converted
// whole first, and that page is the reference whose bytes the small chunks must repeat.
// LayoutTable is hooked in before converting, so hidden text that was wrongly measured would show
// as a wider cell. The last test makes its reference before it turns segments on, then compares
// pages converted ahead by threads with it.
std::string Document(const std::string& body) {
  return "<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY>" + body + "</BODY></HTML>";
}

TEST(HiddenText, ScriptsAndStyleSheetsShowNothing) {
  struct Case {
    const char* what;
    std::string body;
    std::vector<std::string> lines;
  };
  // Long enough to outgrow both a chunk and a table portion; one case puts it in running text,
  // another in a cell.
  const std::string longScript = "<SCRIPT>/* " + std::string(20000, 'j') + " */</SCRIPT>";
  // Whichever opens first decides what ends the hiding. Inside a script a comment mark means
  // nothing, so after '<!--' and the end tag the text is shown, with its "-->". Inside a comment
  // the SCRIPT tag means nothing, so "-->" brings the text back and the later </SCRIPT> is dropped
  // as a stray tag. Without an end tag, the rest of the document is hidden, the table's end tag
  // included.
  const Case cases[] = {
      {"a script between words", "a<SCRIPT>var x = 1;</SCRIPT> b", {"a b"}},
      {"attributes on the start tag",
       "a <script type=\"text/javascript\" src=\"x.js\">/* @license MIT */</script>b", {"a b"}},
      {"a style sheet", "<STYLE TYPE=\"text/css\">\nbody { color: red }\n</STYLE>\ntext",
       {"text"}},
      {"the end tag in any case", "<Script>x</sCrIpT>y<style>z</STYLE>!", {"y!"}},
      {"what looks like markup inside",
       "<SCRIPT>if (a < b && c > d) document.write('<B>no</B> &amp; <P>');</SCRIPT>yes",
       {"yes"}},
      {"a comment's end does not end a script", "<SCRIPT><!-- x --> y</SCRIPT>z", {"z"}},
      {"a comment does not hide a script's end", "<SCRIPT>'<!--'</SCRIPT>shown -->", {"shown -->"}},
      {"the other end tag does not end it", "<SCRIPT>'</STYLE>'</SCRIPT>x<STYLE>'</SCRIPT>'</STYLE>y",
       {"xy"}},
      {"a script holding a table", "<SCRIPT>w('<TABLE><TR><TD>x');</SCRIPT>after", {"after"}},
      {"a script inside a comment stays hidden with it", "<!-- <SCRIPT> -->shown</SCRIPT>!",
       {"shown!"}},
      {"an unclosed script hides the rest of the document", "kept <SCRIPT>never <B>ends</B>",
       {"kept "}},
      {"a script longer than many chunks", "a" + longScript + "b", {"ab"}},
      {"NOSCRIPT text is shown", "<NOSCRIPT>Turn scripts on</NOSCRIPT>", {"Turn scripts on"}},
      {"names that only begin like the tags hide nothing", "<SCRIPTS>a</SCRIPTS><STYLED>b", {"ab"}},
      {"a script in preformatted text", "<PRE>a<SCRIPT>\nx\n</SCRIPT>b\n</PRE>c", {"ab", "", "c"}},
      {"a script in a cell is not measured",
       "<TABLE BORDER><TR><TD>a<SCRIPT>var longer = 'than the cell';</SCRIPT>b</TD></TR></TABLE>",
       {"┌────┐", "│ ab │", "└────┘"}},
      {"a script in a cell holding table tags and a comment's end",
       "<TABLE BORDER><TR><TD>a<SCRIPT>w('</TD><TABLE><TD>-->');</SCRIPT>b</TD><TD>c</TD></TR>"
       "</TABLE>",
       {"┌────┬────┐", "│ ab │ c  │", "└────┴────┘"}},
      {"a script between rows",
       "<TABLE BORDER><TR><TD>a</TD></TR><SCRIPT>'<TR><TD>no</TD></TR>'</SCRIPT><TR><TD>b</TD>"
       "</TR></TABLE>",
       {"┌────┐", "│ a  │", "├────┤", "│ b  │", "└────┘"}},
      {"a style sheet in a cell",
       "<TABLE BORDER><TR><TD><STYLE>td { x: y }</STYLE>ab</TD></TR></TABLE>",
       {"┌────┐", "│ ab │", "└────┘"}},
      // The row goes on after it in a line of its own, as after a comment that long.
      {"a script longer than a table portion",
       "<TABLE BORDER><TR><TD>a" + longScript + "b</TD></TR></TABLE>after",
       {"┌────┐", "│ a  │", "│ b  │", "└────┘", "after"}},
      {"an unclosed script in a cell hides the rest of the document",
       "<TABLE BORDER><TR><TD>a<SCRIPT>x</TD></TR></TABLE>after",
       {"┌────┐", "│ a  │", "└────┘"}},
  };
  for (const Case& c : cases) {
    // A new browser for each case keeps what an unclosed script or table leaves behind from
    // reaching the next one.
    TestBrowser t;
    t->convert.layoutTable = LayoutTable;
    std::ostringstream messages;
    t->convert.messageSink = &messages;
    const Converted whole = ConvertDocument(t, Document(c.body));
    EXPECT_EQ(Shown(whole), c.lines) << c.what << "\ninput: " << c.body.substr(0, 200);
    EXPECT_TRUE(whole.check.Sound()) << c.what << ": " << whole.check.problems.front();
    // Table tags inside a script must not be reported as a nested table.
    EXPECT_EQ(messages.str(), "") << c.what;
    for (std::size_t size : SmallChunkSizes())
      EXPECT_EQ(ConvertDocument(t, Document(c.body), size).bytes, whole.bytes)
          << c.what << " in chunks of " << size;
  }
}

// A long page whose scripts span many lines, some of which open with tags, converted ahead
// in segments: the page is the one its own conversion makes alone.
TEST(HiddenText, SegmentsGiveThePageOfOneConversion) {
  std::ostringstream body;
  for (int n = 0; n < 400; ++n) {
    body << "<H2>Part " << n << "</H2>\n<P>Some words of part " << n << ".\n";
    // The hidden lines open with <P> and <TABLE> on purpose: segments are cut where lines start,
    // so a cut can fall inside a script and its segment would begin with what looks like markup.
    // Parts 0, 15, 30 and so on hold both a script and a style sheet.
    if (n % 3 == 0)
      body << "<SCRIPT>\nvar html = `\n<P>not shown\n<TABLE><TR><TD>no</TD></TR></TABLE>\n`;\n"
           << "</SCRIPT>\n";
    if (n % 5 == 0) body << "<style>\n<P> { margin: 0 }\n</style>\n";
  }
  const std::string source = Document(body.str());
  TestBrowser t;
  t->convert.layoutTable = LayoutTable;
  // Made before the segment settings below are changed, so that it can serve as the reference.
  const Converted alone = ConvertDocument(t, source, kChunkSize);
  ASSERT_TRUE(alone.check.Sound()) << alone.check.problems.front();
  // The later comparisons only prove that pages are equal, so the reference itself must be shown
  // to hold no script or style text.
  EXPECT_EQ(alone.bytes.find("not shown"), std::string::npos);
  EXPECT_EQ(alone.bytes.find("margin"), std::string::npos);
  int taken = 0;
  for (std::int64_t size : {std::int64_t{1500}, std::int64_t{3001}, std::int64_t{8192}}) {
    t->convert.segmentSize = size;
    t->convert.segmentThreads = 3;
    // Compared inside EXPECT_TRUE so that a failure does not print two long pages.
    EXPECT_TRUE(ConvertDocument(t, source, kChunkSize).bytes == alone.bytes)
        << "segments of " << size;
    taken += t->convert.segmentsTaken;
  }
  // If no segment had been used, the equal pages above would prove nothing. The count is summed,
  // so one size may take none.
  EXPECT_GT(taken, 0);
}

}  // namespace
