// Whole documents: titles, heads, frames, UTF-8 and CP437 sources, the file checks and their
// messages, long documents in 4096-byte chunks, and the seam for the table layout.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

#include "convert/htmparse.h"
#include "convert/table_layout.h"
#include "tests/support/convert_support.h"

namespace {

// Builds small sources in code, converts them with ConvertDocument on a TestBrowser and compares
// the title, the body lines, the raw bytes and the page check. Where a test depends on files, the
// current directory, the history, a message sink or a table layout, it sets them on the browser
// before converting. SniffFileType is also called directly, so that the file type and the charset
// flag can be checked without a page. The chunk tests take one whole conversion as the reference
// and demand the same bytes for each chunk size.
TEST(Titles, TakenFromTheHeadAndCleaned) {
  struct Case {
    const char* what;
    std::string source;
    std::string title;
  };
  // Expected titles are in CP437: the reference for an accented e gives the byte 82, while that
  // byte typed raw in a title is dropped. Trimming removes blanks of the source but not those made
  // by references, so " &nbsp;Home&#160; " loses its outer blanks and keeps one on each side.
  const Case cases[] = {
      {"reference", "<HTML><HEAD><TITLE>Q &amp; A</TITLE></HEAD>x", "Q & A"},
      {"CR LF inside", "<HTML><HEAD><TITLE>One\r\nTwo</TITLE></HEAD>x", "One Two"},
      {"LF inside", "<HTML><HEAD><TITLE>One\nTwo</TITLE></HEAD>x", "One Two"},
      {"blanks trimmed", "<HTML><HEAD><TITLE>  Pad  </TITLE></HEAD>x", "Pad"},
      {"a line break at the end is trimmed like a blank",
       "<HTML><HEAD><TITLE>Pad\r\n</TITLE></HEAD>x", "Pad"},
      {"references for blanks at the ends are kept",
       "<HTML><HEAD><TITLE> &nbsp;Home&#160; </TITLE></HEAD>x", " Home "},
      {"missing", "<HTML><HEAD></HEAD>x", "No Title"},
      {"empty", "<HTML><HEAD><TITLE> </TITLE></HEAD>x", "No Title"},
      {"accented letters as characters are dropped, as references kept",
       "<HTML><HEAD><TITLE>Caf\x82 Caf&eacute;</TITLE></HEAD>x", "Caf Caf\x82"},
      {"head ends at BODY", "<HTML><TITLE>Body</TITLE><BODY BGCOLOR=white>text", "Body"},
      {"no head at all", "<HTML><TITLE>Whole</TITLE>text", "Whole"},
  };
  TestBrowser t;
  // One browser serves all cases, so a title left over from the case before would show up, above
  // all in the two that expect "No Title".
  for (const Case& c : cases) {
    Converted page = ConvertDocument(t, c.source);
    EXPECT_EQ(page.title, c.title) << c.what;
    // The title must reach the page file too. The line end is part of the search, so a title with
    // something left behind it fails.
    EXPECT_EQ(page.bytes.find("Title: " + c.title + "\r\n") != std::string::npos, true) << c.what;
  }
}

TEST(Heads, BodyStartsAfterTheHead) {
  TestBrowser t;
  Converted page = ConvertDocument(t, "<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY>text</BODY>");
  EXPECT_EQ(page.body, std::vector<std::string>{"text"});
  // BODY ends the head even though no HEAD tag opened it, so the title stays out of the page text.
  page = ConvertDocument(t, "<HTML><TITLE>T</TITLE><BODY LINK=red>text");
  EXPECT_EQ(page.body, std::vector<std::string>{"text"});
  // Without any head the title's text is part of the page too.
  page = ConvertDocument(t, "<HTML><TITLE>T</TITLE>text");
  EXPECT_EQ(page.body, std::vector<std::string>{"Ttext"});
}

TEST(Frames, EntriesLinkToTheFramesWithTheirTitles) {
  TestBrowser t;
  t.dir.Write("left.htm", "<HTML><HEAD><TITLE>Left Frame</TITLE></HEAD>x");
  // The frames are named without a path, so the current directory decides where left.htm is looked
  // for.
  t->dos.ChangeDrive('D');
  t->dos.ChangeDirectory("D:\\");
  Converted page =
      ConvertDocument(t,
                      "<HTML><HEAD><TITLE>Set</TITLE></HEAD><FRAMESET><FRAME SRC=\"left.htm\">"
                      "<FRAME SRC=gone.htm></FRAMESET>");
  // Each frame becomes a numbered link, with an empty line between two entries. Nothing wrote
  // gone.htm, so its entry carries the fixed message in place of a title.
  EXPECT_EQ(page.body, (std::vector<std::string>{"{h1}LEFT.HTM{h0} - Left Frame", "",
                                                 "{h2}GONE.HTM{h0} - Invalid File, "
                                                 "Non-Existent File, or No Title"}));
  EXPECT_TRUE(page.check.Sound()) << page.check.problems.front();
  // Reading a frame's title makes it the page's title.
  EXPECT_EQ(page.title, "Left Frame");
}

TEST(Frames, APipeOrADeviceHasNoTitleToRead) {
  TestBrowser t;
  // The pipe has no writer, so an ordinary open for reading would block and hang the test. It is
  // an ASSERT because a pipe that could not be made would be a missing file, which gives the same
  // message and would pass for the wrong reason.
  ASSERT_EQ(mkfifo((t.dir.Path() / "pipe.htm").c_str(), 0644), 0);
  t->dos.ChangeDrive('D');
  t->dos.ChangeDirectory("D:\\");
  // Reading either would take what another reader of it waits for (a pipe's writer, the
  // terminal's keys); the page keeps its own title.
  Converted page = ConvertDocument(t,
                                   "<HTML><HEAD><TITLE>Set</TITLE></HEAD><FRAMESET>"
                                   "<FRAME SRC=pipe.htm><FRAME SRC=\"C:\\DEV\\NULL\"></FRAMESET>");
  EXPECT_EQ(page.body,
            (std::vector<std::string>{
                "{h1}PIPE.HTM{h0} - Invalid File, Non-Existent File, or No Title", "",
                "{h2}C:\\DEV\\NULL{h0} - Invalid File, Non-Existent File, or No Title"}));
  EXPECT_EQ(page.title, "Set");
}

TEST(Frames, LinksOnTheLineBeingBuiltMoveAlong) {
  TestBrowser t;
  Converted page =
      ConvertDocument(t, "<HTML><BODY><A HREF=a.htm NAME=here>x <FRAME SRC=f.htm> y</A></BODY>");
  EXPECT_EQ(page.body, (std::vector<std::string>{
                           "{h2}F.HTM{h0} - Invalid File, Non-Existent File, or No Title", "",
                           "{h1}x y{h0}{c0}"}));
  EXPECT_TRUE(page.check.Sound()) << page.check.problems.front();
  EXPECT_NE(page.bytes.find("\r\n1,3,A.HTM\r\n2,1,F.HTM\r\n"), std::string::npos);
  EXPECT_NE(page.bytes.find("Target Info:  1 \r\n1,3,HERE\r\n"), std::string::npos);
}

TEST(Links, TargetsNeverHoldLineBreaks) {
  TestBrowser t;
  Converted page = ConvertDocument(t, "<HTML><BODY><A HREF=\"two\r\nparts.htm\">x</A>");
  // CR LF inside the attribute becomes one blank; kept as it is, it would break the link's entry
  // into two lines.
  EXPECT_NE(page.bytes.find("\r\n1,1,TWO PARTS.HTM\r\n"), std::string::npos);
  EXPECT_TRUE(page.check.Sound());
}

TEST(Sources, Utf8BecomesCp437OrStandIns) {
  TestBrowser t;
  // The literals are split because a hex escape takes in all hex digits that follow: "\x9F"
  // directly before "e" would be read as one longer escape. Characters with a usable CP437 code
  // become one byte, so C3 BC gives 81. Others are spelled out, such as the euro sign as EUR.
  // Double angle quotes become << and >>, since their CP437 bytes are the page's code brackets.
  Converted page = ConvertDocument(t,
                                   "<HTML><BODY>Gr\xC3\xBC\xC3\x9F"
                                   "e \xC2\xAB"
                                   "x\xC2\xBB \xE2\x80\x9Cq\xE2\x80\x9D "
                                   "\xE2\x80\xA6 \xE2\x82\xAC \xE2\x80\x94</BODY>");
  EXPECT_EQ(page.body, std::vector<std::string>{"Gr\x81\xE1"
                                                "e <<x>> \"q\" ... EUR -"});
}

TEST(Sources, ByteOrderMarkIsNoPartOfTheDocument) {
  TestBrowser t;
  // The mark must add nothing to the line, and what follows is still read as UTF-8: C3 A9 becomes
  // the single byte 82.
  Converted page = ConvertDocument(t, "\xEF\xBB\xBF<HTML><BODY>caf\xC3\xA9</BODY>");
  EXPECT_TRUE(page.ok);
  EXPECT_EQ(page.body, std::vector<std::string>{"caf\x82"});
}

TEST(Sources, Cp437PassesByteForByte) {
  TestBrowser t;
  // The lone 82 is not valid UTF-8, so the source passes as CP437. CD BB would be a valid UTF-8
  // pair by itself, yet here it stays two characters.
  Converted page = ConvertDocument(t, "<HTML><BODY>caf\x82 \xC9\xCD\xBB\xAE</BODY>");
  EXPECT_EQ(page.body, std::vector<std::string>{"caf\x82 \xC9\xCD\xBB<<"});
}

TEST(Sources, SplitSequencesAreCompletedFromTheNextChunk) {
  TestBrowser t;
  std::string source = "<HTML><BODY>" + std::string(4090, 'a') + " ";
  // A round is six bytes: two, three and a blank. With chunks of five each cut falls one place
  // earlier in the round than the last, so the cuts reach every place inside both sequences.
  for (int i = 0; i < 300; ++i) source += "\xC3\xA9\xE2\x82\xAC ";
  Converted whole = ConvertDocument(t, source);
  // Checks the reference itself, as the comparisons below would also pass if every conversion lost
  // the same characters.
  EXPECT_EQ(whole.bytes.find('?'), std::string::npos);
  for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{4096}})
    EXPECT_EQ(ConvertDocument(t, source, size).bytes, whole.bytes) << size;
}

TEST(Sources, LongDocumentsAreTheSameInChunksOf4096) {
  TestBrowser t;
  std::string source = "<HTML><HEAD><TITLE>Long</TITLE></HEAD><BODY>";
  for (int i = 0; i < 400; ++i) {
    source += "<H2>Section " + std::to_string(i) + "</H2><P>Words of a <B>paragraph</B> " +
              "with <A HREF=\"p" + std::to_string(i) + ".htm\">a link that wraps</A> and " +
              "&amp; references, <!-- a comment --> preformatted:\r\n<PRE>\r\n  a\tb\r\n</PRE>" +
              "<UL><LI>item<LI>item with more words than fit on one line of the page, so that "
              "it wraps onto a second one</UL>\r\n";
  }
  Converted whole = ConvertDocument(t, source);
  EXPECT_TRUE(whole.check.Sound()) << whole.check.problems.front();
  EXPECT_GT(whole.check.maxLines, 300);
  // Neither 1000 nor 97 divides 4096, so these sizes cut the document at other places.
  for (std::size_t size : {std::size_t{4096}, std::size_t{1000}, std::size_t{97}})
    EXPECT_EQ(ConvertDocument(t, source, size).bytes, whole.bytes) << size;
}

TEST(Checks, EmptyUnreadableAndBinaryFilesGiveTheirMessages) {
  TestBrowser t;
  std::ostringstream messages;
  t->convert.messageSink = &messages;
  // Entry 1 is made the current one, and both arrays are sized before anything is stored in it.
  // The expected message for the binary file shows the path stored here.
  t->history.historyCount = t->history.historyIndex = 1;
  t->history.historyFile.Redim(1);
  t->history.historyTitle.Redim(1);
  t->history.historyFile[1] = "D:\\BIN.DAT";
  EXPECT_FALSE(ConvertDocument(t, "", kWhole, "empty.htm").ok);
  // The length is given because the data holds a NUL, where a plain C string would end after three
  // bytes.
  EXPECT_FALSE(
      ConvertDocument(t, std::string("\x01\x02\x03\x00\x05\xFF", 6), kWhole, "bin.dat").ok);
  EXPECT_EQ(messages.str(),
            "This file has no readable characters\n"
            "D:\\BIN.DAT appears to be a binary file, not an HTML/Text file.\n");
}

TEST(Checks, SniffFileType) {
  TestBrowser t;
  std::ostringstream messages;
  t->convert.messageSink = &messages;
  struct Case {
    std::string buffer;
    int type;
  };
  // Type 1 needs a known tag right after any white space, so a comment before <HTML> already makes
  // it type 2. In the long cases a control byte also takes a point away: 122 less 6 scores 116 and
  // passes as text, 121 less 7 scores 114 and counts as binary.
  const Case cases[] = {
      {"<html><body>", 1},
      {"\r\n\t <!doctype html>", 1},
      {"<HEAD>", 1},
      {"<BASE HREF=x>", 1},
      {"<!-- comment --><HTML>", 2},
      {"plain words", 2},
      {std::string(122, 'a') + std::string(6, '\x01'), 2},
      {std::string(121, 'a') + std::string(7, '\x01'), 3},
      {"abcdefghi\x01", 2},  // 10 bytes: 8 needed (not 9), 9 - 1 scored
      {"abcdefgh\x01\x01", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(SniffFileType(*t, c.buffer), c.type) << c.buffer;
}

TEST(Checks, PagesDeclaredInLatin2GetPlainBorders) {
  struct Case {
    std::string head;
    int charsetFlag;
  };
  const Case cases[] = {
      {"<HTML><HEAD><META charset=\"iso-8859-2\">", 2},
      {"<html><meta http-equiv=content-type content=\"text/html; charset=ISO-8859-2\">", 2},
      {"<HTML><HEAD><META charset=\"iso-8859-1\">", 0},
      {"<HTML><HEAD><META charset=\"windows-1250\">", 0},
  };
  for (const Case& c : cases) {
    // The flag lives in the browser, so each case gets a new one; a 2 left by the first case would
    // let the second pass without being recognised.
    TestBrowser t;
    EXPECT_EQ(SniffFileType(*t, c.head), 1);
    EXPECT_EQ(t->convert.charsetFlag, c.charsetFlag) << c.head;
  }
  TestBrowser t;
  t->convert.layoutTable = LayoutTable;
  Converted page = ConvertDocument(
      t, "<HTML><META charset=iso-8859-2><TABLE BORDER><TR><TD>ab</TD></TR></TABLE></HTML>");
  // Stops here on an empty page, because the next line reads its first line.
  ASSERT_FALSE(page.body.empty());
  EXPECT_EQ(page.body[0].substr(0, 3), "+--");
}

TEST(TableSeam, TablesGoToTheLayoutButNotFromComments) {
  TestBrowser t;
  std::vector<std::string> tables;
  // The layout is handed the source from the table's start tag on and returns what the conversion
  // should go on with. The 8 is the length of "</TABLE>", so the end tag is recorded with the
  // table and only the text behind it is returned.
  t->convert.layoutTable = [&tables](ConversionContext&, std::string text) {
    std::size_t end = text.find("</TABLE>");
    tables.push_back(text.substr(0, end + 8));
    return text.substr(end + 8);
  };
  Converted page = ConvertDocument(
      t, "<HTML><BODY>before<!-- <TABLE> --><TABLE BORDER><TR><TD>x</TABLE>after</BODY>");
  // A single entry shows that the TABLE inside the comment did not reach the layout. This layout
  // draws nothing, so "x" is missing from the page, but the table still separates the lines around
  // it.
  EXPECT_EQ(tables, std::vector<std::string>{"<TABLE BORDER><TR><TD>x</TABLE>"});
  EXPECT_EQ(page.body, (std::vector<std::string>{"before", "after"}));
}

}  // namespace
