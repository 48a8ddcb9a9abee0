// The storage directories dialog: the answers that change nothing, the directories typed,
// QVDIR.CFG changed one key at a time, and the stockpile and the configuration moving.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/forms/keys.h"
#include "settings/qvxtra.h"
#include "tests/settings/command_fixture.h"

namespace {

namespace fs = std::filesystem;
using forms::kAsciiBackspace;
using forms::kAsciiEnter;
using forms::kAsciiEscape;
using testing_support::ReadFileBytes;

// The installation's directory file, with an entry this run could not use (PERMDIR, for
// which it took the program directory) and a line of someone else's.
const std::string kDirectoryFile =
    "TEMPDIR=D:\\QV\r\nPERMDIR=D:\\GONE\r\nCFGDIR=D:\\CFG\r\nNOTE=kept\r\n";

// The temporary directory serves as drive D:, so D:\TMP is the TMP created here and D:\QV holds
// the directory file. TMP exists so that tests have a valid directory to change to.
struct StorageBrowser : CommandBrowser {
  explicit StorageBrowser(BrowserEnvironment environment = {})
      : CommandBrowser(std::move(environment)) {
    dir.Write("QV/QVDIR.CFG", kDirectoryFile);
    fs::create_directories(dir.Path() / "TMP");
  }
  // Returns the raw bytes, so comparisons also cover the line ends and the lines that the command
  // must leave alone.
  std::string DirectoryFile() const { return ReadFileBytes(dir.Path() / "QV/QVDIR.CFG"); }
  // Answers the question with Yes and the input box with `typed` (over the preset).
  void Answer(const std::string& typed) {
    terminal.Type("y");
    // One Backspace removes the whole selected preset; without it the result would depend on how
    // typing treats the selection.
    terminal.Char(kAsciiBackspace);
    terminal.Type(typed + "\n");
  }
};

// The four ways out are No, Esc at the question, Esc in the input box and an emptied box. Each
// must leave the directory file identical to the byte and sound no cue.
TEST(ChangeStorageDirectory, AnswersThatChangeNothingWriteNothing) {
  const std::vector<std::vector<int>> answers = {
      {'n'}, {kAsciiEscape}, {'y', kAsciiEscape}, {'y', kAsciiBackspace, kAsciiEnter}};
  for (const std::vector<int>& keys : answers) {
    StorageBrowser t;
    for (int key : keys) t.terminal.Char(key);
    ChangeStorageDirectory(*t, kStockpileFiles);
    EXPECT_EQ(t->storage.permDir, "D:\\QV");
    EXPECT_EQ(t->storage.stockpileIndexPath, "");
    EXPECT_EQ(t.DirectoryFile(), kDirectoryFile);
    EXPECT_EQ(t.terminal.BellCount(), 0);
    EXPECT_EQ(t.terminal.PendingEvents(), 0);
  }
}

TEST(ChangeStorageDirectory, OnlyTheChangedKeyIsWrittenAndTheDirectoryIsMadeAbsolute) {
  StorageBrowser t;
  // The relative answer is resolved from this current directory: D:\CFG with ..\TMP/ becomes
  // D:\TMP, and the closing slash is dropped.
  t->dos.ChangeDirectory("D:\\CFG");
  t.Answer("..\\TMP/");
  ChangeStorageDirectory(*t, kTemporaryFiles);
  EXPECT_TRUE(
      t.terminal.Saw("Your temporary files are currently set to be stored in D:\\QV. Do "
                     "you wish to change this?"));
  EXPECT_TRUE(t.terminal.Saw(
      "Enter the preferred directory (including the full path) for temporary files here:"));
  EXPECT_EQ(t->storage.tempDir, "D:\\TMP");
  // PERMDIR still reads D:\GONE although this run uses D:\QV. The change edits one key in the
  // file's text; writing all directories from memory would replace an entry that another machine
  // may be able to use.
  EXPECT_EQ(t.DirectoryFile(),
            "TEMPDIR=D:\\TMP\r\nPERMDIR=D:\\GONE\r\nCFGDIR=D:\\CFG\r\nNOTE=kept\r\n");
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

TEST(ChangeStorageDirectory, TheTemporaryDirectoryIsPresetFromTemp) {
  for (const std::string temp : {"D:\\TMP", ""}) {
    BrowserEnvironment environment;
    environment.tempVariable = temp;
    StorageBrowser t(environment);
    std::string shown;
    t.terminal.Type("y");
    // Then runs its callback between the queued keys, so the row is captured while the input box
    // is open: after the Yes and before the Esc that closes it.
    t.terminal.Then([&] { shown = t.terminal.RowText(13); });
    t.terminal.Char(kAsciiEscape);
    ChangeStorageDirectory(*t, kTemporaryFiles);
    // The box border takes three bytes in UTF-8 and the blank one, so adding 4 lands on the first
    // character of the field. Eight columns are compared: D:\TMP fills six, and the two blanks
    // after it show that the preset ends there.
    EXPECT_EQ(shown.substr(shown.find("│ ") + 4, 8), temp.empty() ? "        " : "D:\\TMP  ")
        << shown;
  }
}

TEST(ChangeStorageDirectory, DrivesRootsKeepNoBackslash) {
  StorageBrowser t;
  t.Answer("D:\\");
  ChangeStorageDirectory(*t, kTemporaryFiles);
  EXPECT_EQ(t->storage.tempDir, "D:");
  EXPECT_NE(t.DirectoryFile().find("TEMPDIR=D:\r\n"), std::string::npos);
}

// Covers missing directories, both wildcards and a drive that is not there. A refused answer
// sounds one bell and changes neither the directory in use nor the file.
TEST(ChangeStorageDirectory, WildcardsAndMissingDirectoriesAreRefused) {
  // The message names the answer as it is tried: without the one "\" it may end with.
  const std::pair<const char*, const char*> cases[] = {
      {"D:\\NOPE", "D:\\NOPE"}, {"D:\\*", "D:\\*"},         {"D:\\T?P", "D:\\T?P"},
      {"Q:\\TMP", "Q:\\TMP"},   {"D:\\NOPE\\", "D:\\NOPE"}, {"D:\\NOPE\\\\", "D:\\NOPE\\"},
      {"D:\\NOPE/", "D:\\NOPE"}};
  for (const auto& [typed, shown] : cases) {
    StorageBrowser t;
    t.Answer(typed);
    t.terminal.Char(kAsciiEnter);
    ChangeStorageDirectory(*t, kTemporaryFiles);
    EXPECT_TRUE(t.terminal.Saw(std::string(shown) + " is not a valid directory. Try again."))
        << typed;
    EXPECT_EQ(t.terminal.BellCount(), 1) << typed;
    EXPECT_EQ(t->storage.tempDir, "D:\\QV") << typed;
    EXPECT_EQ(t.DirectoryFile(), kDirectoryFile) << typed;
  }
}

TEST(ChangeStorageDirectory, WhatAnotherUserWroteMeanwhileStays) {
  StorageBrowser t;
  t.terminal.Type("y");
  // The other user's write falls between the Yes and the typed directory. The result keeps their
  // PERMDIR, so the file must be read again when the change is written; their version has no
  // TEMPDIR, so that key is added at the end.
  t.terminal.Then([&] { t.dir.Write("QV/QVDIR.CFG", "PERMDIR=D:\\THEIRS\r\nCFGDIR=D:\\CFG\r\n"); });
  t.terminal.Char(kAsciiBackspace);
  t.terminal.Type("D:\\TMP\n");
  ChangeStorageDirectory(*t, kTemporaryFiles);
  EXPECT_EQ(t.DirectoryFile(), "PERMDIR=D:\\THEIRS\r\nCFGDIR=D:\\CFG\r\nTEMPDIR=D:\\TMP\r\n");
}

// A stockpile index record: the copy's name, the date, the source path.
std::string Record(const std::string& name, const std::string& source) {
  // The name is padded to 8 characters and 12 zero bytes follow, so the source starts at offset
  // 20: qvpf.1 gets two blanks. A name longer than 8 would make the unsigned subtraction wrap
  // around.
  std::string record = name + std::string(8 - name.size(), ' ') + std::string(12, '\0') + source;
  // Records have a fixed length of 110 and no separator, so an index of two is simply 220 bytes.
  // The source can therefore take at most 90 characters.
  return record + std::string(110 - record.size(), ' ');
}

TEST(ChangeStorageDirectory, TheStockpileMovesWithItsIndexAndNoPageIsLost) {
  StorageBrowser t;
  const std::string index = Record("qvpf.1", "D:\\A.HTM") + Record("qvpf.2", "D:\\B.HTM");
  t.dir.Write("QV/QVPF.LST", index);
  t.dir.Write("QV/qvpf.1", "page one");
  t.dir.Write("QV/qvpf.2", "page two");
  // The target already holds a file of this name. The move must leave its content alone while it
  // still copies qvpf.1.
  t.dir.Write("NEWPERM/qvpf.2", "already there");
  t.Answer("D:\\NEWPERM");
  ChangeStorageDirectory(*t, kStockpileFiles);
  EXPECT_EQ(t->storage.permDir, "D:\\NEWPERM");
  EXPECT_EQ(t->storage.stockpileIndexPath, "D:\\NEWPERM\\QVPF.LST");
  EXPECT_EQ(ReadFileBytes(t.dir.Path() / "NEWPERM/QVPF.LST"), index);
  EXPECT_EQ(ReadFileBytes(t.dir.Path() / "NEWPERM/qvpf.1"), "page one");
  EXPECT_EQ(ReadFileBytes(t.dir.Path() / "NEWPERM/qvpf.2"), "already there");
  EXPECT_EQ(ReadFileBytes(t.dir.Path() / "QV/qvpf.1"), "page one");  // the old copies stay
  EXPECT_NE(t.DirectoryFile().find("PERMDIR=D:\\NEWPERM\r\n"), std::string::npos);

  // A directory with a stockpile of its own keeps it as it is.
  StorageBrowser other;
  other.dir.Write("QV/QVPF.LST", index);
  other.dir.Write("QV/qvpf.1", "page one");
  other.dir.Write("THEIRS/QVPF.LST", Record("qvpf.1", "D:\\C.HTM"));
  other.Answer("D:\\THEIRS");
  ChangeStorageDirectory(*other, kStockpileFiles);
  EXPECT_EQ(ReadFileBytes(other.dir.Path() / "THEIRS/QVPF.LST"), Record("qvpf.1", "D:\\C.HTM"));
  // Their index uses the name qvpf.1 for D:\C.HTM, so copying our page under that name would put
  // the wrong content behind their entry.
  EXPECT_FALSE(fs::exists(other.dir.Path() / "THEIRS/qvpf.1"));
  EXPECT_EQ(other->storage.stockpileIndexPath, "D:\\THEIRS\\QVPF.LST");
}

TEST(ChangeStorageDirectory, AStockpileThatCannotBeCopiedStaysWhereItIs) {
  StorageBrowser t;
  t.dir.Write("QV/QVPF.LST", Record("qvpf.1", "D:\\A.HTM"));
  t.dir.Write("QV/qvpf.1", "page one");
  fs::create_directories(t.dir.Path() / "LOCKED");
  // Permission bits do not stop the superuser, so the refusal can be relied on only when the
  // command runs as an ordinary user.
  testing_support::RunAsUnprivilegedUser(t.dir.Path(), [&] {
    // Mode 0555 lets the directory be read and entered, but no file can be created in it.
    chmod((t.dir.Path() / "LOCKED").c_str(), 0555);
    t.Answer("D:\\LOCKED");
    t.terminal.Char(kAsciiEnter);
    ChangeStorageDirectory(*t, kStockpileFiles);
    EXPECT_EQ(t->storage.permDir, "D:\\QV");
    EXPECT_TRUE(t.terminal.Saw(
        "The stockpile cannot be copied to D:\\LOCKED: Permission denied. It stays in D:\\QV."));
  });
  // The failed copy must end the change before QVDIR.CFG is touched; otherwise the file would name
  // a directory without the stockpile.
  EXPECT_EQ(t.DirectoryFile(), kDirectoryFile);
}

TEST(ChangeStorageDirectory, TheUsersOwnFileGoesToTheNewConfigurationDirectoryAtOnce) {
  StorageBrowser t;
  t.dir.Write("CFG/qv-XY.cfg", "BGCOLOR=2\r\n");
  // Changed in memory only. Finding H1=12 in the new file shows that it is written from the
  // current settings and is not a copy of an older file.
  t->settings.colorH1 = 12;
  t.Answer("D:\\TMP");
  // Closes the message about other users' files, which the qv-XY.cfg created above gives rise to.
  t.terminal.Char(kAsciiEnter);
  ChangeStorageDirectory(*t, kConfigurationFiles);
  EXPECT_EQ(t->storage.configDir, "D:\\TMP");
  // The line ends on both sides make this match a whole line, not part of another key or a longer
  // number.
  EXPECT_NE(ReadFileBytes(t.dir.Path() / "TMP/qv-AB.cfg").find("\r\nH1=12\r\n"), std::string::npos);
  EXPECT_TRUE(t.terminal.Saw("The configuration files of other users stay in D:\\CFG"));
  EXPECT_TRUE(fs::exists(t.dir.Path() / "CFG/qv-XY.cfg"));
  EXPECT_FALSE(fs::exists(t.dir.Path() / "TMP/qv-XY.cfg"));
  EXPECT_NE(t.DirectoryFile().find("CFGDIR=D:\\TMP\r\n"), std::string::npos);
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

// A configuration directory where the user's file cannot be kept is not given to everyone.
TEST(ChangeStorageDirectory, AConfigurationDirectoryThatCannotTakeTheFileIsRefused) {
  StorageBrowser t;
  fs::create_directories(t.dir.Path() / "LOCKED");
  testing_support::RunAsUnprivilegedUser(t.dir.Path(), [&] {
    chmod((t.dir.Path() / "LOCKED").c_str(), 0555);
    t.Answer("D:\\LOCKED");
    t.terminal.Char(kAsciiEnter);
    // The user's file has to be saved in the new directory before the change is accepted. When
    // that fails, both the directory in memory and CFGDIR in the file keep their old value.
    ChangeStorageDirectory(*t, kConfigurationFiles);
    EXPECT_EQ(t->storage.configDir, "D:\\CFG");
    EXPECT_TRUE(t.terminal.Saw("cannot be saved in D:\\LOCKED\\qv-AB.cfg: Permission denied"));
    EXPECT_EQ(t.terminal.PendingEvents(), 0);
  });
  EXPECT_EQ(t.DirectoryFile(), kDirectoryFile);
}

// Here the failure comes after the directory itself was accepted, so the new value serves this run
// while the file keeps the old one. The error cue and the message tell the user that it was not
// recorded.
TEST(ChangeStorageDirectory, ADirectoryFileThatCannotBeWrittenKeepsTheChangeForThisRun) {
  StorageBrowser t;
  testing_support::RunAsUnprivilegedUser(t.dir.Path(), [&] {
    chmod((t.dir.Path() / "QV").c_str(), 0555);
    t.Answer("D:\\TMP");
    t.terminal.Char(kAsciiEnter);
    ChangeStorageDirectory(*t, kTemporaryFiles);
    EXPECT_EQ(t->storage.tempDir, "D:\\TMP");
    EXPECT_EQ(t.terminal.BellCount(), 1);
    EXPECT_TRUE(
        t.terminal.Saw("You lack network rights to change the directory configuration file."));
  });
  EXPECT_EQ(t.DirectoryFile(), kDirectoryFile);
}

}  // namespace
