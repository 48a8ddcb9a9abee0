// Whole tables converted as part of documents: borders, widths, cells formatted by the line
// builder, links in cells, captions, portions of long tables, and the page lines they give.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "app/dump.h"
#include "convert/htmparse.h"
#include "convert/progress.h"
#include "convert/table_layout.h"
#include "convert/table_scan.h"
#include "tests/support/convert_support.h"

namespace {

// Converts small and long documents with tables and compares the resulting page lines, link
// records, trailer lines and messages with the expected ones. Document wraps a body, ConvertTable
// installs LayoutTable and runs the conversion, and Shown gives the lines as text in which codes
// appear in « ». The layout hook has to be set before the conversion starts. Several tests repeat
// a conversion with other chunk sizes, because the page must not depend on where the source is
// cut.
std::string Document(const std::string& body) {
  return "<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY>" + body + "</BODY>";
}

// Sets the layout hook on every call and so replaces one that the caller has installed. A test
// with a hook of its own has to call ConvertDocument itself.
Converted ConvertTable(TestBrowser& t, const std::string& body, std::size_t chunk = kWhole) {
  t->convert.layoutTable = LayoutTable;
  return ConvertDocument(t, Document(body), chunk);
}

// Returns the first line of the page file that starts with the label, without its line ends but
// with trailing blanks, as in "MaxWidth:  87 ". The result is empty if no line starts with it.
std::string Trailer(const Converted& page, const std::string& label) {
  std::size_t at = page.bytes.find("\r\n" + label);
  if (at == std::string::npos) return "";
  at += 2;
  // If no line end follows, find gives npos and the length is still larger than what is left, so
  // substr returns everything up to the end.
  return page.bytes.substr(at, page.bytes.find("\r\n", at) - at);
}

// Chunk sizes that move the source's chunk boundaries through every table of a case.
const std::vector<std::size_t>& ChunkSizes() {
  // Static, so the returned reference stays valid after the call. Size 1 puts a chunk boundary
  // between every two bytes, also inside tags and comment marks.
  static const std::vector<std::size_t> sizes{kWhole, 4096, 64, 7, 1};
  return sizes;
}

TEST(TableLayout, SmallTablesGiveTheirPageLines) {
  struct Case {
    const char* what;
    std::string body;
    std::vector<std::string> lines;
  };
  // Columns here are at least 2 wide, so a one-letter cell is followed by a fill blank and the
  // blank before the border. Codes take no width: Head in a column of 11 leaves 7 blanks, 3 before
  // and 4 after. The 50 per cent column is 35 wide, half of the 71 that a 78 character line leaves
  // after three borders and four blanks, rounded down. The list item's word is indented by 4 in a
  // column of 14, so it is cut after 10 letters. \xAE stands in a literal of its own because a hex
  // escape would swallow the c7 after it.
  const Case cases[] = {
      {"two columns with a border",
       "<TABLE BORDER><TR><TD>ab</TD><TD>cd</TD></TR></TABLE>",
       {"┌────┬────┐", "│ ab │ cd │", "└────┴────┘"}},
      {"the same without a border",
       "<TABLE><TR><TD>ab</TD><TD>cd</TD></TR></TABLE>",
       {"           ", "  ab   cd  ", "           "}},
      {"BORDER=0 is none",
       "<TABLE BORDER=0><TR><TD>ab</TD></TR></TABLE>",
       {"      ", "  ab  ", "      "}},
      {"a cell with a paragraph",
       "<TABLE BORDER><TR><TD>aaa<P>bbbbb</TD><TD>c</TD></TR></TABLE>",
       {"┌───────┬────┐", "│ aaa   │ c  │", "│       │    │", "│ bbbbb │    │", "└───────┴────┘"}},
      {"a short row leaves its missing columns blank",
       "<TABLE BORDER><TR><TD>a<TD>b<TR><TD>c</TABLE>",
       {"┌────┬────┐", "│ a  │ b  │", "├────┼────┤", "│ c  │    │", "└────┴────┘"}},
      {"a header cell is bold and centred",
       "<TABLE BORDER><TR><TH>Head</TH></TR><TR><TD>longer text</TD></TR></TABLE>",
       {"┌─────────────┐", "│    «c7»Head«c0»     │", "├─────────────┤", "│ longer text │",
        "└─────────────┘"}},
      {"four per cent is no share, fifty per cent half the room",
       "<TABLE BORDER><TR><TD WIDTH=4%>a<TD WIDTH=50%>b</TABLE>",
       {"┌────┬─" + std::string() + "────────────────────────────────────┐",
        "│ a  │ b" + std::string(34, ' ') + " │",
        "└────┴─" + std::string() + "────────────────────────────────────┘"}},
      {"cells aligned right and centred",
       "<TABLE BORDER><TR><TD ALIGN=RIGHT>r</TD><TD ALIGN=CENTER>c</TD></TR>"
       "<TR><TD>wider</TD><TD>wider</TD></TR></TABLE>",
       {"┌───────┬───────┐", "│     r │   c   │", "├───────┼───────┤", "│ wider │ wider │",
        "└───────┴───────┘"}},
      {"an unclosed table at the end of the document is written whole",
       "<TABLE BORDER><TR><TD>a</TD></TR><TR><TD>b",
       {"┌────┐", "│ a  │", "├────┤", "│ b  │", "└────┘"}},
      {"a table with no rows", "<TABLE BORDER></TABLE>", {"┌────┐", "│    │", "└────┘"}},
      {"THEAD is no header cell: it gives no row of its own",
       "<TABLE BORDER><THEAD><TR><TH>h</TH></TR></THEAD><TR><TD>d</TD></TR></TABLE>",
       {"┌────┐", "│ «c7»h«c0»  │", "├────┤", "│ d  │", "└────┘"}},
      {"raw page code brackets in a cell are shown as text",
       "<TABLE BORDER><TR><TD>\xAE"
       "c7\xAF</TD></TR><TR><TD>abcdefgh</TD></TR></TABLE>",
       {"┌──────────┐", "│ <<c7>>   │", "├──────────┤", "│ abcdefgh │", "└──────────┘"}},
      {"text before and after",
       "before<TABLE BORDER><TR><TD>x</TABLE>after",
       {"before", "┌────┐", "│ x  │", "└────┘", "after"}},
      {"a paragraph after a table starts with a blank line",
       "<TABLE BORDER><TR><TD>x</TABLE><P>para",
       {"┌────┐", "│ x  │", "└────┘", "", "para"}},
      {"a caption above",
       "<TABLE BORDER><CAPTION>Above</CAPTION><TR><TD>x</TD><TD>y</TABLE>",
       {"   Above", "┌────┬────┐", "│ x  │ y  │", "└────┴────┘"}},
      {"a caption below",
       "<TABLE BORDER><CAPTION ALIGN=BOTTOM>Below</CAPTION><TR><TD>x</TABLE>",
       {"┌────┐", "│ x  │", "└────┘", "Below"}},
      {"styles in cells stay in their cells",
       "<TABLE BORDER><TR><TD><B>bold words</B> here</TD><TD><I>it</TD></TR></TABLE>",
       {"┌─────────────────┬────┐", "│ «c7»bold words«c0» here │ «c8»it«c0» │",
        "└─────────────────┴────┘"}},
      {"a nested table's rows join the outer table, its end ends it",
       "<TABLE BORDER><TR><TD>out<TABLE><TR><TD>in</TD></TR></TABLE>rest</TD></TR></TABLE>z",
       {"       ", "  out  ", "       ", "  in   ", "       ", "restz"}},
      {"a list item's first word as wide as the column stays inside it",
       "<TABLE BORDER><TR><TD><UL><LI>abcdefghijklmn</UL></TD></TR></TABLE>",
       {"┌────────────────┐", "│   ∙            │", "│     abcdefghij │", "│     klmn       │",
        "└────────────────┘"}},
      {"a comment in a cell",
       "<TABLE BORDER><TR><TD>a<!-- </TABLE> -->b</TD></TR></TABLE>",
       {"┌────┐", "│ ab │", "└────┘"}},
  };
  for (const Case& c : cases) {
    for (std::size_t size : ChunkSizes()) {
      TestBrowser t;
      std::ostringstream messages;
      // Takes the message that the nested table case gives; its text is checked in
      // ANestedTableIsReportedOnce.
      t->convert.messageSink = &messages;
      Converted page = ConvertTable(t, c.body, size);
      EXPECT_EQ(Shown(page), c.lines) << c.what << " (chunks of " << size << ")";
      EXPECT_TRUE(page.check.Sound()) << c.what << ": " << page.check.problems.front();
    }
  }
}

TEST(TableLayout, ALinkInACellIsRecordedForItsRowLine) {
  TestBrowser t;
  Converted page = ConvertTable(t,
                                "<P>intro<TABLE BORDER><TR><TD>1</TD></TR><TR><TD>2</TD></TR>"
                                "<TR><TD>first line<BR><A HREF=\"x.htm\">link</A></TD>"
                                "<TD><A NAME=here>anchor</A></TD></TR></TABLE>");
  const std::vector<std::string> lines = Shown(page);
  // The ten lines are intro, the top border, 1, a rule, 2, a rule, three lines for the last row
  // and the bottom border. The last row needs three because "first line" wraps in its column.
  // ASSERT stops the test before a shorter page is indexed out of range.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[8], "│ «h1»link«h0»«c0»       │        │");
  EXPECT_NE(page.bytes.find("\r\nHRef Info:  1 \r\n1,9,X.HTM\r\n"), std::string::npos);
  EXPECT_EQ(lines[6], "│ first      │ anchor │");
  EXPECT_EQ(Trailer(page, "Target Info"), "Target Info:  1 ");
  EXPECT_NE(page.bytes.find("\r\n1,7,HERE\r\n"), std::string::npos);
  EXPECT_TRUE(page.check.Sound()) << page.check.problems.front();
}

TEST(TableLayout, AWideTableWidensThePage) {
  TestBrowser t;
  const std::string a(40, 'a');
  const std::string b(40, 'b');
  Converted page =
      ConvertTable(t, "<TABLE BORDER><TR><TD>" + a + "</TD><TD>" + b + "</TD></TR></TABLE>");
  EXPECT_EQ(Shown(page)[1], "│ " + a + " │ " + b + " │");
  // Two cells of 40, three borders and four blanks make 87.
  EXPECT_EQ(Trailer(page, "MaxWidth"), "MaxWidth:  87 ");
  EXPECT_TRUE(page.check.Sound()) << page.check.problems.front();
}

TEST(TableLayout, ANestedTableIsReportedOnce) {
  TestBrowser t;
  std::ostringstream messages;
  t->convert.messageSink = &messages;
  // Three levels of tables still give a single message.
  ConvertTable(t, "<TABLE><TR><TD><TABLE><TD>a<TABLE><TD>b</TABLE></TABLE>");
  EXPECT_EQ(messages.str(), std::string(kNestedTableMessage) + "\n");
  // Empties the stream so that the next check sees only the second conversion. Two tables one
  // after the other are not nested and give no message.
  messages.str("");
  ConvertTable(t, "<TABLE><TR><TD>a</TABLE><TABLE><TD>b</TABLE>");
  EXPECT_EQ(messages.str(), "");
}

// While the message is up, the progress window shows the table's rows too.
TEST(TableLayout, ANestedTableShowsAnOkMessageBoxOverTheProgress) {
  TestBrowser t;
  std::string during;
  bool tableRowsShown = false;
  // Both events are queued before the conversion, because the message box waits for its key inside
  // ConvertSourceFile. The callback stands first so that it sees the screen before Enter closes
  // the box. No message sink is set here, as the message has to reach the window.
  t.terminal.Then([&] {
    during = t.terminal.AllText();
    // The form is tested before its controls are read, so a missing progress window gives a failed
    // check and not a crash.
    tableRowsShown = t->convert.frmProgress && t->convert.frmProgress->lblTable.visible &&
                     t->convert.frmProgress->hscTable.visible;
  });
  t.terminal.Char(13);
  t.dir.Write("doc.htm", Document("<TABLE><TR><TD><TABLE><TD>a</TABLE>"));
  Browser& b = *t;
  b.convert.layoutTable = LayoutTable;
  b.dos.Files().CloseAll();
  ASSERT_TRUE(ConvertSourceFile(b, t.Dos("doc.htm"), t.Dos("page.pg")));
  EXPECT_NE(during.find("Nested tables are not supported!"), std::string::npos) << during;
  EXPECT_NE(during.find("Parsing HTML File"), std::string::npos) << during;
  EXPECT_TRUE(tableRowsShown);
  ASSERT_TRUE(b.convert.frmProgress);
  // The table rows of the progress window must be hidden again once the table is done, while the
  // form itself still exists.
  EXPECT_FALSE(b.convert.frmProgress->lblTable.visible);
  EXPECT_FALSE(b.convert.frmProgress->hscTable.visible);
  // Both queued events were used, so the box did appear and took the Enter key.
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

// The dump command, which has no windows, reports a nested table on standard error.
TEST(TableLayout, DumpReportsANestedTableOnStandardError) {
  testing_support::TempDir docs;
  testing_support::TempDir scratch;
  const char* old = std::getenv("TMPDIR");
  // Copied before setenv, which may make the pointer from getenv invalid. An unset variable and an
  // empty one both become an empty string, and both end as unset below.
  const std::string oldTmp = old != nullptr ? old : "";
  setenv("TMPDIR", scratch.Str().c_str(), 1);
  const std::string file =
      docs.Write("n.htm", "<HTML><BODY><TABLE BORDER><TR><TD>a<TABLE><TD>b</TABLE>").string();
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunDumpCommand({"--dump", file}, HostTestEnvironment(), out, err), 0);
  if (oldTmp.empty())
    unsetenv("TMPDIR");
  else
    setenv("TMPDIR", oldTmp.c_str(), 1);
  EXPECT_EQ(err.str(), std::string(kNestedTableMessage) + "\n");
  // The inner table's BORDER (none) replaces the outer one's.
  EXPECT_EQ(out.str(), "           \n  a    b   \n           \n\n");
}

// A table of many rows needs several portions; its page is the same however the source is
// cut into chunks, and links and packs stay right across the portions.
TEST(TableLayout, ALongTableInPortions) {
  std::string rows;
  for (int i = 1; i <= 400; ++i) {
    std::string n = std::to_string(i);
    // The number in each row makes its texts longer at 10 and again at 100, which is what brings
    // later rows beyond the column widths.
    rows += "<TR><TD>row " + n + "</TD><TD><A HREF=\"p" + n + ".htm\">page " + n +
            "</A> and more words to wrap</TD></TR>\r\n";
  }
  const std::string body = "<TABLE BORDER>" + rows + "</TABLE>after";
  TestBrowser whole;
  Converted reference = ConvertTable(whole, body);
  ASSERT_TRUE(reference.check.Sound()) << reference.check.problems.front();
  EXPECT_EQ(reference.check.hrefCount, 400);
  const std::vector<std::string> lines = Shown(reference);
  // The widths come from the first portion: later rows with longer numbers wrap.
  EXPECT_EQ(lines.front(), "┌────────┬────────────────────────────────┐");
  // The columns are 6 and 30 wide, which fits "row 99" and "page 99 and more words to wrap"
  // exactly. From row 100 on both texts are one character too long, so each row takes two lines,
  // as row 400 shows below.
  EXPECT_EQ(lines[1], "│ row 1  │ «h1»page 1«h0»«c0» and more words to wrap  │");
  EXPECT_EQ(lines[lines.size() - 4], "│ row    │ «h400»page 400«h0»«c0» and more words to     │");
  EXPECT_EQ(lines[lines.size() - 3], "│ 400    │ wrap                           │");
  EXPECT_EQ(lines[lines.size() - 2], "└────────┴────────────────────────────────┘");
  EXPECT_EQ(lines.back(), "after");
  for (std::size_t size : {std::size_t{4096}, std::size_t{1000}, std::size_t{7}}) {
    TestBrowser t;
    Converted page = ConvertTable(t, body, size);
    // Compares whole files, so link records and trailer have to agree as well as the visible
    // lines. Comparing inside EXPECT_TRUE keeps a failure from printing both pages.
    EXPECT_TRUE(page.bytes == reference.bytes) << size;
  }
}

// The layout reads ahead of a table; the text it leaves is converted before more is read,
// so with thousands of tables close together the text handed to each stays small (it grew
// by a chunk with every table before, making time and memory grow with the square).
TEST(TableLayout, TablesCloseTogetherAreHandedSmallTexts) {
  std::string body;
  for (int i = 1; i <= 3000; ++i)
    body += "<TABLE><TR><TD>" + std::to_string(i) + "</TD></TR></TABLE>\r\n";
  body += "end";
  TestBrowser t;
  std::size_t tables = 0;
  std::size_t longest = 0;
  // Measures each text and passes it on to the real layout, so the page is still the ordinary one.
  // The size has to be read before the text is moved away.
  t->convert.layoutTable = [&](ConversionContext& cx, std::string text) {
    ++tables;
    longest = std::max(longest, text.size());
    return LayoutTable(cx, std::move(text));
  };
  // Calls ConvertDocument directly, because ConvertTable would put LayoutTable in place of the
  // measuring hook.
  Converted page = ConvertDocument(t, Document(body), 4096);
  ASSERT_TRUE(page.check.Sound()) << page.check.problems.front();
  // The hook runs once for each table; a table handed over twice or skipped would change the
  // count.
  EXPECT_EQ(tables, 3000u);
  EXPECT_LT(longest, 3 * kTablePortion);
  TestBrowser whole;
  // The page read in chunks must also equal the one made from the whole source without the
  // measuring hook.
  EXPECT_TRUE(page.bytes == ConvertTable(whole, body).bytes);
}

// Widths are fixed by the first portion; a column that only a later portion has gets a width
// of its own, and the lines from there on are drawn with it, so no cell is lost.
TEST(TableLayout, ALaterPortionWithMoreColumns) {
  std::string rows;
  // Each row is 32 characters, so 22,400 characters of two-column rows come before the row with
  // three cells.
  for (int i = 0; i < 700; ++i) rows += "<TR><TD>aa</TD><TD>bb</TD></TR>\n";
  TestBrowser t;
  Converted page = ConvertTable(t, "<TABLE BORDER>" + rows + "<TR><TD>x<TD>y<TD>zzz</TABLE>");
  const std::vector<std::string> lines = Shown(page);
  // Covers the indexes used below, from both the front and the end.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "┌────┬────┐");
  EXPECT_EQ(lines[1], "│ aa │ bb │");
  // This rule already has the third column, 5 wide for zzz and its two blanks, although the top
  // border was drawn with two columns. The lines written earlier stay as they are.
  EXPECT_EQ(lines[lines.size() - 3], "├────┼────┼─────┤");
  EXPECT_EQ(lines[lines.size() - 2], "│ x  │ y  │ zzz │");
  EXPECT_EQ(lines[lines.size() - 1], "└────┴────┴─────┘");
  EXPECT_TRUE(page.check.Sound()) << page.check.problems.front();
}

// Pages of the kind the intranet has, with their expected lines beside them (codes and box
// lines as their glyphs, in UTF-8).
TEST(TableLayout, FixturePagesAsExpected) {
  for (const char* name : {"staff", "schedule", "nested"}) {
    const std::string base = std::string(QV_FIXTURES) + "/convert/tables/" + name;
    const std::string source = testing_support::ReadFileBytes(base + ".htm");
    const std::string expected = testing_support::ReadFileBytes(base + ".txt");
    // Stops at an empty fixture, which would otherwise be converted as an empty document.
    ASSERT_FALSE(source.empty()) << base;
    for (std::size_t size : {kWhole, std::size_t{4096}, std::size_t{5}}) {
      TestBrowser t;
      std::ostringstream messages;
      t->convert.messageSink = &messages;
      Converted page = ConvertDocument(t, source, size);
      std::string shown;
      // Each line gets a newline, the last one too, so a .txt fixture has to end with one.
      for (const std::string& line : Shown(page)) shown += line + "\n";
      EXPECT_EQ(shown, expected) << name << " in chunks of " << size;
      EXPECT_TRUE(page.check.Sound()) << name << ": " << page.check.problems.front();
    }
  }
}

}  // namespace
