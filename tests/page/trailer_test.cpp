// Trailer values: what counts as a number and how it is rounded. Trailers found from the
// end of the file wherever their marker lies against the pieces the search reads, and read
// back whole however long their lines are.

#include "page/trailer.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/page_fixture.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::TempDir;

TEST(ParseTrailerNumber, BlankFramedDecimalsRoundedHalfToEven) {
  struct Case {
    const char* text;
    std::optional<long long> value;
  } cases[] = {
      {" 57 ", 57},
      {"57", 57},
      {"-5 ", -5},
      {"  0", 0},
      {" 57.5 ", 58},
      {"56.5", 56},
      {"2.4", 2},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"five", std::nullopt},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"-", std::nullopt},
      {"123456789012345678", 123456789012345678},
      {"1234567890123456789", std::nullopt},
      {"1234567890123456789012", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseTrailerNumber(c.text), c.value) << '"' << c.text << '"';
}

// The tables of a page file as the page store reads them: the marker from the end, then
// the trailer after it.
std::optional<PageTables> Tables(const std::string& bytes, std::int64_t* marker = nullptr) {
  TempDir dir;
  dos::FileTable files;
  EXPECT_EQ(files.Open(1, dir.Write("page.pg", bytes).string(), dos::OpenMode::BinaryRead),
            dos::Error::None);
  std::optional<std::int64_t> found = FindEndMarker(files, 1);
  if (!found) return std::nullopt;
  if (marker != nullptr) *marker = *found;
  return ReadTrailer(files, 1, *found);
}

// Where the real marker line of a fixture's bytes begins.
std::int64_t MarkerOf(const std::string& bytes) {
  return static_cast<std::int64_t>(bytes.rfind(std::string("\r\n") + kEndMarker)) + 2;
}

// The search reads 64 KB pieces from the end: the real marker, which follows page lines
// that quote the marker themselves, is found at every place against a piece's edge (inside
// a piece, on its first byte, straddling it, just after it).
TEST(FindEndMarker, TheLastMarkerLineWhereverItLiesAgainstThePiecesRead) {
  PageFixture page = PageFixture::Numbered(150);
  page.lines[0] = kEndMarker;
  page.lines[148] = std::string(kEndMarker) + " quoted on the page";
  page.lines[149] = "text\n" + std::string(kEndMarker) + " after a line feed of its own";
  page.title.clear();
  for (int n = 1; n <= 2600; ++n) page.links.push_back({1 + n % 150, "TARGET" + std::to_string(n)});
  const std::int64_t base = static_cast<std::int64_t>(page.Bytes().size()) - MarkerOf(page.Bytes());
  ASSERT_LT(base, 65536) << "the trailer must reach the piece's edge by its title alone";
  for (std::int64_t trailerLength = 65536 - 2; trailerLength <= 65536 + 2 * kEndMarkerLength + 4;
       ++trailerLength) {
    page.title = std::string(static_cast<std::size_t>(trailerLength - base), 'T');
    const std::string bytes = page.Bytes();
    ASSERT_EQ(static_cast<std::int64_t>(bytes.size()) - MarkerOf(bytes), trailerLength);
    std::int64_t marker = -1;
    std::optional<PageTables> tables = Tables(bytes, &marker);
    ASSERT_TRUE(tables) << "trailer of " << trailerLength << " bytes";
    EXPECT_EQ(marker, MarkerOf(bytes)) << "trailer of " << trailerLength << " bytes";
    EXPECT_EQ(tables->pageLineCount, 150);
    EXPECT_EQ(tables->pageTitle, page.title);
    EXPECT_EQ(tables->hrefCount, 2600);
  }
}

TEST(FindEndMarker, AMarkerOnTheFirstByteOrNowhere) {
  std::int64_t marker = -1;
  ASSERT_TRUE(Tables(PageFixture().Bytes().substr(2), &marker)) << "no page line, no empty line";
  EXPECT_EQ(marker, 0);
  EXPECT_FALSE(Tables(std::string(200000, 'x')));
  EXPECT_FALSE(Tables(std::string(kEndMarker).substr(0, 12)));
  EXPECT_FALSE(Tables("x" + std::string(kEndMarker) + "\r\nTitle: not at a line's start\r\n"));
}

// Tables longer than the 64 KB the reader takes at a time, a title longer than that, and
// targets and names with commas: everything comes back whole, wherever the pieces end (one
// of the title's lengths puts a CR on a piece's last byte and its LF on the next one's
// first).
TEST(ReadTrailer, LinesLongerThanAPieceAndTablesAcrossPieces) {
  PageFixture page = PageFixture::Numbered(1000);
  for (int n = 1; n <= 5000; ++n)
    page.links.push_back(
        {n % 1000 + 1, "A" + std::to_string(n) + ".HTM#X,Y" + std::string(n % 23, 'Z')});
  for (int n = 1; n <= 3000; ++n)
    page.anchors.push_back({n % 1001 + 1, "NAME," + std::to_string(n)});
  bool crLfAcrossPieces = false;
  for (int pad = 0; pad < 40; ++pad) {
    page.title = std::string(70000 + static_cast<std::size_t>(pad), 'T');
    const std::string bytes = page.Bytes();
    const std::size_t pieceEnd = static_cast<std::size_t>(MarkerOf(bytes)) + 2 * 65536;
    crLfAcrossPieces = crLfAcrossPieces || (bytes[pieceEnd - 1] == '\r' && bytes[pieceEnd] == '\n');
    std::optional<PageTables> tables = Tables(bytes);
    ASSERT_TRUE(tables) << "title of " << page.title.size();
    EXPECT_EQ(tables->pageTitle, page.title);
    ASSERT_EQ(tables->packCount, 11);
    EXPECT_EQ(tables->packOffset[11], static_cast<std::int64_t>(bytes.find("Line 1000\r\n")) + 12)
        << "past the last line";
    ASSERT_EQ(tables->hrefCount, 5000);
    ASSERT_EQ(tables->anchorCount, 3000);
    for (int n = 1; n <= 5000; ++n) {
      ASSERT_EQ(tables->hrefLine[n], page.links[n - 1].first) << n;
      ASSERT_EQ(tables->hrefTarget[n], page.links[n - 1].second) << n;
    }
    for (int n = 1; n <= 3000; ++n) ASSERT_EQ(tables->anchorName[n], page.anchors[n - 1].second);
  }
  EXPECT_TRUE(crLfAcrossPieces) << "no title length put a CR LF across two pieces";
}

// The trailer's last line may lack its CR LF, and a final Ctrl-Z is no part of it.
TEST(ReadTrailer, TheLastLineWithoutItsLineEnd) {
  PageFixture page = PageFixture::Numbered(3);
  page.anchors = {{2, "END"}};
  std::string bytes = page.Bytes();
  bytes.resize(bytes.size() - 2);
  for (const std::string& ending : {std::string(), std::string("\x1a")}) {
    std::optional<PageTables> tables = Tables(bytes + ending);
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables->anchorName[1], "END");
  }
  page.anchors.clear();
  bytes = page.Bytes();
  EXPECT_TRUE(Tables(bytes.substr(0, bytes.size() - 2))) << "Target Info without CR LF";
  bytes.replace(bytes.find("Target Info:  0 "), 16, "Target Info:  1 ");
  EXPECT_FALSE(Tables(bytes + "\x1a")) << "a Ctrl-Z is no anchor line";
}

// Counts no trailer could hold are refused as soon as they are read, before any room is
// made for them; counts one line too large are refused at the missing line.
TEST(ReadTrailer, CountsTheFileCannotHoldAreRefused) {
  const std::string good = PageFixture::Numbered(5).Bytes();
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string bytes = good;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  ASSERT_TRUE(Tables(good));
  for (const std::string& bytes : {
           replace("HRef Info:  0 ", "HRef Info:  2000000000 "),
           replace("Target Info:  0 ", "Target Info:  2147483647 "),
           replace("HRef Info:  0 ", "HRef Info:  1 "),
           replace("MaxLines:  5 ", "MaxLines:  2000000000 ")
               .replace(good.find("Pack Counters:  1 "), 18, "Pack Counters:  20000000 "),
       })
    EXPECT_FALSE(Tables(bytes)) << bytes.substr(static_cast<std::size_t>(MarkerOf(bytes)));
}

}  // namespace
