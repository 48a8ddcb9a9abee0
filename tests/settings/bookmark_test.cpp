// Bookmarks: the Pages menu's items and the configuration lines they are kept in, and a save
// that fails, which must cost neither the file nor the bookmark.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/page_title.h"
#include "settings/qvstart.h"
#include "settings/qvxtra.h"
#include "tests/settings/command_fixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> BookmarkCaptions(CommandBrowser& t) {
  std::vector<std::string> captions;
  for (const auto& item : t.Window().mnuPages->Children())
    if (item->visible && item->name == "mnuPBM") captions.push_back(item->Caption());
  return captions;
}

TEST(AddBookmark, TheFirstBookmarkShowsTheSeparatorAndItsItem) {
  CommandBrowser t;
  t.ShowPage(PageFixture::Numbered(3), "D:\\DOCS\\GUIDE.HTM#INTRO");
  EXPECT_FALSE(t.Window().mnuPSep1->visible);
  AddBookmark(*t);
  EXPECT_TRUE(t.Window().mnuPSep1->visible);
  EXPECT_EQ(BookmarkCaptions(t), std::vector<std::string>{"Test page"});
  EXPECT_EQ(t->settings.bookmarkCount, 1);
  EXPECT_EQ(t->settings.bookmarkUrl[1], "D:\\DOCS\\GUIDE.HTM#INTRO");
  EXPECT_NE(t.UserFile().find(
                "\r\nBOOKMARKNAME1=Test page\r\nBOOKMARKURL1=D:\\DOCS\\GUIDE.HTM#INTRO\r\n"),
            std::string::npos);
  EXPECT_EQ(t.terminal.BellCount(), 1);  // the success cue of the save
}

TEST(AddBookmark, CaptionsAreShortenedAndControlCharactersBlanked) {
  CommandBrowser t;
  t.ShowPage(PageFixture::Numbered(3));
  const std::string forty(40, 'a'), fortyOne(41, 'b');
  for (const std::string& title : {forty, fortyOne, std::string("Line\r\nBGCOLOR=4\tx"),
                                   std::string("Q&A"), std::string("Same")}) {
    SetPageTitle(*t, title);
    AddBookmark(*t);
  }
  SetPageTitle(*t, "Same");
  AddBookmark(*t);  // the same page twice gives two items
  EXPECT_EQ(BookmarkCaptions(t),
            (std::vector<std::string>{forty, std::string(40, 'b') + "...", "Line  BGCOLOR=4 x",
                                      "Q&&A", "Same", "Same"}));
  // Every bookmark is two lines of the file, and none of them sets a colour.
  const std::string file = t.UserFile();
  EXPECT_NE(file.find("\r\nBOOKMARKNAME3=Line  BGCOLOR=4 x\r\nBOOKMARKURL3="), std::string::npos);
  EXPECT_EQ(file.find("\r\nBGCOLOR=4"), std::string::npos);
  EXPECT_NE(file.find("BOOKMARKNAME6=Same\r\n"), std::string::npos);
  // The menu shows an "&" of the title as it is, rather than as the mark of an access letter.
  EXPECT_EQ((*t.Window().mnuPBM)[4].Text(), "Q&A");
}

TEST(AddBookmark, WithoutAPageOnlyTheErrorCuePlays) {
  CommandBrowser t;
  AddBookmark(*t);
  EXPECT_EQ(t.terminal.BellCount(), 1);
  EXPECT_EQ(t->settings.bookmarkCount, 0);
  EXPECT_FALSE(t.Window().mnuPSep1->visible);
  EXPECT_FALSE(fs::exists(t.dir.Path() / "CFG/qv-AB.cfg"));
}

// A configuration directory the user may not write: the old file stays byte for byte, the
// user is told which file and why, the new bookmark and the other changes stay for this run,
// and the program goes on (it literally ended here).
TEST(AddBookmark, ASaveThatFailsKeepsTheFileAndTheBookmark) {
  CommandBrowser t;
  const std::string old = "BGCOLOR=1\r\nBOOKMARKNAME1=Old\r\nBOOKMARKURL1=D:\\OLD.HTM\r\n";
  const fs::path file = t.dir.Write("CFG/qv-AB.cfg", old);
  // A start argument naming an existing page ends the first-page choice at once.
  t.dir.Write("start.htm", "<HTML>");
  std::string startArg = "D:\\start.htm";
  LoadUserConfig(*t, startArg);
  t.ShowPage(PageFixture::Numbered(3));
  testing_support::RunAsUnprivilegedUser(t.dir.Path(), [&] {
    chmod(file.parent_path().c_str(), 0555);
    t->settings.colorH1 = 9;
    t.terminal.Char(forms::kAsciiEnter);
    AddBookmark(*t);
    EXPECT_TRUE(
        t.terminal.Saw("Your settings cannot be saved in D:\\CFG\\qv-AB.cfg: Permission denied"));
    EXPECT_EQ(t.terminal.BellCount(), 1);  // the error cue
    EXPECT_EQ(BookmarkCaptions(t), (std::vector<std::string>{"Old", "Test page"}));
    EXPECT_EQ(t->settings.bookmarkUrl[2], "D:\\DOCS\\PAGE.HTM");
    EXPECT_EQ(t->settings.colorH1, 9);
    EXPECT_EQ(t.terminal.PendingEvents(), 0);
  });
  EXPECT_EQ(testing_support::ReadFileBytes(file), old);
  EXPECT_EQ(fs::directory_iterator(file.parent_path())->path(), file);  // no scratch file left
}

}  // namespace
