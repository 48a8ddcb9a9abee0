// The scan of table portions: rows and cells, alignments, measures, captions, borders,
// nested tables, comments, and where a portion that does not end the table is cut.

#include <gtest/gtest.h>

#include "convert/table_scan.h"

namespace {

// The defaults describe a whole document in a single portion: the source ends with the text,
// nothing is carried in, the text opens the table and no column has a known width. A follow-up
// portion passes the carry of the one before it, with startsTable false.
PortionScan Scan(std::string_view text, bool sourceEnds = true, ScanCarry carry = {},
                 bool startsTable = true, int knownColumns = 0) {
  return ScanPortion(ScanInput{text, carry, startsTable, sourceEnds, knownColumns, {}});
}

// Every cell as "text/alignment", rows separated by "|".
std::string Cells(const PortionScan& scan) {
  std::string out;
  for (const TableRow& row : scan.rows) {
    // The first row is told by its address and not by an empty out, because a first row without
    // cells leaves out empty: "<TABLE><TR><TR><TD>x" must still read "|x/0", with its bar.
    if (&row != &scan.rows.front()) out += "|";
    // A row that goes on from the portion before gets "+" ahead of its cells, so "+z/0" is a
    // continued row with one cell.
    if (row.continued) out += "+";
    // Alignment prints as a number: 0 for left, 1 for centred, 2 for right.
    for (std::size_t i = 0; i < row.cells.size(); ++i)
      out += (i ? "," : "") + row.cells[i].text + "/" + std::to_string(row.cells[i].alignment);
  }
  return out;
}

TEST(TableScan, RowsAndCells) {
  struct Case {
    const char* what;
    std::string text;
    std::string cells;
  };
  // Where </TD> is left out, the next <TD>, <TR> or </TABLE> has to end the cell. The slash before
  // the number comes from Cells: "< 5 </0" is the text "< 5 <" with alignment 0. The case of the
  // last row without </TR> rests on sourceEnds being true; with false an unfinished row is held
  // back.
  const Case cases[] = {
      {"two cells", "<TABLE><TR><TD>ab cd</TD><TD ALIGN=RIGHT>x</TD></TR></TABLE>", "ab cd/0,x/2"},
      {"header cells are bold and centred", "<TABLE><TR><TH>h</TH><TH ALIGN=LEFT>i</TABLE>",
       "<B>h</B>/1,<B>i</B>/0"},
      {"row alignment, overridden by a cell",
       "<TABLE><TR ALIGN=CENTER><TD>a<TD ALIGN=LEFT>b<TR><TD>c</TABLE>", "a/1,b/0|c/0"},
      {"VALIGN is no ALIGN", "<TABLE><TR VALIGN=TOP><TD VALIGN=BOTTOM>a</TABLE>", "a/0"},
      {"cells without rows make one row", "<TABLE><TD>a<TD>b</TABLE>", "a/0,b/0"},
      {"a row without cells", "<TABLE><TR><TR><TD>x</TABLE>", "|x/0"},
      {"text outside cells is dropped",
       "<TABLE>junk<TR>more<TD>in</TD>out</TR>and<TR><TD>x</TD></TR></TABLE>", "in/0|x/0"},
      {"inner tags belong to the cell", "<TABLE><TD><A HREF=x>link</A> <B>b</B></TABLE>",
       "<A HREF=x>link</A> <B>b</B>/0"},
      {"leading white space is no cell text", "<TABLE><TD>\r\n  a  </TD></TABLE>", "a  /0"},
      {"a lone < is cell text", "<TABLE><TD>< 5 <</TD></TABLE>", "< 5 </0"},
      {"THEAD and TBODY are no cells",
       "<TABLE><THEAD><TR><TH>h</TH></TR></THEAD><TBODY><TR><TD>d</TD></TR></TBODY></TABLE>",
       "<B>h</B>/1|d/0"},
      {"a comment is cell text and its tags are not the table's",
       "<TABLE><TD>a<!-- </TABLE><TABLE><TR> -->b</TD></TABLE>",
       "a<!-- </TABLE><TABLE><TR> -->b/0"},
      {"a script is cell text and its tags are not the table's",
       "<TABLE><TD>a<SCRIPT>'</TABLE><TR>-->'</SCRIPT>b</TD></TABLE>",
       "a<SCRIPT>'</TABLE><TR>-->'</SCRIPT>b/0"},
      {"so is a style sheet, and outside cells it is dropped",
       "<TABLE><style>'<TD>'</style><TR><TD><STYLE>x</STYLE></TABLE>", "<STYLE>x</STYLE>/0"},
      {"text before a nested table stays in its cell",
       "<TABLE><TD>before<TABLE><TR><TD>inner</TABLE>", "before/0|inner/0"},
      {"a last row without </TR> at the end of the document", "<TABLE><TR><TD>a</TD></TR><TR><TD>b",
       "a/0|b/0"},
      {"closing tags with blanks and slashes", "<TABLE><TR><TD>a</TD ></TR ><TR><TD>b</TABLE >",
       "a/0|b/0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Cells(Scan(c.text)), c.cells) << c.what;
}

TEST(TableScan, TagNamesAreUpperCasedUpToTheirFirstBlank) {
  const std::string longName(40, 'X');
  // With its brackets this name is 1 + 29 + 1 = 31 characters and comes back whole. The cut name
  // expected below is just as long: 6 characters of "<TABLE" and 25 of the X's.
  const std::string fits(29, 'Y');
  struct Case {
    std::string tag;
    std::string name;
  };
  const Case cases[] = {
      {"<td>", "<TD>"},
      {"<td align=right>", "<TD>"},
      {"<TD/>", "<TD>"},
      {"</tr\r\n>", "</TR>"},
      {"<\tB>", "< B>"},  // a blank right after "<" belongs to the name
      {"<br/ >", "<BR/>"},
      {"<" + fits + ">", "<" + fits + ">"},
      // Longer than any name a table knows: cut short, and without its ">" it equals none.
      {"<table" + longName + " border>", "<TABLE" + longName.substr(0, 25)},
  };
  for (const Case& c : cases) {
    TagNameBuffer buffer;
    EXPECT_EQ(TableTagName(c.tag, buffer), c.name) << c.tag;
  }
  // A long name that begins with TABLE still opens a table, and one that begins with TD is
  // no cell.
  EXPECT_EQ(Cells(Scan("<TABLE><TR><TD" + longName + ">a<TD>b</TABLE>")), "b/0");
  EXPECT_TRUE(Scan("<TABLE" + longName + " BORDER><TR><TD>a</TABLE>").border.value_or(false));
}

// The text has 1026 <TD> cells and one <TH>. The first row takes 1024 of them, and c1025, c1026
// and the header go to a second row that keeps ALIGN=RIGHT.
TEST(TableScan, ARowWithMoreCellsThanColumnsGoesOnInANewRow) {
  std::string row = "<TABLE><TR ALIGN=RIGHT>";
  for (int i = 1; i <= kMaxTableColumns + 2; ++i) row += "<TD>c" + std::to_string(i);
  PortionScan scan = Scan(row + "<TH>h</TABLE>");
  ASSERT_EQ(scan.rows.size(), 2u);
  ASSERT_EQ(scan.rows[0].cells.size(), static_cast<std::size_t>(kMaxTableColumns));
  // The literal ties the test to a limit of 1024: another kMaxTableColumns fails here even where
  // the size check above passes.
  EXPECT_EQ(scan.rows[0].cells.back().text, "c1024");
  ASSERT_EQ(scan.rows[1].cells.size(), 3u);
  EXPECT_EQ(scan.rows[1].cells[0].text, "c1025");
  EXPECT_EQ(scan.rows[1].cells[0].alignment, 2);
  EXPECT_EQ(scan.rows[1].cells[2].text, "<B>h</B>");
  EXPECT_EQ(scan.columns.size(), static_cast<std::size_t>(kMaxTableColumns));
}

TEST(TableScan, TheTableEndsAtTheFirstEndTagOutsideComments) {
  PortionScan scan = Scan("<TABLE><TD>a<!-- </TABLE> --></TD></TABLE>after</TABLE>");
  EXPECT_TRUE(scan.tableEnd);
  EXPECT_FALSE(scan.nested);
  // afterTable is an offset into the scanned text, just past the ">" of the end tag, so what is
  // left begins with "after".
  EXPECT_EQ(std::string("<TABLE><TD>a<!-- </TABLE> --></TD></TABLE>after</TABLE>")
                .substr(scan.afterTable),
            "after</TABLE>");
  PortionScan nested = Scan("<TABLE><TD>a<TABLE BORDER><TD>b</TABLE>rest</TABLE>");
  EXPECT_TRUE(nested.nested);
  // The outer <TABLE> has no BORDER, so the true value comes from the tag of the nested table.
  EXPECT_TRUE(*nested.border);
}

TEST(TableScan, MeasuresWordsAndLines) {
  struct Case {
    const char* what;
    std::string cell;
    int shortest;
    // The longest line, with a run of white space counted as one: "ab cde" gives 2 + 1 + 3 = 6.
    int preferred;
  };
  // A tag that ends no line does not end a word either: "aaa<FONT SIZE=2>bbbbb" is one word of 3 +
  // 5 = 8, while a <BR/> in its place leaves 5 for both measures. White space counts at both ends:
  // "\r\n ab\r\n" is 1 + 2 + 1 = 4.
  const Case cases[] = {
      {"one line", "ab cde", 3, 6},
      {"a blank after the text counts on the line", "ab cde ", 3, 7},
      {"inner tags take no room", "<B>ab</B> <I>c</I>", 2, 4},
      {"a paragraph makes two measured lines", "aaa<P>bbbbb", 5, 5},
      {"headings and lists with attributes end lines", "aaaa<H2 ALIGN=CENTER>bb", 4, 4},
      {"a break with a slash ends a line", "aaa<BR/>bbbbb", 5, 5},
      {"a break with an attribute ends a line", "aaa<BR CLEAR=ALL>bbbbb", 5, 5},
      {"a rule with a width ends a line", "aaa<HR WIDTH=50%>bbbbb", 5, 5},
      {"other tags do not", "aaa<FONT SIZE=2>bbbbb", 8, 8},
      {"white space right after the cell's tag counts on the line", "\r\n ab\r\n", 2, 4},
      {"scripts and style sheets take no room",
       "ab<SCRIPT>var x = 'long words';</SCRIPT> c<STYLE>p { margin: 0 }</STYLE>d", 2, 5},
  };
  for (const Case& c : cases) {
    PortionScan scan = Scan("<TABLE><TD>" + c.cell + "</TD></TABLE>");
    ASSERT_EQ(scan.columns.size(), 1u) << c.what;
    EXPECT_EQ(scan.columns[0].shortest, c.shortest) << c.what;
    EXPECT_EQ(scan.columns[0].preferred, c.preferred) << c.what;
  }
}

// Column 0 meets 4% first yet ends with the 30% of the second row, so the 4% does not count as a
// request. Column 1 keeps its first 50% over the later 20%. WIDTH=80 has no percent sign and
// leaves column 2 at 0.
TEST(TableScan, PercentagesFromTheFirstCellThatAsksForOne) {
  PortionScan scan = Scan(
      "<TABLE><TR><TD WIDTH=4%>a<TD WIDTH=50%>b<TD WIDTH=80>c"
      "<TR><TD WIDTH=30%>d<TD WIDTH=20%>e</TABLE>");
  ASSERT_EQ(scan.columns.size(), 3u);
  EXPECT_DOUBLE_EQ(scan.columns[0].percentage, 0.3);
  EXPECT_DOUBLE_EQ(scan.columns[1].percentage, 0.5);
  EXPECT_DOUBLE_EQ(scan.columns[2].percentage, 0);
}

TEST(TableScan, CaptionsAndBorders) {
  struct Case {
    std::string table;
    std::string caption;
    // 1 is above the table, which is also the default, and -1 is below it.
    int position;
    int alignment;
    bool border;
  };
  // ALIGN serves two ends: BOTTOM moves the caption, while LEFT and RIGHT align it. VALIGN sets
  // the position alone and leaves the text centred. A bare BORDER turns the border on and BORDER=0
  // turns it off, quoted or not.
  const Case cases[] = {
      {"<TABLE BORDER><CAPTION> Cap </CAPTION>", "Cap", 1, 1, true},
      {"<TABLE BORDER=0><CAPTION ALIGN=BOTTOM>Cap</CAPTION>", "Cap", -1, 1, false},
      {"<TABLE BORDER=\"0\"><CAPTION VALIGN=BOTTOM>Cap</caption>", "Cap", -1, 1, false},
      {"<TABLE BORDER><CAPTION ALIGN=RIGHT>Cap</CAPTION>", "Cap", 1, 2, true},
      {"<TABLE BORDER=2><CAPTION ALIGN=LEFT>Cap</CAPTION>", "Cap", 1, 0, true},
      {"<TABLE><CAPTION>Cap</CAPTION>", "Cap", 1, 1, false},
      {"<TABLE><CAPTION VALIGN=BOTTOM ALIGN=LEFT>Cap</CAPTION>", "Cap", -1, 0, false},
      {"<TABLE><CAPTION VALIGN=TOP ALIGN=RIGHT>Cap</CAPTION>", "Cap", 1, 2, false},
  };
  for (const Case& c : cases) {
    PortionScan scan = Scan(c.table + "<TR><TD>x</TABLE>");
    ASSERT_TRUE(scan.caption) << c.table;
    EXPECT_EQ(scan.caption->text, c.caption) << c.table;
    EXPECT_EQ(scan.caption->position, c.position) << c.table;
    EXPECT_EQ(scan.caption->alignment, c.alignment) << c.table;
    EXPECT_EQ(*scan.border, c.border) << c.table;
  }
  // A caption without its end tag gives none, and it must not swallow the row that follows.
  PortionScan open = Scan("<TABLE><CAPTION>never closed<TR><TD>x</TABLE>");
  EXPECT_FALSE(open.caption);
  EXPECT_EQ(Cells(open), "x/0");
}

TEST(TableScan, APortionIsCutAtItsFirstUnfinishedRow) {
  const std::string text = "<TABLE><TR><TD>a</TD></TR><TR><TD>b</TD><TD>c";
  PortionScan scan = Scan(text, false);
  EXPECT_FALSE(scan.tableEnd);
  EXPECT_EQ(Cells(scan), "a/0");
  // cut is an offset into the portion, and the text from there goes in front of the next one.
  // Nothing of that row was given out, so reading it again repeats no cell.
  EXPECT_EQ(text.substr(scan.cut), "<TR><TD>b</TD><TD>c");
  EXPECT_FALSE(scan.carry.inRow);
  // The next portion starts at that row.
  PortionScan next = Scan(text.substr(scan.cut) + "</TD></TR></TABLE>", true, scan.carry, false);
  EXPECT_EQ(Cells(next), "b/0,c/0");
  EXPECT_FALSE(next.nested);
}

TEST(TableScan, ARowLongerThanAPortionGoesOnInTheNext) {
  std::string words;
  while (words.size() < 9000) words += "word ";
  words += "tail";
  const std::string text = "<TABLE><TR><TD>x</TD><TH>" + words;
  // A cell that opens a column goes whole to the next portion, to be measured whole.
  PortionScan unmeasured = Scan(text, false);
  EXPECT_EQ(Cells(unmeasured), "x/0");
  EXPECT_EQ(text.substr(unmeasured.cut, 4), "<TH>");
  EXPECT_EQ(unmeasured.columns.size(), 1u);
  EXPECT_TRUE(unmeasured.carry.inRow);
  EXPECT_FALSE(unmeasured.carry.inCell);
  EXPECT_EQ(unmeasured.carry.column, 1);
  // In a column whose width is known the cell goes on in the next portion.
  PortionScan scan = Scan(text, false, {}, true, 2);
  ASSERT_EQ(scan.rows.size(), 1u);
  EXPECT_TRUE(scan.carry.inRow);
  EXPECT_TRUE(scan.carry.inCell);
  EXPECT_TRUE(scan.carry.header);
  // With a cell open, column already counts it: 2 here, against 1 for the cell held back above.
  EXPECT_EQ(scan.carry.column, 2);
  // Cut at white space, so no word is broken.
  EXPECT_EQ(text[scan.cut], ' ');
  const std::string& first = scan.rows[0].cells[1].text;
  // A header cell split in two makes two complete bold runs: this portion closes its <B>, and
  // carry.header lets the next one open its own.
  EXPECT_EQ(first.substr(first.size() - 8), "word</B>");
  PortionScan next =
      Scan(text.substr(scan.cut) + " end</TH></TR></TABLE>", true, scan.carry, false);
  ASSERT_EQ(next.rows.size(), 1u);
  EXPECT_TRUE(next.rows[0].continued);
  ASSERT_EQ(next.rows[0].cells.size(), 2u);
  // The cell given out before leaves an empty place here, so the cell that goes on keeps index 1
  // and with it its column.
  EXPECT_EQ(next.rows[0].cells[0].text, "");
  EXPECT_EQ(next.rows[0].cells[1].alignment, 1);
  const std::string& rest = next.rows[0].cells[1].text;
  EXPECT_EQ(rest, "<B>tail end</B>");
  // words is 1800 times "word " and "tail", 9004 characters. Without " tail" 8999 are left, and
  // the blank at the cut is in neither piece.
  EXPECT_EQ(first, "<B>" + words.substr(0, words.size() - 5) + "</B>");
}

TEST(TableScan, APortionEndingInsideATagOrCommentIsCutBeforeIt) {
  const std::string text = "<TABLE><TD>" + std::string(8100, 'x') + " y<A HREF=\"far";
  PortionScan scan = Scan(text, false, {}, true, 1);
  EXPECT_EQ(text.substr(scan.cut), "<A HREF=\"far");
  const std::string comment = "<TABLE><TD>" + std::string(8100, 'x') + " y<!-- no end";
  PortionScan inComment = Scan(comment, false, {}, true, 1);
  EXPECT_EQ(comment.substr(inComment.cut), "<!-- no end");
  ASSERT_EQ(inComment.rows.size(), 1u);
  EXPECT_EQ(inComment.rows[0].cells[0].text, std::string(8100, 'x') + " y");
  // A comment longer than a whole portion is dropped as it goes by.
  const std::string longComment = "<!--" + std::string(9000, 'c') + "-";
  PortionScan dropped = Scan(longComment, false, inComment.carry, false);
  EXPECT_EQ(dropped.carry.hiddenEnd, "-->");
  // The last two characters are held back, one fewer than "-->" has, so that an end split between
  // two portions is still found: "c-" here and "->" in the next.
  EXPECT_EQ(longComment.substr(dropped.cut), "c-");
  PortionScan after = Scan("c-->z</TD></TABLE>", true, dropped.carry, false);
  EXPECT_EQ(Cells(after), "+z/0");
  // So is a script, up to its end tag.
  const std::string longScript = "<script>" + std::string(9000, 's') + "--></scrip";
  PortionScan script = Scan(longScript, false, inComment.carry, false);
  EXPECT_EQ(script.carry.hiddenEnd, "</SCRIPT>");
  // Again one fewer than the awaited end has: "</SCRIPT>" is 9 characters and "></scrip" is 8. The
  // "-->" inside the script ends nothing, because hiddenEnd names the end to wait for.
  EXPECT_EQ(longScript.substr(script.cut), "></scrip");
  PortionScan rest = Scan("></script>z</TD></TABLE>", true, script.carry, false);
  EXPECT_EQ(Cells(rest), "+z/0");
}

}  // namespace
