// The table of contents: the links of a page's lines, in whatever order and form they come,
// as the Contents menu with its questions and targets.

#include <gtest/gtest.h>

#include <map>

#include "page/line_codes.h"
#include "platform/forms/keys.h"
#include "settings/contents_scan.h"
#include "settings/qvxtra.h"
#include "tests/settings/command_fixture.h"

namespace {

using forms::kAsciiEnter;

// Link number 0 is the code that ends a link, so a real link never has that number.
const std::string kLinkEnd = LinkCodeText(0);

std::string Link(int n, const std::string& text) {
  return LinkCodeText(n) + text + kLinkEnd;
}

// One scan: hrefCount is the highest link number accepted, and captions maps each number that had
// text to its menu caption. A number without text is absent from the map, not empty.
struct ScanCase {
  const char* what;
  int hrefCount;
  std::vector<std::string> lines;
  std::map<int, std::string> captions;
};

// Text for a number seen before is joined to the earlier text after a blank, and the result is cut
// to 35 characters plus "...". For 30 c's and then 30 d's that leaves 30 + 1 blank + 4 d's = 35,
// and the later "e" adds nothing.
TEST(ContentsScan, TakesEachLinkNumberOnceWhateverItsOrderAndForm) {
  const ScanCase cases[] = {
      {"two links on a line",
       2,
       {Link(1, "One") + " and " + Link(2, "Two")},
       {{1, "One"}, {2, "Two"}}},
      {"a text that wraps: the later line is added after a blank",
       1,
       {"Go to " + Link(1, "the next") + ColourCodeText(0), Link(1, "page")},
       {{1, "the next page"}}},
      {"a wrapped table cell puts link 3 before link 2",
       3,
       {"\xB3" + Link(1, "A") + " \xB3" + Link(3, "C") + "\xB3", "\xB3" + Link(2, "B") + "\xB3"},
       {{1, "A"}, {2, "B"}, {3, "C"}}},
      {"numbers of forged codes: 0, above hrefCount, none at all",
       2,
       {kLinkEnd + Link(5, "Five") + Link(2, "Two") + "\xAEh\xAFx" + kLinkEnd},
       {{2, "Two"}}},
      {"a link text of exactly mnuCTOC is a link like any",
       1,
       {Link(1, "mnuCTOC")},
       {{1, "mnuCTOC"}}},
      {"codes inside the text are left out, control characters are blanks",
       1,
       {Link(1, ColourCodeText(7) + "Bold" + ColourCodeText(0) + "\tand\rplain")},
       {{1, "Bold and plain"}}},
      {"35 characters stay, 36 are shortened",
       2,
       {Link(1, std::string(35, 'a')), Link(2, std::string(36, 'b'))},
       {{1, std::string(35, 'a')}, {2, std::string(35, 'b') + "..."}}},
      {"a long text over many lines stays shortened",
       1,
       {Link(1, std::string(30, 'c')), Link(1, std::string(30, 'd')), Link(1, "e")},
       {{1, std::string(30, 'c') + " dddd..."}}},
      {"a link without its end code runs to the end of the line",
       2,
       {LinkCodeText(1) + "Open to the end", Link(2, "Two")},
       {{1, "Open to the end"}, {2, "Two"}}},
      {"a code without its closing bracket ends the line's scan",
       2,
       {Link(1, "One") + " \xAEh2 broken"},
       {{1, "One"}}},
      {"no links", 0, {Link(1, "forged")}, {}},
  };
  for (const ScanCase& c : cases) {
    // One scan object takes the lines in page order, because a link's text may go on in a later
    // line.
    ContentsScan scan(c.hrefCount);
    for (const std::string& line : c.lines) scan.AddLine(line);
    EXPECT_EQ(scan.Captions(), c.captions) << c.what;
  }
}

// A page of `links` links, one a line, targets LINK1.HTM ...
PageFixture LinkPage(int links) {
  // Link n stands on line n, counted from 1, and the page closes with an empty line.
  PageFixture page;
  for (int n = 1; n <= links; ++n) {
    page.lines.push_back("See " + Link(n, "Link " + std::to_string(n)));
    page.links.push_back({n, "LINK" + std::to_string(n) + ".HTM"});
  }
  page.lines.push_back("");
  return page;
}

// Collects the visible items in menu order. Hidden elements are skipped, and captions come back in
// menu form, with "&" doubled.
std::vector<std::string> ShownCaptions(CommandBrowser& t) {
  std::vector<std::string> captions;
  for (const auto& item : t.Window().mnuContents->Children())
    if (item->visible) captions.push_back(item->Caption());
  return captions;
}

TEST(MakeTableOfContents, APageOfTwentyLinksBuildsWithoutAQuestion) {
  CommandBrowser t;
  t.ShowPage(LinkPage(20), "D:\\DOCS\\PAGE.HTM");
  // Puts the open page file at a known position, so the last check can tell that building the
  // table, which goes through the page, leaves the position where it was.
  t->dos.Files().Seek(1, 40);
  MakeTableOfContents(*t);
  // No answer was queued, and 20 links is still few enough to build the table without asking.
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
  MainWindow& w = t.Window();
  EXPECT_TRUE(w.mnuContents->enabled);
  EXPECT_EQ(w.mnuContents->Caption(), "&Contents");
  const std::vector<std::string> captions = ShownCaptions(t);
  ASSERT_EQ(captions.size(), 20u);
  EXPECT_EQ(captions[0], "Link 1");
  EXPECT_EQ(captions[19], "Link 20");
  EXPECT_EQ(t->contents.tocCount, 20);
  EXPECT_EQ(t->contents.tocTarget[20],
            "D:\\LINK20.HTM");  // made absolute in D:\, the current directory
  EXPECT_EQ(t->dos.Files().Position(1), 40);
}

TEST(MakeTableOfContents, MoreThanTwentyLinksAskFirst) {
  CommandBrowser t;
  t.ShowPage(LinkPage(25));
  // The answer is queued first, because the question is asked and answered inside the call.
  t.terminal.Type("n");
  MakeTableOfContents(*t);
  EXPECT_TRUE(t.terminal.Saw("There are 25 links in this file. Continue?"));
  // Declining leaves the state of a page without a table: menu disabled, count 0.
  EXPECT_FALSE(t.Window().mnuContents->enabled);
  EXPECT_EQ(t->contents.tocCount, 0);

  // The refusal is not remembered, so the same page asks again. One "y" is enough because there is
  // no earlier table to replace.
  t.terminal.Type("y");
  MakeTableOfContents(*t);
  EXPECT_EQ(ShownCaptions(t).size(), 25u);
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

TEST(MakeTableOfContents, ASecondTableReplacesTheFirstOnlyWhenTheUserAgrees) {
  CommandBrowser t;
  // 12 links stay below the limit for the size question, so the only thing asked later is whether
  // to replace the table.
  t.ShowPage(LinkPage(12));
  MakeTableOfContents(*t);
  PageFixture smaller;
  smaller.lines = {Link(1, "mnuCTOC"), Link(2, "Other"), ""};
  smaller.links = {{1, "A.HTM"}, {2, "B.HTM"}};
  // Showing another page does not drop the table. The 12 items belong to the earlier page until
  // the user agrees to replace them.
  t.ShowPage(smaller);
  t.terminal.Type("n");
  MakeTableOfContents(*t);
  EXPECT_TRUE(t.terminal.Saw("Replace the current table of contents?"));
  EXPECT_EQ(ShownCaptions(t).size(), 12u);

  t.terminal.Type("y");
  MakeTableOfContents(*t);
  EXPECT_EQ(ShownCaptions(t), (std::vector<std::string>{"mnuCTOC", "Other"}));
  EXPECT_EQ(t->contents.tocCount, 2);
  // The array shrinks to the new table: elements 3 to 12 of the first one are removed, not just
  // hidden.
  EXPECT_EQ(t.Window().mnuCTOC->UBound(), 2);
  // A table whose first text is "mnuCTOC" is still a table: the next build asks again.
  t.terminal.Type("n");
  MakeTableOfContents(*t);
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

TEST(MakeTableOfContents, PagesWithoutLinksSaySo) {
  CommandBrowser t;
  t.ShowPage(PageFixture::Numbered(5));
  // Enter closes the message box; without it the call would run out of input.
  t.terminal.Char(kAsciiEnter);
  MakeTableOfContents(*t);
  EXPECT_TRUE(t.terminal.Saw("There are no links in this document."));
  EXPECT_FALSE(t.Window().mnuContents->enabled);
  // A trailer that promises links the text does not hold changes nothing either.
  PageFixture promised = PageFixture::Numbered(3);
  // The page lists a target, but no line holds a link code, so the scan finds no caption. The menu
  // stays disabled and the queued Enter is used up by a message.
  promised.links = {{1, "A.HTM"}};
  t.ShowPage(promised);
  t.terminal.Char(kAsciiEnter);
  MakeTableOfContents(*t);
  EXPECT_FALSE(t.Window().mnuContents->enabled);
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
  // No page at all: the error cue, nothing else.
  CommandBrowser empty;
  // No key is queued here, so a message box would run out of input; the bell is the only sign the
  // user gets.
  MakeTableOfContents(*empty);
  EXPECT_EQ(empty.terminal.BellCount(), 1);
  EXPECT_FALSE(empty.Window().mnuContents->enabled);
}

TEST(MakeTableOfContents, LinksAfterALineThatLooksLikeTheEndMarkerCount) {
  CommandBrowser t;
  PageFixture page;
  page.lines = {Link(1, "Before"), "<[{--EOF--}]>", "Title: not a trailer", Link(2, "After"), ""};
  page.links = {{1, "A.HTM"}, {4, "B.HTM"}};
  t.ShowPage(page);
  MakeTableOfContents(*t);
  EXPECT_EQ(ShownCaptions(t), (std::vector<std::string>{"Before", "After"}));
}

TEST(MakeTableOfContents, ALinkMissingFromTheTextLeavesNoItemOfItsOwn) {
  CommandBrowser t;
  PageFixture page;
  // The text holds link 3 before link 2 and never link 1, yet the menu lists them by number, not
  // by their order on the page.
  page.lines = {Link(3, "Three"), Link(2, "Two & more"), ""};
  page.links = {{3, "A.HTM"}, {2, "B.HTM"}, {1, "C.HTM"}};
  t.ShowPage(page);
  MakeTableOfContents(*t);
  // Element 1 ("mnuCTOC" at design) stays hidden; "&" is shown as it is.
  EXPECT_EQ(ShownCaptions(t), (std::vector<std::string>{"Two && more", "Three"}));
  // Text gives the caption as the user reads it, with a single "&", and element 2 still belongs to
  // link 2 although link 1 has no item.
  EXPECT_EQ((*t.Window().mnuCTOC)[2].Text(), "Two & more");
  // The count covers the targets, including the one for link 1 that has no item, so the numbering
  // is not shifted.
  EXPECT_EQ(t->contents.tocCount, 3);
}

TEST(MakeTableOfContents, TargetsAreMadeAbsolute) {
  CommandBrowser t;
  std::filesystem::create_directories(t.dir.Path() / "DOCS");
  // Relative targets are resolved against the current directory, so it is set to D:\DOCS, which
  // has to exist first.
  t->dos.ChangeDirectory("D:\\DOCS");
  PageFixture page;
  // One target of each form. "#top" replaces the "#INTRO" of the page's own address; "..\UP.HTM"
  // is only appended, so the ".." stays in the result; a target with a drive or a leading 0xB5
  // byte is kept as it is.
  const std::vector<std::string> targets = {"#top",
                                            "SUB\\PAGE.HTM",
                                            "C:\\X.HTM",
                                            "/ROOT.HTM",
                                            "..\\UP.HTM",
                                            "\xB5"
                                            "D:\\DOCS"};
  // Link numbers start at 1 while the vector starts at 0, hence targets[n - 1].
  for (std::size_t n = 1; n <= targets.size(); ++n) {
    page.lines.push_back(Link(static_cast<int>(n), "Item"));
    page.links.push_back({static_cast<int>(n), targets[n - 1]});
  }
  t.ShowPage(page, "D:\\DOCS\\GUIDE.HTM#INTRO");
  MakeTableOfContents(*t);
  // tocTarget is indexed from 1 like the links, so its first element is the target of link 1.
  const OneBased<std::string>& toc = t->contents.tocTarget;
  // As navigation makes a link's target absolute: the current drive before a root-relative
  // path, the current directory before a relative one.
  EXPECT_EQ(std::vector<std::string>(toc.begin(), toc.end()),
            (std::vector<std::string>{"D:\\DOCS\\GUIDE.HTM#top", "D:\\DOCS\\SUB\\PAGE.HTM",
                                      "C:\\X.HTM", "D:/ROOT.HTM", "D:\\DOCS\\..\\UP.HTM",
                                      "\xB5"
                                      "D:\\DOCS"}));
  // A listing page's targets are complete as they are.
  PageFixture listing;
  listing.lines = {Link(1, "SUB"), Link(2, "A.HTM"), ""};
  listing.links = {{1,
                    "\xB5"
                    "D:\\DOCS\\SUB"},
                   {2, "D:\\DOCS\\A.HTM"}};
  t.ShowPage(listing,
             "\xB5"
             "D:\\DOCS");
  // The table built above is still there, so this build asks whether to replace it.
  t.terminal.Type("y");
  MakeTableOfContents(*t);
  // The 0xB5 byte and the path after it come through unchanged, with no current directory put in
  // front.
  EXPECT_EQ(t->contents.tocTarget[1],
            "\xB5"
            "D:\\DOCS\\SUB");
  EXPECT_EQ(t->contents.tocTarget[2], "D:\\DOCS\\A.HTM");
}

}  // namespace
