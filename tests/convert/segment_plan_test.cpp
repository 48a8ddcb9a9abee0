// Where a long document is cut into segments: at a line that opens a block, where the page
// most likely stands between blocks, and with a warm-up that starts outside any table.

#include <gtest/gtest.h>

#include <string>

#include "convert/segment_plan.h"
#include "tests/support/test_support.h"

namespace {

constexpr std::int64_t kSize = 4096;

// Source lines of a paragraph: none opens with a tag.
std::string Words(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "words of a paragraph that goes on, line after line\n";
  return text;
}

std::vector<SegmentCut> Plan(const std::string& source, std::int64_t size = kSize) {
  testing_support::TempDir dir;
  const std::string path = dir.Write("doc.htm", source).string();
  dos::FileTable files;
  return PlanSegments(files, path, 1, size);
}

// The source position (1-based) of `line`, the first one after `from` that begins so.
std::int64_t LineAt(const std::string& source, const std::string& line, std::size_t from = 0) {
  return static_cast<std::int64_t>(source.find("\n" + line, from)) + 2;
}

TEST(SegmentPlan, CutsFallWhereABlockOpensAndNotInsideAParagraphOrATable) {
  struct Case {
    const char* what;
    std::string after;  // the text right after the first multiple of the segment size
    std::string cutLine;
  };
  const Case cases[] = {
      {"a link and a bold word open lines in a paragraph",
       "<A HREF=\"x.htm\">link</A> goes on\n<B>bold</B> goes on\n<P>next paragraph\n", "<P>next"},
      {"rows, cells and a caption open lines in a table",
       "<TR><TD>a</TD></TR>\n<CAPTION>c</CAPTION>\n<TD>b</TD>\n</TABLE>\n<H2>after</H2>\n",
       "<H2>after"},
      {"a block tag with attributes", "<b>x</b>\n<p align=center>centred\n", "<p align"},
      {"without a block, a tag outside tables", "<TR>row\n<B>bold</B>\nwords\n", "<B>bold"},
      {"without tags, the first line", "<TR>row\nwords\nmore words\n", "<TR>row"},
  };
  for (const Case& c : cases) {
    const std::string head = Words(kSize + 10);
    const std::string source = head + c.after + Words(3 * kSize);
    const std::vector<SegmentCut> cuts = Plan(source);
    ASSERT_FALSE(cuts.empty()) << c.what;
    EXPECT_EQ(cuts[0].start, LineAt(source, c.cutLine, head.size() - 1)) << c.what;
  }
}

TEST(SegmentPlan, AWarmUpStartsAtABlockAndBeforeATableThatEndsAtTheCut) {
  // A block opens a few lines before the cut: the warm-up starts at the first such line
  // within its reach.
  {
    const std::string source = Words(7000) + "<UL>\n<LI>one\n<LI>two\n</UL>\n" + Words(1300) +
                               "<P>cut here\n" + Words(3 * kSize);
    const std::vector<SegmentCut> cuts = Plan(source, 2 * kSize);
    ASSERT_FALSE(cuts.empty());
    EXPECT_EQ(cuts[0].start, LineAt(source, "<P>cut"));
    EXPECT_EQ(cuts[0].warmUp, LineAt(source, "<UL>"));
  }
  // A table of many rows ends right before the cut: the warm-up starts at its TABLE tag, not
  // in its rows, where the conversion would take its cells for text.
  {
    constexpr std::int64_t kLong = 131072;
    std::string rows;
    while (rows.size() < 30000)
      rows += "<TR><TD><A HREF=\"r.htm\">row</A></TD><TD>cell</TD></TR>\n";
    const std::string before = Words(kLong - 40000) + "<P>before</P>\n<TABLE BORDER>\n" + rows;
    const std::string source = before + std::string(kLong - before.size() - 10, 'x') +
                               "\n</TABLE>\n<P>after\n" + Words(kLong + 100);
    const std::vector<SegmentCut> cuts = Plan(source, kLong);
    ASSERT_FALSE(cuts.empty());
    EXPECT_EQ(cuts[0].start, LineAt(source, "<P>after"));
    EXPECT_EQ(cuts[0].warmUp, LineAt(source, "<TABLE"));
  }
}

}  // namespace
