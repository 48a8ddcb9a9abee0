// Long documents converted with segments ahead on other threads: the page file is the very
// one the page's own conversion makes alone, wherever the cuts fall and whatever state the
// page is in there; a plain long page is mostly taken over from the segments, and so is a
// long plain text.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/convert_support.h"

namespace {

// A document of everything whose state goes on from line to line: paragraphs of source
// lines, styles, references and UTF-8 text, links over line ends, anchors in mid-line,
// nested and definition lists, preformatted text, comments holding tags, centred text,
// rules, small tables and now and then a long one.
std::string LongDocument(int sections) {
  std::ostringstream out;
  out << "<HTML><HEAD><TITLE>Long</TITLE></HEAD><BODY>\n";
  for (int n = 1; n <= sections; ++n) {
    out << "<H2><A NAME=\"s" << n << "\">Section " << n << "</A></H2>\n";
    out << "<P>The caf\xC3\xA9 report of quarter " << n << " &amp; its <B>budget</B> for the\n"
        << "team, with <I>minutes</I> of the meeting and a <A HREF=\"r" << n << ".htm\">link\n"
        << "over a line end</A> in the middle of a sentence that goes on for a while.\n"
        << "Here stands an anchor <A NAME=\"a" << n << "\"></A>\n<B>before a bold word</B>\n"
        << "and a long word Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz" << n << ".</P>\n";
    switch (n % 6) {
      case 0:
        out << "<UL>\n<LI>one\n<LI>two\n<OL>\n<LI>inner <A HREF=\"i.htm\">\n<I>link</I></A>\n"
            << "<LI>more\n</OL>\n<LI>three\n</UL>\n";
        break;
      case 1:
        out << "<DL>\n<DT>term\n<DD>the definition, long enough to wrap once or twice on the "
            << "page, as definitions are\n<DT>other\n<DD>short\n</DL>\n";
        break;
      case 2:
        out << "<PRE>\n<B>  bold   column</B>  12\n  plain  column   34\n</PRE>\n";
        break;
      case 3:
        out << "<!-- a comment\n<P>that holds tags\n<TABLE>\n-->\n<CENTER>centred <FONT "
            << "COLOR=red>red\ntext</FONT></CENTER>\n<HR WIDTH=50%>\n";
        break;
      case 4:
        out << "<TABLE BORDER=1>\n<TR><TD>cell</TD><TD><A HREF=\"c.htm\">linked</A></TD></TR>\n"
            << "<TR><TD COLSPAN=2>wide cell</TD></TR>\n</TABLE>\ntext after the table\n";
        break;
      default:
        if (n % 12 == 5) {
          out << "<TABLE>\n";
          for (int row = 0; row < 150; ++row)
            out << "<TR><TD>row " << row << "</TD><TD>a cell of some words</TD></TR>\n";
          out << "</TABLE>\n";
        } else {
          out << "<BLOCKQUOTE>quoted\n<P>words</BLOCKQUOTE>\n";
        }
    }
  }
  out << "</BODY></HTML>\n";
  return out.str();
}

Converted ConvertInSegments(TestBrowser& t, const std::string& source, std::int64_t segmentSize,
                            int threads) {
  t->convert.segmentSize = segmentSize;
  t->convert.segmentThreads = threads;
  return ConvertDocument(t, source, kChunkSize);
}

TEST(SegmentsAhead, GiveThePageOfOneConversionWhereverTheCutsFall) {
  TestBrowser t;
  const std::string source = LongDocument(48);
  const Converted alone = ConvertInSegments(t, source, kSegmentSize, 0);
  ASSERT_TRUE(alone.check.Sound()) << alone.check.problems.front();
  int taken = 0;
  for (std::int64_t size = 600; size < 9000; size += 313) {
    const Converted page = ConvertInSegments(t, source, size, 3);
    EXPECT_EQ(page.bytes, alone.bytes) << "segments of " << size;
    taken += t->convert.segmentsTaken;
  }
  // Both ways are tried: segments taken over, and segments the page converts itself.
  EXPECT_GT(taken, 0);
}

// Paragraphs without links, to fill the head's window and more.
std::string Filler(int paragraphs) {
  std::string text;
  for (int n = 0; n < paragraphs; ++n)
    text += "<P>Words of a paragraph that fills the page, line after line, for a while.</P>\n";
  return text;
}

// Source lines of text that goes on and on: none opens with a tag.
std::string WordLines(int lines) {
  std::string text;
  for (int n = 0; n < lines; ++n) text += "words that go on in the paragraph, line after line\n";
  return text;
}

TEST(SegmentsAhead, NoneIsTakenOverWhereALinkOrAnAnchorIsOnTheLineBeingBuilt) {
  // At the cut, the line being built holds a link's code or has an anchor, and what follows
  // moves it on: a segment knows neither the page's link numbers nor its anchors.
  struct Case {
    const char* what;
    std::string middle;
    std::string cutAt;
  };
  const Case cases[] = {
      {"a link that wraps on",
       "<P>" + std::string(60, 'w') + " <A HREF=\"x.htm\">\n" + "<B>" + std::string(30, 'L') +
           " goes on</B></A></P>\n",
       "\n<B>L"},
      {"an anchor that a rule moves", "<B><A NAME=\"here\"></A>\n<HR>\nafter</B>\n", "\n<HR>"},
  };
  for (const Case& c : cases) {
    TestBrowser t;
    // The lines after it open with no tag, so that the cut falls right there.
    const std::string source = "<HTML><HEAD><TITLE>Cut</TITLE></HEAD><BODY>\n" + Filler(70) +
                               c.middle + WordLines(250) + "</BODY></HTML>\n";
    // The segment size that puts the first cut right there (positions count from 1).
    const auto size = static_cast<std::int64_t>(source.find(c.cutAt)) + 1;
    const Converted alone = ConvertInSegments(t, source, kSegmentSize, 0);
    const Converted page = ConvertInSegments(t, source, size, 1);
    EXPECT_EQ(page.bytes, alone.bytes) << c.what;
  }
}

// Paragraphs of two source lines with a link each.
std::string PlainPage(int paragraphs) {
  std::string source = "<HTML><HEAD><TITLE>Plain</TITLE></HEAD><BODY>\n";
  for (int n = 0; n < paragraphs; ++n)
    source += "<P>A paragraph of the handbook, " + std::to_string(n) +
              ", that tells what the <A HREF=\"p.htm\">policy</A>\nsays, in two lines.</P>\n";
  return source;
}

TEST(SegmentsAhead, APlainLongPageIsMostlyTakenOver) {
  TestBrowser t;
  const std::string source = PlainPage(3000);
  const Converted alone = ConvertInSegments(t, source, kSegmentSize, 0);
  const Converted page = ConvertInSegments(t, source, 8192, 2);
  EXPECT_EQ(page.bytes, alone.bytes);
  const int segments = static_cast<int>(source.size() / 8192) - 1;
  EXPECT_GE(t->convert.segmentsTaken, segments * 3 / 4) << "of " << segments;
}

// A stretch of `tables` tables close together, each of a few rows: cuts fall inside them, and
// their layout reads on past the cuts.
std::string TablesCloseTogether(int tables) {
  std::string text;
  for (int n = 0; n < tables; ++n) {
    text += "<TABLE BORDER>\n";
    for (int row = 0; row < 6; ++row)
      text += "<TR><TD>row " + std::to_string(row) + "</TD><TD>a <A HREF=\"c.htm\">cell</A> of " +
              "words</TD></TR>\n";
    text += "</TABLE>\n";
  }
  return text;
}

TEST(SegmentsAhead, SegmentsAreTakenOverAgainAfterPartsWhereNoneFits) {
  // A long table, then tables close together, each over many cuts; between and after them
  // plain paragraphs, whose segments fit. The page tries again after segments that did not
  // fit, and does not wait for the segments of cuts that it passed inside a table.
  std::string table = "<TABLE>\n";
  for (int row = 0; row < 600; ++row)
    table += "<TR><TD>row " + std::to_string(row) + "</TD><TD>a cell of some words</TD></TR>\n";
  table += "</TABLE>\n";
  const std::string plain = PlainPage(600).substr(PlainPage(0).size());
  const std::string source =
      PlainPage(0) + table + plain + TablesCloseTogether(100) + plain + "</BODY></HTML>\n";
  TestBrowser t;
  const Converted alone = ConvertInSegments(t, source, kSegmentSize, 0);
  constexpr std::int64_t kSize = 4096;
  const Converted page = ConvertInSegments(t, source, kSize, 3);
  EXPECT_EQ(page.bytes, alone.bytes);
  // Segments of each plain part: most are taken over.
  const int plainSegments = static_cast<int>(plain.size() / kSize) - 1;
  EXPECT_GE(t->convert.segmentsTaken, plainSegments) << "of " << 2 * plainSegments;
}

TEST(SegmentsAhead, MessagesAndFrameTitlesComeFromThePageItself) {
  TestBrowser t;
  t.dir.Write("frame.htm", "<HTML><HEAD><TITLE>Framed</TITLE></HEAD>x");
  t->dos.ChangeDrive('D');
  t->dos.ChangeDirectory("D:\\");
  std::string source = PlainPage(200);
  // Each in a paragraph of its own, where segments are taken over around them.
  const auto paragraphAfter = [&source](std::size_t at) { return source.find("\n<P>", at) + 1; };
  source.insert(paragraphAfter(source.size() / 3),
                "<P><TABLE><TR><TD><TABLE><TR><TD>nested</TD></TR></TABLE></TD></TR></TABLE>\n");
  source.insert(paragraphAfter(source.size() * 2 / 3), "<P><FRAME SRC=\"frame.htm\">\n");
  std::ostringstream alone;
  t->convert.messageSink = &alone;
  const Converted one = ConvertInSegments(t, source, kSegmentSize, 0);
  std::ostringstream ahead;
  t->convert.messageSink = &ahead;
  const Converted page = ConvertInSegments(t, source, 1024, 3);
  EXPECT_EQ(page.bytes, one.bytes);
  EXPECT_EQ(page.title, "Framed");
  EXPECT_FALSE(alone.str().empty());
  EXPECT_EQ(ahead.str(), alone.str());
}

// A long text of every kind of line: CR LF, LF and CR line ends, empty lines, lines that
// wrap at a blank or without one, lines of 78 and 79 characters, code brackets, UTF-8 text,
// and a line that reads as the end marker.
std::string LongText(int blocks) {
  std::string text;
  for (int n = 0; n < blocks; ++n) {
    text += "Line " + std::to_string(n) + " of the text, caf\xC3\xA9 and \xC2\xBD\r\n";
    text += "\n";
    text += std::string(50, 'x') + " " + std::string(40, 'y') + "\n";
    text += " " + std::string(90, 'z') + "\r\n";
    text += std::string(78, 'a') + "\n" + std::string(79, 'b') + "\r";
    text += "a line with \xC2\xAB codes \xC2\xBB in it\r\n\r\n";
    text += "<[{--EOF--}]>\n";
    text += "words that go on and on in a long line, more and more of them, until they wrap " +
            std::string(static_cast<std::size_t>(n % 60), 'w') + " and wrap again\n";
  }
  return text;
}

TEST(SegmentsAhead, ALongTextInSegmentsIsThePageOfOneConversion) {
  TestBrowser t;
  const std::string source = LongText(300);
  t->convert.segmentThreads = 0;
  const Converted alone = ConvertDocument(t, source, kChunkSize, "long.txt");
  ASSERT_TRUE(alone.check.Sound()) << alone.check.problems.front();
  int taken = 0;
  for (std::int64_t size = 500; size < 20000; size += 1777) {
    t->convert.segmentSize = size;
    t->convert.segmentThreads = 3;
    EXPECT_EQ(ConvertDocument(t, source, kChunkSize, "long.txt").bytes, alone.bytes)
        << "segments of " << size;
    EXPECT_EQ(ConvertDocument(t, source, 97, "long.txt").bytes, alone.bytes)
        << "segments of " << size << " in chunks of 97";
    taken += t->convert.segmentsTaken;
  }
  EXPECT_GT(taken, 0);
  // Line ends of CR alone leave no line start to cut at: the page converts it whole.
  std::string crLines = source;
  for (char& c : crLines)
    if (c == '\n') c = '\r';
  t->convert.segmentThreads = 0;
  const Converted crAlone = ConvertDocument(t, crLines, kChunkSize, "cr.txt");
  t->convert.segmentSize = 4096;
  t->convert.segmentThreads = 3;
  EXPECT_EQ(ConvertDocument(t, crLines, kChunkSize, "cr.txt").bytes, crAlone.bytes);
}

}  // namespace
