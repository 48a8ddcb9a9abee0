// Small HTML documents and the page lines they give, each converted whole and again with
// chunk boundaries everywhere (inside tags, references, comments and words).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/convert_support.h"

namespace {

// Runs a table of small HTML bodies through the converter and compares the page lines, in which
// link and colour codes appear in a readable form such as {h1} or {c7}. Each body is wrapped into
// a full document and converted whole; its lines and the page check are tested on that result. It
// is then converted again in small chunks, where equal bytes are enough, because equal files have
// equal lines. One browser serves all cases in turn, so nothing left by one case may change the
// next.
struct PageCase {
  const char* what;
  // A std::string and not a C string, because one case holds a NUL byte and gives its length
  // explicitly.
  std::string body;  // goes between <HTML><BODY> and </BODY></HTML>
  // One string for each line of the body; an empty string is a blank line, and blanks at the end
  // of a line count.
  std::vector<std::string> lines;
};

// Used for rules, which are shares of 77 columns: 50% is 38.5 and rounds to the even 38, 400% is
// cut to 77. A negative count would turn into a huge length in the cast, so n must be zero or
// more.
std::string Dashes(int n) {
  return std::string(static_cast<std::size_t>(n), '-');
}
// Used for indents, which are worked out from the 78 columns of a line. A centred text of 20 gets
// (78 - 20) / 2 = 29 blanks, the centred rule of 38 gets 20, and a right-aligned word of 3 gets
// 75.
std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// The table is built at the first call and lives until the program ends, so the reference returned
// stays valid. A new case needs only a new row. Its lines must spell out the codes: a line that
// wraps inside a style or link closes the open codes at its end and opens them again on the next,
// as in "{c7}...{c0}" on both lines of a wrapped bold text.
const std::vector<PageCase>& Cases() {
  // Codes take no columns; only visible characters count towards the 78. Text breaks after the
  // last blank that fits, and that blank stays on the upper line: 70 letters, a blank and 10
  // letters give a line of 71 and one of 10. A word without a blank is cut, so 100 letters give 78
  // and 22. In lists each level moves the text four columns in, and a wrapped item goes on under
  // its text, not under its bullet.
  static const std::vector<PageCase> cases{
      {"two blanks collapse", "left  right", {"left right"}},
      {"a line break is one blank", "left\r\nright", {"left right"}},
      {"blank, line break, blank", "left \n right", {"left right"}},
      {"a line feed between words", "left\nright", {"left right"}},
      {"a line feed before a tag", "left\n<B>right</B>", {"left {c7}right{c0}"}},
      {"blanks and line feeds before tags and references", "left \n<I>right</I> \n&amp; more",
       {"left {c8}right{c0} & more"}},
      {"a line feed where the line is full", std::string(77, 'x') + "\nnext words",
       {std::string(77, 'x') + " ", "next words"}},
      {"a blank and a line feed where the line is full", std::string(76, 'y') + " \nnext",
       {std::string(76, 'y') + " ", "next"}},
      {"a line feed inside a link", "see <A HREF=\"a.htm\">the\npage</A> now",
       {"see {h1}the page{h0}{c0} now"}},
      {"a TAB is white space", "left\tright", {"left right"}},
      {"leading white space disappears", " \r\n  text", {"text"}},
      {"preformatted text keeps blanks, TABs and empty lines",
       "<PRE>\n  x\ty\n\nz</PRE>after",
       {"  x\ty", "", "z", "", "after"}},
      {"a lone CR after PRE is skipped too", "<PRE>\rline\r\rnext</PRE>", {"line", "", "next"}},
      {"a long word is cut at the width",
       std::string(100, 'x'),
       {std::string(78, 'x'), std::string(22, 'x')}},
      {"wrapping at the last blank leaves the blank on the line",
       std::string(70, 'a') + " " + std::string(10, 'b'),
       {std::string(70, 'a') + " ", std::string(10, 'b')}},
      {"a closing tag right at the width stays with its word",
       "aaa <B>" + std::string(74, 'b') + "</B> c",
       {"aaa ", "{c7}" + std::string(74, 'b') + "{c0} c"}},
      {"a bold line that wraps is self-contained",
       "<B>" + std::string(70, 'a') + " " + std::string(10, 'b') + "</B>",
       {"{c7}" + std::string(70, 'a') + " {c0}", "{c7}" + std::string(10, 'b') + "{c0}"}},
      {"a link label that wraps",
       std::string(70, 'a') + " <A HREF=x>bbb ccccccccccc</A>",
       {std::string(70, 'a') + " {h1}bbb {h0}{c0}", "{h1}ccccccccccc{h0}{c0}"}},
      {"a link moved by the wrap",
       std::string(75, 'a') + " <A HREF=x>bbbbb</A>",
       {std::string(75, 'a') + " ", "{h1}bbbbb{h0}{c0}"}},
      {"comment between blanks", "five <!-- x --> six", {"five six"}},
      {"comment right after a word", "five<!-- x --> six", {"five six"}},
      {"comment right before a word", "five <!-- x -->six", {"five six"}},
      {"comment holding a tag", "a<!-- <B> -->b", {"ab"}},
      {"COMMENT block", "a <COMMENT>hidden <B> text</COMMENT> b", {"a b"}},
      {"COMMENT block after a word", "a<COMMENT>x</comment> b", {"a b"}},
      {"unclosed comment drops the rest, not the line", "kept <!-- never ends", {"kept "}},
      {"centred line",
       "<CENTER>" + std::string(20, 'c') + "</CENTER>",
       {Blanks(29) + std::string(20, 'c')}},
      {"right-aligned paragraph", "<P ALIGN=RIGHT>end</P>", {Blanks(75) + "end"}},
      {"P at the very start makes no blank line", "<P>text", {"text"}},
      {"text, P, text", "one<P>two", {"one", "", "two"}},
      {"paragraph end then P adds no second blank", "<P>one</P><P>two</P>", {"one", "", "two"}},
      {"heading", "<H1>Title</H1>text", {"{c1}Title{c0}", "", "text"}},
      {"heading after text gets one blank line", "text<H2>Head</H2>", {"text", "", "{c2}Head{c0}"}},
      {"centred heading, plain paragraph",
       "<H1 ALIGN=CENTER>Head</H1><P>para",
       {Blanks(37) + "{c1}Head{c0}", "", "para"}},
      {"bold inside a heading", "<H3>a <B>b</B> c</H3>", {"{c3}a {c7}b{c3} c{c0}"}},
      {"a style left open inside a heading is closed by it",
       "<H2>a <I>b</H2>c",
       {"{c2}a {c8}b{c2}{c0}", "{c2}{c0}", "{c2}{c0}c"}},
      {"bold inside a link", "<A HREF=x.htm><B>t</B></A>", {"{h1}{c7}t{c0}{h0}{c0}"}},
      {"B with an attribute sets no colour but its end pops",
       "<B>a <B CLASS=X>b</B> c</B>",
       {"{c7}a b{c0} c{c0}"}},
      {"emphasis styles", "<I>i</I> <EM>e</EM> <CODE>c</CODE>", {"{c8}i{c0} {c8}e{c0} {c8}c{c0}"}},
      {"font sizes",
       "<FONT SIZE=+1>a</FONT><FONT SIZE=-1>b</FONT><FONT SIZE=7>c</FONT>",
       {"{c4}a{c0}{c5}b{c0}{c1}c{c0}"}},
      {"font size halves round to even",
       "<FONT SIZE=2.5>a</FONT><FONT SIZE=3.5>b</FONT>",
       {"{c5}a{c0}{c4}b{c0}"}},
      {"big, small, sup",
       "<BIG>b</BIG><SMALL>s</SMALL><SUP>2</SUP>",
       {"{c3}b{c0}{c6}s{c0}{c4}2{c0}"}},
      {"address", "<ADDRESS>here</ADDRESS>", {"{c8}here{c0}"}},
      {"line break", "a<BR>b", {"a", "b"}},
      {"a break right after a paragraph end that followed a blank is ignored", "a </P><BR>b",
       {"a ", "", "b"}},
      {"XHTML breaks", "a<br/>b<br />c", {"a", "b", "c"}},
      {"rule", "<HR>", {Dashes(77)}},
      {"XHTML rule", "<hr/>", {Dashes(77)}},
      {"half rule, centred", "<HR WIDTH=50%>", {Blanks(20) + Dashes(38)}},
      {"rule percentages round halves to even", "<HR WIDTH=25%>", {Blanks(29) + Dashes(19)}},
      {"rule of nothing, centred", "<HR WIDTH=0%>a", {Blanks(39), "a"}},
      {"rule wider than the page is cut", "<HR WIDTH=400%>", {Dashes(77)}},
      {"unordered list", "<UL><LI>one<LI>two</UL>", {"  * one", "  * two"}},
      {"a long item's second line is indented",
       "<UL><LI>" + std::string(70, 'a') + " bbbb</UL>",
       {"  * " + std::string(70, 'a') + " ", "    bbbb"}},
      {"nested unordered lists cycle bullets",
       "<UL><LI>a<UL><LI>b<UL><LI>c<UL><LI>d<UL><LI>e</UL></UL></UL></UL></UL>",
       {"  * a", "      @ b", "          . c", "              > d", "                  * e"}},
      {"nested ordered lists",
       "<OL><LI>a<OL><LI>b<OL><LI>c</OL></OL></OL>",
       {"  1 a", "      A b", "          1 c"}},
      {"ordered list inside unordered starts with numbers",
       "<UL><LI>a<OL><LI>b</OL></UL>",
       {"  * a", "      1 b"}},
      {"two-digit numbers",
       "<OL>" +
           [] {
             // The items are built by a lambda called on the spot, as the row is one expression
             // with no room for a loop.
             std::string items;
             // Twelve items carry the count past 9. Numbers are set to the right in their columns,
             // "  9 x" above " 10 x", so the item texts stay in line.
             for (int i = 0; i < 12; ++i) items += "<LI>x";
             return items;
           }() +
           "</OL>",
       {"  1 x", "  2 x", "  3 x", "  4 x", "  5 x", "  6 x", "  7 x", "  8 x", "  9 x", " 10 x",
        " 11 x", " 12 x"}},
      {"item outside a list", "<LI>loose", {"* loose"}},
      {"definition list", "<DL><DT>term<DD>meaning</DL>after", {"term", "    meaning", "after"}},
      {"DD outside a definition list", "<DD>x<H2>y</H2>", {"    x", "    ", "{c2}y{c0}"}},
      {"blockquote narrows both sides",
       "<BLOCKQUOTE>" + std::string(60, 'q') + " " + std::string(20, 'r') + "</BLOCKQUOTE>z",
       {"    " + std::string(60, 'q') + " ", "    " + std::string(20, 'r'), "    ", "z"}},
      {"references",
       "&lt;b&gt; &amp; &quot;q&quot; &copy; &LT; &#101;&#100;",
       {"<b> & \"q\" (c) &LT; e&#100;"}},
      {"numeric references", "&#160;|&#176;|&#8212;|&#233;", {" |\xF8|--|\xE9"}},
      {"a long reference-like text is text", "&averylongname; x", {"&averylongname; x"}},
      {"a page code bracket as text", "a &#174;b&#175; c", {"a <<b>> c"}},
      {"image with and without ALT",
       "<IMG SRC=a.gif><IMG SRC=b.gif ALT=\"Logo here\">",
       {"## LOGO HERE "}},
      {"a lone < is text", "a < b and c<d", {"a < b and c<d"}},
      {"a tag split over lines", "<A\r\nHREF=\"x.htm\"\nNAME=top>x</A>", {"{h1}x{h0}{c0}"}},
      {"unknown tags are dropped", "a<TT>b</TT><DIV>c</DIV><NOBR>d</NOBR>", {"abcd"}},
      {"NUL bytes take no column", std::string("a\0b", 3), {"ab"}},
      {"a page line never reads as the end marker", "&lt;[{--EOF--}]&gt;", {"{c0}<[{--EOF--}]>"}},
      {"link codes kept through a blank line",
       "p<BR><A HREF=x><H1>T</H1></A>",
       {"p", "", "{h1}{c1}T{c0}{h0}{c0}", "{h1}{h0}{c0}", "{h1}{h0}{c0}"}},
      {"link codes kept through a rule", "<A HREF=x><HR>y</A>", {Dashes(77), "{h1}y{h0}{c0}"}},
      {"bold kept through a rule", "<B><HR>y</B>", {Dashes(77), "{c7}y{c0}"}},
  };
  return cases;
}

// The HEAD element matters here: without it the title's text would count as page text and stand
// before each case's first line.
std::string Document(const std::string& body) {
  return "<HTML><HEAD><TITLE>Case</TITLE></HEAD><BODY>" + body + "</BODY></HTML>";
}

// Failures are reported with EXPECT and the case's description, so one wrong row does not stop the
// rows after it.
TEST(HtmlPages, LinesAsExpectedWholeAndInChunks) {
  TestBrowser t;
  for (const PageCase& c : Cases()) {
    // This result is the reference for the chunked conversions of the same body.
    Converted whole = ConvertDocument(t, Document(c.body));
    EXPECT_TRUE(whole.ok) << c.what;
    EXPECT_EQ(whole.body, c.lines) << c.what << "\ninput: " << c.body;
    // The text after << is evaluated only when the check fails, so front() is not called for a
    // sound page, which may have no problem to name.
    EXPECT_TRUE(whole.check.Sound()) << c.what << ": " << whole.check.problems.front();
    // Small chunks cut tags, references, comments and words in two, so the converter has to hold
    // back an unfinished piece until the next chunk completes it.
    for (std::size_t size : SmallChunkSizes()) {
      Converted chunked = ConvertDocument(t, Document(c.body), size);
      // Comparing the bytes covers more than the lines do: the title and the link entries with
      // their line numbers must match as well.
      EXPECT_EQ(chunked.bytes, whole.bytes) << c.what << " in chunks of " << size;
    }
  }
}

}  // namespace
