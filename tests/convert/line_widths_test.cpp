// Lines that must keep within their room: a rule in an indented block, a code bracket shown
// as two characters and a reference of several at the margin, an image's ALT text in a
// narrow cell. Each document is
// converted whole and in small chunks; every line keeps within the page width, and every
// line of a table is as wide as its borders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page/line_codes.h"
#include "tests/support/convert_support.h"

namespace {

struct WidthCase {
  const char* what;
  std::string body;                // goes between <HTML><BODY> and </BODY></HTML>
  std::vector<std::string> lines;  // none: only the widths are checked
};

// `n` times the character `c` (readable: "-" is the rule's character).
std::string Times(int n, char c) {
  return std::string(static_cast<std::size_t>(n), c);
}

const std::vector<WidthCase>& RuleCases() {
  static const std::vector<WidthCase> cases{
      {"a whole rule in a list item",
       "<UL><LI>a<HR WIDTH=100%></UL>",
       {"  * a", Times(4, ' ') + Times(73, '-')}},
      {"a half rule in a list item",
       "<UL><LI>a<HR WIDTH=50%></UL>",
       {"  * a", Times(21, ' ') + Times(36, '-')}},
      {"a whole rule in a nested list",
       "<UL><LI>a<UL><LI>b<HR WIDTH=100%></UL></UL>",
       {"  * a", "      @ b", Times(8, ' ') + Times(69, '-')}},
      {"a whole rule in a definition",
       "<DL><DT>t<DD>d<HR WIDTH=100%></DL>",
       {"t", "    d", Times(4, ' ') + Times(73, '-')}},
      {"a whole rule in a quotation",
       "<BLOCKQUOTE>q<HR WIDTH=100%></BLOCKQUOTE>",
       {"    q", Times(4, ' ') + Times(69, '-'), "    "}},
      {"a rule wider than the room in a list is cut",
       "<UL><LI>a<HR WIDTH=400%></UL>",
       {"  * a", Times(4, ' ') + Times(73, '-')}},
      {"a whole rule at the margin", "<HR WIDTH=100%>", {Times(77, '-')}},
      {"a whole rule in a list in a cell",
       "<TABLE BORDER><TR><TD><UL><LI>a<HR WIDTH=100%></UL></TD><TD>b</TD></TR></TABLE>",
       {}},
      {"a whole rule in a list in a wide cell",
       "<TABLE BORDER><TR><TD>" + std::string(40, 'x') +
           "<UL><LI>a<HR WIDTH=100%></UL></TD><TD>b</TD></TR></TABLE>",
       {}},
      {"a half rule in a quotation in a cell",
       "<TABLE BORDER><TR><TD><BLOCKQUOTE>" + std::string(60, 'q') +
           "<HR WIDTH=50%></BLOCKQUOTE></TD></TR></TABLE>",
       {}},
  };
  return cases;
}

// A raw bracket byte shows as a pair that is never split and takes its two columns.
const std::vector<WidthCase>& PairCases() {
  static const std::vector<WidthCase> cases = [] {
    std::vector<WidthCase> list{
        {"a pair after a line of one column less",
         Times(77, 'x') + "\xAEy",
         {Times(77, 'x'), "<<y"}},
        {"a closing pair likewise", Times(77, 'x') + "\xAFy", {Times(77, 'x'), ">>y"}},
        {"a pair that fills the line", Times(76, 'x') + "\xAE" + "y", {Times(76, 'x') + "<<", "y"}},
        {"a pair before a closing tag",
         "<B>" + Times(77, 'x') + "\xAE</B>y",
         {"{c7}" + Times(77, 'x') + "{c0}", "{c7}<<{c0}y"}},
        {"a pair at the end of the document", Times(77, 'x') + "\xAE", {Times(77, 'x'), "<<"}},
        {"a pair after a word wraps at the blank",
         "ab " + Times(74, 'x') + "\xAE",
         {"ab ", Times(74, 'x') + "<<"}},
        {"a pair in preformatted text",
         "<PRE>" + Times(77, 'x') + "\xAE</PRE>",
         {Times(77, 'x'), "<<"}},
        {"a pair in a list item",
         "<UL><LI>" + Times(73, 'x') + "\xAE</UL>",
         {"  * ", "    " + Times(73, 'x'), "    <<"}},
        {"a cell measures a pair as two columns",
         "<TABLE BORDER><TR><TD>ab\xAE</TD><TD>c</TD></TR></TABLE>",
         {}},
    };
    // Pairs at every place around the margin: in the body, in preformatted text and in a
    // column narrowed by its neighbour.
    for (int n = 70; n <= 80; ++n) {
      list.push_back({"pairs around the margin", Times(n, 'x') + "\xAE\xAF" + Times(3, 'x'), {}});
      list.push_back({"pairs around the margin in preformatted text",
                      "<PRE>" + Times(n, 'x') + "\xAE\xAF" + Times(3, 'x') + "</PRE>",
                      {}});
      list.push_back({"pairs around the margin of a cell",
                      "<TABLE BORDER><TR><TD>" + Times(n / 2, 'x') + "\xAE" + Times(n, 'x') +
                          "</TD><TD>" + Times(60, 'x') + " " + Times(n, 'x') + "\xAF\xAE" +
                          "</TD></TR></TABLE>",
                      {}});
    }
    return list;
  }();
  return cases;
}

// A reference that stands for several characters ("&copy;" for "(c)") is never split.
const std::vector<WidthCase>& ReferenceCases() {
  static const std::vector<WidthCase> cases = [] {
    std::vector<WidthCase> list{
        {"a reference after a line of one column less",
         Times(77, 'x') + "&copy;y",
         {Times(77, 'x'), "(c)y"}},
        {"a reference that fills the line", Times(75, 'x') + "&reg;y", {Times(75, 'x') + "(R)", "y"}},
        {"a reference after a word wraps at the blank",
         "ab " + Times(74, 'x') + "&copy;",
         {"ab ", Times(74, 'x') + "(c)"}},
        {"a reference in preformatted text",
         "<PRE>" + Times(76, 'x') + "&copy;</PRE>",
         {Times(76, 'x'), "(c)"}},
    };
    for (int n = 70; n <= 80; ++n) {
      list.push_back({"references around the margin", Times(n, 'x') + "&copy;" + Times(3, 'x'), {}});
      list.push_back({"references around the margin in preformatted text",
                      "<PRE>" + Times(n, 'x') + "&reg;" + Times(3, 'x') + "</PRE>",
                      {}});
      list.push_back({"references around the margin of a cell",
                      "<TABLE BORDER><TR><TD>" + Times(n / 2, 'x') + "&copy;" + Times(n, 'x') +
                          "</TD><TD>" + Times(60, 'x') + " " + Times(n, 'x') + "&reg;" +
                          "</TD></TR></TABLE>",
                      {}});
    }
    return list;
  }();
  return cases;
}

// An image's ALT text wraps as the same words in the source would.
const std::vector<WidthCase>& AltCases() {
  static const std::vector<WidthCase> cases = [] {
    std::vector<WidthCase> list{
        {"a long ALT text wraps at its blanks",
         Times(60, 'x') + " <IMG SRC=a.gif ALT=\"one two three four five\">after",
         {Times(60, 'x') + " # ONE TWO THREE ", "FOUR FIVE after"}},
        {"an ALT word longer than a line is cut at the margin",
         "<IMG SRC=a.gif ALT=\"" + std::string(90, 'w') + "\">",
         {"# ", std::string(78, 'W'), std::string(12, 'W') + " "}},
        {"an ALT text that ends at the margin",
         Times(70, 'x') + "<IMG ALT=\"abcdef\">z",
         {Times(70, 'x') + "# ", "ABCDEF z"}},
        {"an ALT text in a link wraps with its codes",
         Times(70, 'x') + "<A HREF=x.htm><IMG ALT=\"abc defghi\"></A>",
         {Times(70, 'x') + "{h1}# ABC {h0}{c0}", "{h1}DEFGHI {h0}{c0}"}},
        {"an ALT text with a pair",
         Times(72, 'x') + "<IMG ALT=\"ab\xAE\">",
         {Times(72, 'x') + "# ", "AB<< "}},
        {"an ALT text in a narrow cell",
         "<TABLE BORDER><TR><TD>" + Times(40, 'x') + " " + Times(40, 'x') +
             "</TD><TD><IMG SRC=a.gif ALT=\"a long description of the picture\"></TD></TR>"
             "</TABLE>",
         {}},
    };
    // ALT texts at every place around the margin, in the body and in a narrow column.
    for (int n = 60; n <= 78; n += 3) {
      list.push_back({"ALT texts around the margin",
                      Times(n, 'x') + "<IMG ALT=\"one twotwo three\">" + Times(5, 'x'),
                      {}});
      list.push_back({"ALT texts in a cell",
                      "<TABLE BORDER><TR><TD>" + Times(n, 'x') + "</TD><TD>b<IMG ALT=\"" +
                          Times(n / 4, 'x') + " " + Times(n / 3, 'x') + "\"></TD></TR></TABLE>",
                      {}});
    }
    return list;
  }();
  return cases;
}

std::string Document(const std::string& body) {
  return "<HTML><HEAD><TITLE>Case</TITLE></HEAD><BODY>" + body + "</BODY></HTML>";
}

// A line of a bordered table begins with a bar or a corner (box characters other than the
// rule's).
bool TableLine(const std::string& line) {
  if (line.empty()) return false;
  const auto first = static_cast<unsigned char>(line[0]);
  return first >= 0xB3 && first <= 0xDA && first != 0xC4;
}

// Every line keeps within the page width; a table's lines are all as wide as its first.
void ExpectWithinRoom(const Converted& page, const std::string& what) {
  int tableWidth = -1;
  for (const std::string& line : page.check.pageLines) {
    const int width = VisibleWidth(line);
    if (!TableLine(line)) {
      tableWidth = -1;
      EXPECT_LE(width, 78) << what << ": " << Readable(line);
      continue;
    }
    if (tableWidth < 0) tableWidth = width;
    EXPECT_EQ(width, tableWidth) << what << ": " << Readable(line);
  }
}

void ExpectCases(const std::vector<WidthCase>& cases) {
  TestBrowser t;
  for (const WidthCase& c : cases) {
    Converted whole = ConvertDocument(t, Document(c.body));
    EXPECT_TRUE(whole.ok) << c.what;
    if (!c.lines.empty()) {
      EXPECT_EQ(whole.body, c.lines) << c.what << "\ninput: " << c.body;
    }
    EXPECT_TRUE(whole.check.Sound()) << c.what << ": " << whole.check.problems.front();
    ExpectWithinRoom(whole, c.what);
    for (std::size_t size : SmallChunkSizes()) {
      Converted chunked = ConvertDocument(t, Document(c.body), size);
      EXPECT_EQ(chunked.bytes, whole.bytes) << c.what << " in chunks of " << size;
    }
  }
}

TEST(LineWidths, RuleSharesAreOfTheRoomTheLineHas) {
  ExpectCases(RuleCases());
}

TEST(LineWidths, CodeBracketPairsTakeTwoColumns) {
  ExpectCases(PairCases());
}

TEST(LineWidths, ReferencesOfSeveralCharactersAreNeverSplit) {
  ExpectCases(ReferenceCases());
}

TEST(LineWidths, AltTextsWrapAsWords) {
  ExpectCases(AltCases());
}

}  // namespace
