// Links and anchors leave memory for scratch files once their line is final: the trailer is
// the same as with everything in memory, and memory holds only the entries of the last lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "convert/convert_state.h"
#include "convert/table_layout.h"
#include "core/browser.h"
#include "page/link_record.h"
#include "tests/support/convert_support.h"

namespace {

using testing_support::ReadFileBytes;
using testing_support::ScratchTmpDir;
using testing_support::TempDir;

// Scratch files go to a directory of the test's own, or (`usable` false) TMPDIR names one
// that does not exist, so that none can be opened.
class ScratchPlace {
 public:
  explicit ScratchPlace(bool usable) {
    if (!usable) setenv("TMPDIR", (tmp_.Path() / "missing").c_str(), 1);
  }

 private:
  ScratchTmpDir tmp_;
};

// The trailer lines of a list, as WriteLines writes them to a file of its own.
std::string WrittenLines(dos::FileTable& files, TrailerEntries& entries, const TempDir& dir) {
  const std::string path = (dir.Path() / "lines.txt").string();
  EXPECT_EQ(files.Open(9, path, dos::OpenMode::Output), dos::Error::None);
  entries.WriteLines(files, 9);
  files.Close(9);
  return ReadFileBytes(path);
}

class TrailerEntriesTest : public ::testing::TestWithParam<bool> {
 protected:
  bool ScratchUsable() const { return GetParam(); }

  TempDir dir_;
  ScratchPlace place_{GetParam()};
  dos::FileTable files_;
  TrailerEntries entries_;
};

TEST_P(TrailerEntriesTest, OnlyTheFinalPrefixLeavesAndLinesStayInNumberOrder) {
  // Cells of a table row add their entries out of line order.
  const int lines[] = {1, 2, 4, 2, 3};
  const char* texts[] = {"A.HTM", "B.HTM#X,Y", "", "D", "E"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(entries_.Add(lines[i], texts[i]), i + 1);
  EXPECT_EQ(entries_.Count(), 5);

  entries_.Spill(files_, 3);
  if (ScratchUsable()) {
    EXPECT_EQ(entries_.HeldCount(), 3);
    EXPECT_EQ(entries_.Line(1), 0);
    EXPECT_EQ(entries_.Line(2), 0);
  } else {
    EXPECT_EQ(entries_.HeldCount(), 5);
    EXPECT_EQ(entries_.Line(2), 2);
  }
  EXPECT_EQ(entries_.Line(3), 4);
  EXPECT_EQ(entries_.Line(4), 2);
  EXPECT_EQ(entries_.Line(0), 0);
  EXPECT_EQ(entries_.Line(6), 0);
  entries_.MoveLine(4, 1);
  EXPECT_EQ(entries_.Line(4), 3);
  EXPECT_EQ(entries_.Count(), 5);

  EXPECT_EQ(WrittenLines(files_, entries_, dir_),
            "1,1,A.HTM\r\n2,2,B.HTM#X,Y\r\n3,4,\r\n4,3,D\r\n5,3,E\r\n");
  // Written out, the list is empty and its scratch file closed.
  EXPECT_EQ(entries_.Count(), 0);
  EXPECT_EQ(files_.OpenCount(), 0);
  EXPECT_EQ(entries_.Add(7, "NEW"), 1);
  EXPECT_EQ(WrittenLines(files_, entries_, dir_), "1,7,NEW\r\n");
}

TEST_P(TrailerEntriesTest, ManyEntriesGoOutInBatchesAndComeBackWhole) {
  // Far more than one batch: the lines on the scratch file are copied back in pieces.
  std::string expected;
  int line = 1;
  for (int n = 1; n <= 60000; ++n) {
    const std::string text = "DIR/PAGE" + std::to_string(n) + ".HTM#PART" + std::to_string(n % 7);
    EXPECT_EQ(entries_.Add(line, text), n);
    expected += std::to_string(n) + "," + std::to_string(line) + "," + text + "\r\n";
    if (n % 3 == 0) ++line;
    if (n % 300 == 0) {
      entries_.Spill(files_, line - 1);
      EXPECT_LE(entries_.HeldCount(), ScratchUsable() ? 3 : n);
    }
  }
  EXPECT_EQ(files_.OpenCount(), ScratchUsable() ? 1 : 0);
  EXPECT_EQ(WrittenLines(files_, entries_, dir_), expected);
  EXPECT_EQ(files_.OpenCount(), 0);
}

TEST_P(TrailerEntriesTest, ALeftOverScratchFileIsClosedWhenTheListIsCleared) {
  entries_.Add(1, "A");
  entries_.Spill(files_, 1);
  EXPECT_EQ(files_.OpenCount(), ScratchUsable() ? 1 : 0);
  entries_.Clear(files_);
  EXPECT_EQ(files_.OpenCount(), 0);
  EXPECT_EQ(entries_.Count(), 0);
  EXPECT_EQ(WrittenLines(files_, entries_, dir_), "");
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutScratchFiles, TrailerEntriesTest, ::testing::Bool());

// A long page: paragraphs whose links start at every column (so that wraps carry some of
// them to the next line), anchors, long tables with links and anchors in several columns and
// frames, in the middle of it all.
std::string ManyLinksDocument() {
  std::string body = "<HTML><HEAD><TITLE>Links</TITLE></HEAD><BODY>\r\n";
  for (int i = 1; i <= 2400; ++i) {
    const std::string n = std::to_string(i);
    body += "<P>Paragraph " + n;
    for (int k = 0; k < i % 17; ++k) body += " word";
    body += " <A HREF=\"p" + n + ".htm#s" + n + "\">a link whose text runs on</A> and <A NAME=\"a" +
            n + "\">an anchor</A> in it.\r\n";
    if (i % 600 == 0) {
      body += "<TABLE BORDER><CAPTION>Caption <A HREF=\"cap" + n + ".htm\">link</A></CAPTION>";
      for (int row = 1; row <= 80; ++row) {
        const std::string r = n + "-" + std::to_string(row);
        body += "<TR><TD>row <A NAME=\"r" + r + "\">" + r + "</A>";
        body += "<TD><A HREF=\"c" + r + ".htm\">a cell link of several words that wrap</A>";
        body += " more words <A HREF=\"d" + r + ".htm\">second</A>";
        body += "<TD>" + std::string(static_cast<std::size_t>(row % 5) * 12, 'x');
        body += " <A HREF=\"e" + r + ".htm\">third</A>\r\n";
      }
      body += "</TABLE>\r\n";
    }
    if (i % 700 == 0)
      body += "Before the frame <A HREF=\"moved" + n + ".htm\">moved</A>" +
              "<FRAME SRC=\"frame.htm\"> after\r\n";
  }
  return body + "</BODY></HTML>";
}

struct LinkPage {
  Converted page;
  int linksAdded = 0;  // links recorded when the last table was laid out
  int mostHeld = 0;    // the most links and anchors held in memory before or after a table
};

// The memory is watched at every table of the page, which the page's own conversion lays
// out itself only without threads for segments ahead (the watch runs on its thread alone).
LinkPage ConvertManyLinks(bool scratchUsable, int segmentThreads) {
  TestBrowser t;
  t->convert.segmentThreads = segmentThreads;
  t.dir.Write("frame.htm", "<HTML><HEAD><TITLE>The Frame</TITLE></HEAD>x");
  t->dos.ChangeDrive('D');
  t->dos.ChangeDirectory("D:\\");
  LinkPage result;
  const LinkRecord& record = t->convert.linkRecord;
  auto noteHeld = [&] {
    result.mostHeld =
        std::max(result.mostHeld, record.links.HeldCount() + record.anchors.HeldCount());
  };
  t->convert.layoutTable = [&](ConversionContext& cx, std::string tableText) {
    noteHeld();
    std::string after = LayoutTable(cx, std::move(tableText));
    noteHeld();
    result.linksAdded = record.hrefCount();
    return after;
  };
  ScratchPlace place(scratchUsable);
  result.page = ConvertDocument(t, ManyLinksDocument());
  return result;
}

TEST(LinkRecord, APageWithManyLinksIsTheSameWithAndWithoutScratchFiles) {
  const LinkPage spilled = ConvertManyLinks(true, 0);
  const LinkPage kept = ConvertManyLinks(false, 0);
  ASSERT_TRUE(spilled.page.ok);
  ASSERT_TRUE(spilled.page.check.Sound()) << spilled.page.check.problems.front();
  // 2400 paragraph links, 4 tables of 80 rows with 3 links and a caption link, 3 frames with
  // the link moved by each.
  EXPECT_EQ(spilled.page.check.hrefCount, 2400 + 4 * (80 * 3 + 1) + 3 * 2);
  EXPECT_EQ(spilled.page.check.anchorCount, 2400 + 4 * 80);
  EXPECT_GT(spilled.page.check.maxLines, 8000);
  EXPECT_EQ(spilled.page.bytes, kept.page.bytes);
  // Segments converted ahead hand their entries over to the page's record, which spills
  // them as its own.
  EXPECT_EQ(ConvertManyLinks(true, 3).page.bytes, spilled.page.bytes);

  // With scratch files memory holds no more than the last lines' entries; without them it
  // holds every entry.
  EXPECT_LT(spilled.mostHeld, 200);
  EXPECT_GT(kept.mostHeld, kept.linksAdded);
}

Converted ConvertWithScratch(bool scratchUsable, const std::string& body) {
  TestBrowser t;
  ScratchPlace place(scratchUsable);
  return ConvertDocument(t, "<HTML><BODY>" + body + "</BODY></HTML>");
}

// Entries move while their line is being built, also when the line before it is the last of
// a pack (whose entries have just left memory): by the wrap, which carries a link's first
// code to the next line, and by rules, which move the codes before them past their line.
TEST(LinkRecord, EntriesMovedOnTheLineBeingBuiltKeepTheirLineAcrossPacks) {
  struct Case {
    const char* what;
    std::string unit;  // repeated with a number; every line number ends some pack
  };
  const Case cases[] = {
      {"wrap", std::string(74, 'w') + " <A HREF=\"l#.htm\">link #</A><BR>"},
      {"rules", "rule #<BR><A HREF=\"r#.htm\" NAME=\"n#\"><HR><HR>text</A>"},
  };
  for (const Case& c : cases) {
    std::string body;
    for (int i = 1; i <= 300; ++i) {
      std::string unit = c.unit;
      for (std::size_t at; (at = unit.find('#')) != std::string::npos;)
        unit.replace(at, 1, std::to_string(i));
      body += unit;
    }
    const Converted spilled = ConvertWithScratch(true, body);
    ASSERT_TRUE(spilled.check.Sound()) << c.what << ": " << spilled.check.problems.front();
    EXPECT_EQ(spilled.check.hrefCount, 300) << c.what;
    EXPECT_EQ(spilled.bytes, ConvertWithScratch(false, body).bytes) << c.what;
  }
  // Each wrapped link stands on the line after its words.
  const Converted wrapped =
      ConvertWithScratch(true, std::string(74, 'w') + " <A HREF=\"x.htm\">link</A>");
  EXPECT_NE(wrapped.bytes.find("\r\n1,2,X.HTM\r\n"), std::string::npos);
}

}  // namespace
