// Drive, directory and file list boxes over the DOS layer, on a real temporary tree.

#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/dir_list_box.h"
#include "platform/forms/drive_list_box.h"
#include "platform/forms/file_list_box.h"
#include "platform/terminal/headless_terminal.h"
#include "tests/support/test_support.h"

namespace forms {
namespace {

// The lists run against real files: drive D is the temporary tree, while E is set to a folder that
// does not exist, which stands in for a drive without a disk.
class DosListsTest : public ::testing::Test {
 protected:
  DosListsTest()
      : dos(dos::DriveTable::FromVariable("D=" + tree.Str() + ";E=" + tree.Str() + "/no-such-disk"),
            tree.Str()),
        app(terminal),
        dialog(app, "frmDialog") {
    dialog.Move(0, 0, 60, 20);
    dialog.Show();
  }

  static testing_support::TempDir& MakeTree(testing_support::TempDir& dir) {
    // Upper and lower case are mixed on purpose, so that sorting, matching and path lookup show
    // whether they ignore case.
    dir.Write("index.html", "<p>");
    dir.Write("Readme.TXT", "text");
    dir.Write("notes.txt", "text");
    dir.Write(".hidden.txt", "text");
    dir.Write("docs/a.htm", "<p>");
    dir.Write("docs/B.HTM", "<p>");
    dir.Write("Archive/old.txt", "x");
    dir.Write("zeta/z.txt", "x");
    return dir;
  }

  testing_support::TempDir tree;
  // This member exists for its initializer: members are built in declaration order, so the files
  // are written after the tree is made and before the DOS system and the dialog are built. Moving
  // it below them would change that.
  testing_support::TempDir& built = MakeTree(tree);
  dos::DosSystem dos;
  HeadlessTerminal terminal;
  Application app;
  Form dialog;
};

std::vector<std::string> Items(const ListBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
  return items;
}

TEST_F(DosListsTest, FileListShowsMatchingFilesSortedWithoutHiddenOnesOrFolders) {
  FileListBox& files = dialog.AddOwned<FileListBox>("filOpenList", dos);
  EXPECT_EQ(files.Path(), "D:\\");
  // Readme.TXT comes last because case is ignored; by character code its capital R would put it
  // first.
  EXPECT_EQ(Items(files), (std::vector<std::string>{"index.html", "notes.txt", "Readme.TXT"}));
  files.SetPattern("*.txt");
  EXPECT_EQ(Items(files), (std::vector<std::string>{"notes.txt", "Readme.TXT"}));
  // Patterns are separated by semicolons and a file needs to match only one. The pattern *.htm
  // also takes in index.html, with its longer extension.
  files.SetPattern("*.htm;*.TXT");
  EXPECT_EQ(Items(files), (std::vector<std::string>{"index.html", "notes.txt", "Readme.TXT"}));
  // Filling the list again selects nothing, and without a selection the file name is empty.
  EXPECT_EQ(files.ListIndex(), -1);
  EXPECT_EQ(files.FileName(), "");
}

TEST_F(DosListsTest, FileListRaisesPathAndPatternChangeOnlyForChanges) {
  FileListBox& files = dialog.AddOwned<FileListBox>("filOpenList", dos);
  std::string log;
  files.onPathChange = [&] { log += "path " + files.Path() + ";"; };
  files.onPatternChange = [&] { log += "pattern " + files.Pattern() + ";"; };
  EXPECT_EQ(files.SetPath("d:\\DOCS"), dos::Error::None);
  // The same folder in other case and with a closing backslash is no change: the call succeeds but
  // raises no event. The path in the log has the folder's spelling on disk, docs.
  EXPECT_EQ(files.SetPath("D:\\docs\\"), dos::Error::None);
  files.SetPattern("*.HTM");
  files.SetPattern("*.HTM");
  EXPECT_EQ(log, "path D:\\docs;pattern *.HTM;");
  EXPECT_EQ(Items(files), (std::vector<std::string>{"a.htm", "B.HTM"}));
}

TEST_F(DosListsTest, FileListPathErrorsLeaveThePathAlone) {
  FileListBox& files = dialog.AddOwned<FileListBox>("filOpenList", dos);
  // Three failures are told apart: a letter with no drive, a drive whose folder is missing, and a
  // missing folder on a working drive.
  EXPECT_EQ(files.SetPath("Q:\\"), dos::Error::DeviceUnavailable);
  EXPECT_EQ(files.SetPath("E:\\"), dos::Error::DiskNotReady);
  EXPECT_EQ(files.SetPath("D:\\MISSING"), dos::Error::PathNotFound);
  EXPECT_EQ(files.Path(), "D:\\");
}

TEST_F(DosListsTest, TypedTextMovesThePathSetsThePatternOrChoosesAFile) {
  FileListBox& files = dialog.AddOwned<FileListBox>("filOpenList", dos);
  int chosen = 0;
  files.onDblClick = [&] { ++chosen; };
  struct Case {
    const char* typed;
    const char* path;
    const char* pattern;
    int chosen;
    dos::Error error;
  } cases[] = {
      {"*.TXT", "D:\\", "*.TXT", 0, dos::Error::None},
      {"D:\\DOCS\\*.HTM", "D:\\docs", "*.HTM", 0, dos::Error::None},
      {"..\\", "D:\\", "*.HTM", 0, dos::Error::None},
      {"ARCHIVE", "D:\\Archive", "*.HTM", 0, dos::Error::None},
      {"old.TXT", "D:\\Archive", "*.HTM", 1, dos::Error::None},  // exists, though not listed
      {"missing.txt", "D:\\Archive", "*.HTM", 1, dos::Error::None},
      {"\\zeta\\", "D:\\zeta", "*.HTM", 1, dos::Error::None},
      {"Q:\\*.TXT", "D:\\zeta", "*.HTM", 1, dos::Error::DeviceUnavailable},
      {"D:", "D:\\", "*.HTM", 1, dos::Error::None},
      {"readme.txt", "D:\\", "*.HTM", 2, dos::Error::None},
  };
  for (const Case& c : cases) {
    // A name that matches no file, such as missing.txt, gives no error and raises nothing, while
    // the unknown drive in Q:\*.TXT leaves both the path and the pattern as they were.
    EXPECT_EQ(files.SetFileName(c.typed), c.error) << c.typed;
    EXPECT_EQ(files.Path(), c.path) << c.typed;
    EXPECT_EQ(files.Pattern(), c.pattern) << c.typed;
    EXPECT_EQ(chosen, c.chosen) << c.typed;
  }
}

TEST_F(DosListsTest, ATypedNameLeavesTheSelectionAlone) {
  FileListBox& files = dialog.AddOwned<FileListBox>("filOpenList", dos);
  int clicks = 0, chosen = 0;
  files.onClick = [&] { ++clicks; };
  files.onDblClick = [&] { ++chosen; };
  // A typed file name raises the double click that means a choice, found regardless of case, but
  // it neither selects the item nor raises Click, even though notes.txt is in the list.
  files.SetFileName("NOTES.TXT");
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(files.ListIndex(), -1);
}

TEST_F(DosListsTest, DirectoryListShowsTheWayDownAndTheSubfolders) {
  DirListBox& dirs = dialog.AddOwned<DirListBox>("dirOpenList", dos);
  dirs.Move(1, 1, 20, 8);
  EXPECT_EQ(Items(dirs), (std::vector<std::string>{"D:\\", "Archive", "docs", "zeta"}));
  int changes = 0;
  dirs.onChange = [&] { ++changes; };
  EXPECT_EQ(dirs.SetPath("d:\\DOCS"), dos::Error::None);
  EXPECT_EQ(dirs.Path(), "D:\\docs");
  // The list holds the folders from the root down to the current one, then its subfolders. The
  // folder docs has none, and its neighbours Archive and zeta are gone.
  EXPECT_EQ(Items(dirs), (std::vector<std::string>{"D:\\", "docs"}));
  EXPECT_EQ(dirs.SelectedPath(), "D:\\docs");
  EXPECT_EQ(dirs.SetPath("D:\\docs"), dos::Error::None);
  // Setting the same folder a second time succeeded without another event.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dirs.SetPath("E:"), dos::Error::DiskNotReady);
  EXPECT_EQ(dirs.SetPath("Q:"), dos::Error::DeviceUnavailable);
  EXPECT_EQ(dirs.Path(), "D:\\docs");
  app.Refresh();
  // The dialog's border and the list's own position put the first item at row 2, column 2. Each
  // level down is indented by one column.
  EXPECT_EQ(terminal.RowText(2, 2, 8), "■D:\\    ");
  EXPECT_EQ(terminal.RowText(3, 2, 8), " ■docs  ");
}

TEST_F(DosListsTest, ArrowsMoveTheHighlightAndADoubleClickOpens) {
  DirListBox& dirs = dialog.AddOwned<DirListBox>("dirOpenList", dos);
  dirs.Move(1, 1, 20, 8);
  dirs.SetFocus();
  terminal.Key(kKeyDown);
  terminal.Key(kKeyDown);
  app.Run();
  // The highlight and the path are separate: two steps down pass Archive and reach docs, while the
  // path stays at the root until an item is opened.
  EXPECT_EQ(dirs.SelectedPath(), "D:\\docs");
  EXPECT_EQ(dirs.Path(), "D:\\");
  // Row 5 is the fourth list row, as the first is on row 2.
  terminal.DoubleClick(3, 5);  // zeta, the fourth row
  app.Run();
  EXPECT_EQ(dirs.Path(), "D:\\zeta");
}

TEST_F(DosListsTest, DriveListChoosesByArrowLetterAndDropDown) {
  DriveListBox& drives = dialog.AddOwned<DriveListBox>("drvOpenList", dos);
  drives.Move(30, 1, 16, 1);
  EXPECT_EQ(drives.Drive(), "d:");
  std::string log;
  drives.onChange = [&] { log += drives.Drive() + ";"; };
  drives.SetFocus();
  // E can be chosen although its folder is missing; choosing a drive here does not need a readable
  // disk.
  terminal.Key(kKeyDown);  // e:
  terminal.Key(kKeyUp);    // d:
  terminal.Type("c");      // c:
  terminal.Type("q");      // not a drive: nothing
  terminal.Key(kKeyDown, kAltMask);
  app.Run();
  // Opening the list with Alt+Down adds nothing, nor does the letter without a drive.
  EXPECT_EQ(log, "e:;d:;c:;");
  // The keys below mean something else when the list is closed, so the test stops here if it did
  // not open.
  ASSERT_TRUE(drives.Dropped());
  app.Refresh();
  EXPECT_EQ(terminal.RowText(3, 31, 6), "c: [/]");
  EXPECT_EQ(terminal.RowText(4, 31, 4), "d: [");
  // Moving in the open list only shifts the highlight: from c: past d: to e:, and the log gains e:
  // alone, when Enter is pressed.
  terminal.Key(kKeyDown);
  terminal.Key(kKeyDown);
  terminal.Char(kAsciiEnter);
  app.Run();
  EXPECT_EQ(log, "e:;d:;c:;e:;");
  EXPECT_FALSE(drives.Dropped());
  // The box itself is on row 2 and its list begins right below, so c: is on row 3 and d: on row 4.
  terminal.Click(35, 2);  // open with the mouse
  terminal.Click(33, 4);  // d:
  app.Run();
  EXPECT_EQ(log, "e:;d:;c:;e:;d:;");
  drives.SetDrive("Q:\\ANY");  // any letter can be set from code
  // Only the letter is kept, in lower case; the rest of the path is dropped.
  EXPECT_EQ(drives.Drive(), "q:");
}

}  // namespace
}  // namespace forms
