// Tables from bad or extreme input: the conversion finishes, the page file stays sound, and
// no cell text is lost, however the source is cut into chunks.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "convert/htmparse.h"
#include "convert/table_layout.h"
#include "page/line_codes.h"
#include "tests/support/convert_support.h"

namespace {

// Feeds malformed or very large tables to the converter and checks that the page files are sound
// and, for the generated sources, that the text put in is still there. Words builds numbered runs
// that serve both as table source and as expected text. PageWords turns the finished page back
// into a multiset, so a lost or doubled word shows as a wrong count. Except for the row of 100,000
// cells, each source is converted both whole and in chunks, which can split a tag or a word
// between two reads.
std::string Words(const std::string& prefix, int count, const std::string& between = " ",
                  int from = 1) {
  std::string out;
  for (int i = from; i < from + count; ++i) out += prefix + std::to_string(i) + between;
  return out;
}

// The words of the page's visible text (letters and digits between other characters).
std::multiset<std::string> PageWords(const Converted& page) {
  std::multiset<std::string> words;
  for (const std::string& line : page.check.pageLines) {
    std::string word;
    // The added blank ends a word that reaches the end of the line; without it the last word would
    // be dropped. A word broken over two lines counts as two words, so the sources use words short
    // enough for their columns.
    for (char c : VisibleText(line) + " ") {
      // Bytes above 127, such as box lines, are negative where char is signed, and isalnum is
      // undefined for those; the cast keeps them in range.
      if (std::isalnum(static_cast<unsigned char>(c))) {
        word += c;
      } else if (!word.empty()) {
        words.insert(word);
        word.clear();
      }
    }
  }
  return words;
}

TEST(TableBadInput, ConversionFinishesSoundWithEveryWord) {
  struct Case {
    const char* what;
    std::string body;
    std::string expected;  // words the page must show, each as often as here
  };
  const std::string longWord(100000, 'x');
  // Body and expected text come from the same Words arguments, so they must be changed together.
  // For the columns case, prefix c1 and start 1000 give c11000 to c13999, all six characters long.
  const std::vector<Case> cases = {
      {"a table that never closes", "<TABLE BORDER><TR><TD>" + Words("w", 3000), Words("w", 3000)},
      {"rows without cells", "<TABLE><TR><TR><TR></TABLE>after", "after"},
      {"cells without rows", "<TABLE BORDER><TD>a1<TD>a2</TABLE>", "a1 a2"},
      // Cells of one width, as widths come from the first portion and later cells that are
      // wider wrap in their columns.
      {"thousands of columns", "<TABLE BORDER><TR>" + Words("<TD>c1", 3000, "", 1000) + "</TABLE>z",
       Words("c1", 3000, " ", 1000) + "z"},
      {"a cell of 100,000 characters in words",
       "<TABLE BORDER><TR><TD>a</TD><TD>" + Words("v", 20000) + "</TD></TR></TABLE>",
       "a " + Words("v", 20000)},
      {"widths of 0 and 5000 per cent",
       "<TABLE BORDER><TR><TD WIDTH=0%>p1<TD WIDTH=5000%>p2<TD WIDTH=-5%>p3</TABLE>", "p1 p2 p3"},
      {"a caption without its end tag", "<TABLE BORDER><CAPTION>cap<TR><TD>q1</TABLE>q2", "q1 q2"},
      {"a table inside a caption", "<TABLE><CAPTION>k1 <TABLE>k2</CAPTION><TD>k3</TABLE>",
       "k1 k2 k3"},
      {"a comment in a table that never ends", "<TABLE><TD>m1<!--" + Words("n", 3000), "m1"},
      {"deeply nested tables", Words("<TABLE><TR><TD>d", 500, "") + "</TABLE>e",
       Words("d", 500) + "e"},
      {"a row that goes on across portions with links",
       "<TABLE BORDER><TR><TD>" + Words("<A HREF=l.htm>r", 2000, "</A> ") + "</TD><TD>s</TABLE>",
       Words("r", 2000) + "s"},
      {"a later portion with more columns",
       "<TABLE BORDER>" + Words("<TR><TD>f", 600, "<TD>g") + "<TR><TD>h1<TD>h2<TD>h3<TD>h4</TABLE>",
       [] {
         // Gives f1 to f600, then 600 times the word g, then the four cells of the last row. The
         // repeated g makes the count matter: 599 on the page would fail.
         std::string words = Words("f", 600);
         for (int i = 0; i < 600; ++i) words += "g ";
         return words + "h1 h2 h3 h4";
       }()},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.expected);
    // Splits the expected text at white space and keeps duplicates.
    std::multiset<std::string> expected{std::istream_iterator<std::string>(in), {}};
    for (std::size_t size : {kWhole, std::size_t{4096}, std::size_t{100}}) {
      TestBrowser t;
      std::ostringstream messages;
      t->convert.messageSink = &messages;
      t->convert.layoutTable = LayoutTable;
      Converted page = ConvertDocument(t, "<HTML><BODY>" + c.body, size);
      ASSERT_TRUE(page.ok) << c.what;
      // The streamed text is evaluated only when the check fails, so front() is not called for a
      // sound page.
      EXPECT_TRUE(page.check.Sound())
          << c.what << " (" << size << "): " << page.check.problems.front();
      std::multiset<std::string> words = PageWords(page);
      // The set visits a repeated word once. Words on the page that are not expected go unnoticed,
      // such as the caption text "cap" in the case that expects only q1 and q2.
      for (const std::string& word : std::set<std::string>(expected.begin(), expected.end())) {
        ASSERT_EQ(words.count(word), expected.count(word))
            << c.what << " (" << size << "): " << word;
      }
    }
  }
}

// The x's are counted over all lines, so the word may be cut anywhere but must lose nothing. A
// border and a blank on each side take 4 of the 78 characters, which leaves 74 for text.
TEST(TableBadInput, AWordOf100000CharactersIsCutIntoPageWideLines) {
  for (std::size_t size : {kWhole, std::size_t{4096}}) {
    TestBrowser t;
    t->convert.layoutTable = LayoutTable;
    Converted page = ConvertDocument(
        t, "<HTML><BODY><TABLE BORDER><TR><TD>" + std::string(100000, 'x') + "</TABLE>", size);
    EXPECT_TRUE(page.check.Sound()) << page.check.problems.front();
    std::size_t xs = 0;
    std::size_t widest = 0;
    for (const std::string& line : page.check.pageLines) {
      xs += std::count(line.begin(), line.end(), 'x');
      widest = std::max(widest, line.size());
    }
    EXPECT_EQ(xs, 100000u) << size;
    EXPECT_EQ(widest, 78u) << size;
  }
}

// A row of very many cells goes on in new rows: the page grows with the source.
TEST(TableBadInput, ARowOfAHundredThousandCells) {
  // Numbers from 100000 to 199999 keep all cells seven characters long. With its tag each cell
  // takes 11 characters, so the source is about 1.1 million characters.
  const std::string source =
      "<HTML><BODY><TABLE BORDER><TR>" + Words("<TD>c", 100000, "", 100000) + "</TABLE>";
  TestBrowser t;
  t->convert.layoutTable = LayoutTable;
  Converted page = ConvertDocument(t, source, 4096);
  EXPECT_TRUE(page.check.Sound()) << page.check.problems.front();
  // Allows about 22 million bytes. A page whose size grew with the square of the number of cells
  // would go far past that.
  EXPECT_LT(page.bytes.size(), 20 * source.size());
  std::multiset<std::string> words = PageWords(page);
  EXPECT_EQ(words.count("c100000"), 1u);
  EXPECT_EQ(words.count("c199999"), 1u);
}

// Inputs the fuzz target found; each once made an unsound page file.
TEST(TableBadInput, FuzzFindingsStaySound) {
  // Counts the inputs tried, so that a directory without any fuzz- file fails the test instead of
  // passing with nothing checked.
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(QV_FIXTURES) + "/convert/tables")) {
    const std::string name = entry.path().filename().string();
    // The same directory holds the fixture pages of the layout tests, which have their own
    // expected lines.
    if (!name.starts_with("fuzz-")) continue;
    ++files;
    const std::string source = testing_support::ReadFileBytes(entry.path());
    // Chunks of three bytes split even a short tag such as <TD>, which has four characters.
    for (std::size_t size : {kWhole, std::size_t{3}}) {
      TestBrowser t;
      std::ostringstream messages;
      t->convert.messageSink = &messages;
      t.dir.Write("doc.htm", source);
      PageCheck check = CheckPageFile(ConvertWithDriver(t, "doc.htm", true, size));
      EXPECT_TRUE(check.Sound()) << name << ": " << check.problems.front();
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
