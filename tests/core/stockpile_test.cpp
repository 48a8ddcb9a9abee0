// The stockpile step and the stockpile's part of the page file lookup, on an installation
// that several users share: which pages are copied and under which number, what the user is
// asked and told, what stands in the way of a copy, damaged indexes and copies, failures that
// leave nothing behind, and two users' processes stockpiling at the same moment.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "convert/htmparse.h"
#include "core/page_store.h"
#include "files/browse.h"
#include "page/page_check.h"
#include "platform/forms/keys.h"
#include "settings/stockpile_move.h"
#include "tests/support/stockpile_fixture.h"
#include "ui/main_window.h"
#include "ui/qv.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;

unsigned ModeOf(const fs::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// --- Which pages are copied, and under which name ---

TEST(StockpileStep, ThePartsCasesCopyUnderTheNextNumberAndAskOnlyInTheAskingMode) {
  struct Case {
    std::string what;
    int mode;
    bool command;  // Stockpile Permanently (Ctrl+P) rather than leaving the page
    int key;       // the answer to the question, when it is asked (0 when it is not)
    std::string target;
    std::string index;  // QVPF.LST before
    std::string copy;   // the copy made; empty for none
    int answer;
    std::string source = "D:\\a.htm";  // the source path recorded
  };
  // A path of exactly 90 characters still fits its field.
  const std::string ninety = std::string(39, 'd') + "/" + std::string(38, 'e') + "/a.htm";
  const int esc = forms::kAsciiEscape;
  const std::string three = IndexRecord("qvpf.1", "D:\\X.HTM") +
                            IndexRecord("qvpf.7", "D:\\Y.HTM") + IndexRecord("qvpf.3", "D:\\Z.HTM");
  const std::vector<Case> cases = {
      {"the first copy ever", 2, false, 0, "a.htm", "", "qvpf.1", 0},
      {"after qvpf.1, qvpf.7 and qvpf.3", 2, false, 0, "a.htm", three, "qvpf.8", 0},
      {"asked, Yes", 1, false, 'y', "a.htm", "", "qvpf.1", forms::kAnswerYes},
      {"asked, No", 1, false, 'n', "a.htm", "", "", forms::kAnswerNo},
      {"asked, Cancel", 1, false, esc, "a.htm", "", "", forms::kAnswerCancel},
      {"never", 0, false, 0, "a.htm", "", "", 0},
      {"any other mode copies", 7, false, 0, "a.htm", "", "qvpf.1", 0},
      {"Ctrl+P in mode 0", 0, true, 0, "a.htm", "", "qvpf.1", 0},
      {"Ctrl+P asks nothing", 1, true, 0, "a.htm", three, "qvpf.8", 0},
      {"the anchor is not recorded", 2, false, 0, "a.htm#PART2", "", "qvpf.1", 0},
      {"a path of 90 characters", 2, false, 0, ninety, "", "qvpf.1", 0, "D:\\" + ninety},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Installation site;
    site.Page("a.htm", "Page A");
    site.Page(ninety, "Page A");
    if (!c.index.empty()) site.root.Write("PERM/QVPF.LST", c.index);
    User user(site, "ABC", c.mode);
    user.Go(c.target);
    const std::string temporary = ReadFileBytes(site.root.Path() / "TEMP" / "qv$ABC.1");
    if (c.key != 0) user.t.terminal.Char(c.key);
    user.t->frmDUZMain->mnuFPerm->checked = c.command;
    EXPECT_EQ(user.Leave(), c.answer);
    EXPECT_EQ(user.t.terminal.Saw("Add the current file to the Quorvane Stockpile?"), c.key != 0);
    const std::vector<StockpileRecord> records = site.Records();
    if (c.copy.empty()) {
      EXPECT_EQ(site.Index(), c.index);
      EXPECT_EQ(user.PageFile(), "D:\\TEMP\\qv$ABC.1");
      EXPECT_EQ(user.t.terminal.BellCount(), 0);
      continue;
    }
    // The copy is the page file byte for byte; the page is shown from it from now on.
    EXPECT_EQ(ReadFileBytes(site.Perm(c.copy)), temporary);
    EXPECT_EQ(user.PageFile(), "D:\\PERM\\" + c.copy);
    EXPECT_EQ(user.t.terminal.BellCount(), 1);  // the success cue
    ASSERT_EQ(site.Index().size(), c.index.size() + kStockpileRecordSize);
    EXPECT_EQ(site.Index().substr(0, c.index.size()), c.index);
    EXPECT_EQ(records.back().fileName, c.copy);
    EXPECT_EQ(records.back().sourcePath, c.source);
    const dos::DosTime now = dos::Now();
    EXPECT_EQ(records.back().year, now.year);
    EXPECT_EQ(records.back().month, now.month);
    EXPECT_EQ(records.back().day, now.day);
  }
}

TEST(StockpileStep, APageShownFromItsCopyIsNeverCopiedAgainAndEveryUserIsShownTheCopy) {
  Installation site;
  site.Page("a.htm", "Page A");
  site.Page("b.htm", "Page B");
  User first(site, "ABC", 2);
  first.Go("a.htm");
  first.Leave();
  first.Leave();
  first.Go("b.htm");
  first.Go("a.htm");
  EXPECT_EQ(first.PageFile(), "D:\\PERM\\qvpf.1");
  first.Leave();
  ASSERT_EQ(site.Records().size(), 1u);

  // Another user, another run: shown from the copy without converting, and not copied again.
  User second(site, "XYZ", 2);
  second.Go("D:\\A.HTM");
  EXPECT_EQ(second.PageFile(), "D:\\PERM\\qvpf.1");
  EXPECT_EQ(second.t->page.pageTitle, "Page A");
  EXPECT_EQ(second.t->tempPages.tempPageCount, 0);
  second.Leave();
  EXPECT_EQ(site.Records().size(), 1u);
  EXPECT_EQ(second.t.terminal.BellCount(), 0);
}

TEST(StockpileStep, ACopyMadeMeanwhileByAnotherUserIsNotRecordedTwice) {
  Installation site;
  site.Page("a.htm", "Page A");
  User first(site, "ABC", 2);
  User second(site, "XYZ", 2);
  first.Go("a.htm");
  second.Go("a.htm");
  first.Leave();
  // The second user's page came from a temporary page file before the copy was made: a second
  // record for the page would never be found, so none is made, with or without Ctrl+P.
  second.Leave();
  EXPECT_EQ(second.PageFile(), "D:\\TEMP\\qv$XYZ.1");
  second.t->frmDUZMain->mnuFPerm->checked = true;
  second.t.terminal.Char(forms::kAsciiEnter);
  second.Leave();
  EXPECT_TRUE(second.t.terminal.Saw("D:\\a.htm is in the stockpile already."));
  EXPECT_EQ(site.Records().size(), 1u);
  EXPECT_EQ(site.PermFiles(), (std::vector<std::string>{"QVPF.LST", "qvpf.1"}));
}

// a.htm and A.HTM are two files here: a record of one says nothing of the other, which is
// copied and recorded under its own name, and each is shown from its own copy.
TEST(StockpileStep, AFileWhoseNameDiffersOnlyInCaseIsNotTakenForOneRecordedAlready) {
  Installation site;
  site.Page("a.htm", "Page A");
  site.Page("A.HTM", "Upper A");
  User first(site, "ABC", 0);
  first.Go("a.htm");
  first.t->frmDUZMain->mnuFPerm->checked = true;
  first.Leave();
  User second(site, "XYZ", 0);
  second.Go("A.HTM");
  EXPECT_EQ(second.PageFile(), "D:\\TEMP\\qv$XYZ.1");
  second.t->frmDUZMain->mnuFPerm->checked = true;
  second.t.terminal.Char(forms::kAsciiEnter);  // answers a message, if one were shown
  second.Leave();
  EXPECT_FALSE(second.t.terminal.Saw("is in the stockpile already"));
  EXPECT_EQ(second.PageFile(), "D:\\PERM\\qvpf.2");
  const std::vector<StockpileRecord> records = site.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].sourcePath, "D:\\a.htm");
  EXPECT_EQ(records[1].sourcePath, "D:\\A.HTM");
  User third(site, "DEF", 0);
  for (const auto& [target, copy, title] :
       {std::tuple{"a.htm", "qvpf.1", "Page A"}, std::tuple{"A.HTM", "qvpf.2", "Upper A"}}) {
    third.Go(target);
    EXPECT_EQ(third.PageFile(), std::string("D:\\PERM\\") + copy);
    EXPECT_EQ(third.t->page.pageTitle, title);
  }
}

// --- What stands in the way of a copy ---

TEST(StockpileStep, WhatCannotBeStockpiledIsPassedOverByTheModesAndExplainedByCtrlP) {
  struct Case {
    std::string what;
    std::string target;
    std::string index;
    std::string message;  // what Ctrl+P says (a long path is wrapped, so its end)
  };
  // A path of 91 characters: its record would be cut and never found again.
  const std::string folder = std::string(39, 'd') + "/" + std::string(39, 'e');
  const std::string full = IndexRecord("qvpf.999", "D:\\X.HTM");
  const std::vector<Case> cases = {
      {"a path over 90 characters", folder + "/long.htm", "",
       "/long.htm cannot be stockpiled: its path is longer than 90 characters."},
      {"a full stockpile", "a.htm", full, "The stockpile is full"},
      {"a directory listing",
       "\xB5"
       "D:\\",
       "", "A directory listing cannot be stockpiled."},
      {"a page that other users may not read", "private/p.htm", "",
       "D:\\private/p.htm cannot be stockpiled: other users may not read it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Installation site;
    site.Page("a.htm", "Page A");
    site.Page(folder + "/long.htm", "Long");
    site.Page("private/p.htm", "Private");
    fs::permissions(site.root.Path() / "private", fs::perms(0700));
    if (!c.index.empty()) site.root.Write("PERM/QVPF.LST", c.index);
    ASSERT_EQ(("D:\\" + folder + "/long.htm").size(), 91u);
    for (int mode : {1, 2}) {
      // No question is put and nothing is said.
      User user(site, "ABC", mode);
      user.Go(c.target);
      EXPECT_EQ(user.Leave(), 0);
      EXPECT_EQ(user.t.terminal.BellCount(), 0);
    }
    User user(site, "ABC");
    user.Go(c.target);
    user.t.terminal.Char(forms::kAsciiEnter);
    user.t->frmDUZMain->mnuFPerm->checked = true;
    user.Leave();
    EXPECT_TRUE(user.t.terminal.Saw(c.message)) << user.t.terminal.Screens().back();
    EXPECT_EQ(user.t.terminal.BellCount(), 1);  // the error cue
    EXPECT_EQ(site.Index(), c.index);
    EXPECT_FALSE(IsStockpileCopy(user.PageFile()));
  }
}

TEST(StockpileStep, ACopyGetsTheReadAccessOfItsSourceAndTheIndexIsOpenToEveryUser) {
  struct Case {
    unsigned source;
    unsigned folder;
    unsigned copy;  // 0: not copied
  };
  const std::vector<Case> cases = {
      {0644, 0755, 0644}, {0666, 0755, 0644}, {0640, 0755, 0640}, {0604, 0755, 0604},
      {0600, 0755, 0},    {0644, 0700, 0},    {0644, 0750, 0640},
  };
  const mode_t umaskBefore = umask(077);  // a user's umask narrows no shared file
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.source) + " in " + std::to_string(c.folder));
    Installation site;
    site.Page("docs/a.htm", "Page A");
    fs::permissions(site.root.Path() / "docs/a.htm", fs::perms(c.source));
    fs::permissions(site.root.Path() / "docs", fs::perms(c.folder));
    User user(site, "ABC", 2);
    user.Go("docs/a.htm");
    user.Leave();
    if (c.copy == 0) {
      EXPECT_FALSE(fs::exists(site.Perm("qvpf.1")));
      continue;
    }
    EXPECT_EQ(ModeOf(site.Perm("qvpf.1")), c.copy);
    EXPECT_EQ(ModeOf(site.Perm("QVPF.LST")), 0666u);
  }
  umask(umaskBefore);
}

// --- Damaged indexes and copies ---

TEST(StockpileStep, ADamagedIndexLosesNoWholeRecordAndGetsTheNewOneAfterTheLast) {
  struct Case {
    std::string what;
    std::string index;
    std::size_t kept;  // bytes of it that stay before the new record
    std::string copy;
  };
  const std::string four = IndexRecord("qvpf.4", "D:\\X.HTM");
  std::string garbage;
  for (int i = 0; i < 300; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);
  const std::vector<Case> cases = {
      {"empty", "", 0, "qvpf.1"},
      {"truncated in its second record", four + four.substr(0, 60), 110, "qvpf.5"},
      {"garbage", garbage, 220, "qvpf.1"},
      {"names that are no copy's",
       IndexRecord("qvpf.x", "D:\\X.HTM") + IndexRecord("..\\..\\x", "D:\\Y.HTM") + four, 330,
       "qvpf.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Installation site;
    site.Page("a.htm", "Page A");
    site.root.Write("PERM/QVPF.LST", c.index);
    User user(site, "ABC", 2);
    user.Go("a.htm");
    user.Leave();
    const std::string index = site.Index();
    ASSERT_EQ(index.size(), c.kept + kStockpileRecordSize);
    EXPECT_EQ(index.substr(0, c.kept), c.index.substr(0, c.kept));
    EXPECT_EQ(site.Records().back().fileName, c.copy);
    EXPECT_EQ(user.PageFile(), "D:\\PERM\\" + c.copy);
  }
}

TEST(StockpileStep, ANameTakenWithoutARecordIsPassedOver) {
  Installation site;
  site.Page("a.htm", "Page A");
  site.root.Write("PERM/QVPF.LST", IndexRecord("qvpf.1", "D:\\X.HTM"));
  site.root.Write("PERM/qvpf.2", "left by a failure");
  User user(site, "ABC", 2);
  user.Go("a.htm");
  user.Leave();
  EXPECT_EQ(user.PageFile(), "D:\\PERM\\qvpf.3");
  EXPECT_EQ(ReadFileBytes(site.Perm("qvpf.2")), "left by a failure");
  EXPECT_EQ(site.Records().back().fileName, "qvpf.3");
}

// A site whose page `relative` a first user has stockpiled, as qvpf.1.
void StockpileFirst(const Installation& site, const std::string& relative) {
  site.Page(relative, "Page A");
  User first(site, "ABC", 2);
  first.Go(relative);
  first.Leave();
}

TEST(StockpileLookup, ADamagedOrDeletedCopyIsBuiltAgainUnderItsName) {
  for (const std::string damage : {"truncated", "garbage", "deleted"}) {
    SCOPED_TRACE(damage);
    Installation site;
    StockpileFirst(site, "a.htm");
    const std::string sound = ReadFileBytes(site.Perm("qvpf.1"));
    if (damage == "truncated") fs::resize_file(site.Perm("qvpf.1"), sound.size() / 2);
    if (damage == "garbage") site.root.Write("PERM/qvpf.1", "<[{--EOF--}]>\r\nTitle: x\r\n");
    if (damage == "deleted") fs::remove(site.Perm("qvpf.1"));
    User second(site, "XYZ");
    second.Go("a.htm");
    EXPECT_EQ(second.PageFile(), "D:\\PERM\\qvpf.1");
    EXPECT_EQ(second.t->page.pageTitle, "Page A");
    EXPECT_EQ(ReadFileBytes(site.Perm("qvpf.1")), sound);
    EXPECT_EQ(ModeOf(site.Perm("qvpf.1")), 0644u);
    EXPECT_EQ(second.t->tempPages.tempPageCount, 0);
    EXPECT_EQ(second.t.terminal.BellCount(), 0);  // no message
    EXPECT_EQ(site.Records().size(), 1u);
  }
}

TEST(StockpileLookup, ACopyThatTheUserMayNotUseOrRebuildGivesWayToATemporaryPage) {
  if (geteuid() != 0) GTEST_SKIP() << "another user's copy can only be made as root";
  for (const std::string kind : {"unreadable", "older"}) {
    SCOPED_TRACE(kind);
    Installation site;
    StockpileFirst(site, "site/a.htm");
    // The copy belongs to root in the sticky PERM; the user is somebody else.
    if (kind == "unreadable") fs::permissions(site.Perm("qvpf.1"), fs::perms(0600));
    if (kind == "older") {
      site.Page("site/a.htm", "Page A saved again");
      fs::last_write_time(site.root.Path() / "site/a.htm",
                          fs::last_write_time(site.Perm("qvpf.1")) + std::chrono::seconds(5));
    }
    const std::string copy = ReadFileBytes(site.Perm("qvpf.1"));
    fs::permissions(site.root.Path() / "TEMP", fs::perms(01777));
    testing_support::RunAsUnprivilegedUser(site.root.Path() / "site", [&] {
      User other(site, "XYZ");
      EXPECT_EQ(FindPageFile(*other.t, "D:\\site\\a.htm"), "");
      other.Go("site/a.htm");
      EXPECT_EQ(other.PageFile(), "D:\\TEMP\\qv$XYZ.1");
      EXPECT_EQ(other.t.terminal.BellCount(), 0);
    });
    EXPECT_EQ(ReadFileBytes(site.Perm("qvpf.1")), copy);
  }
}

// --- Failures leave nothing behind ---

TEST(StockpileStep, ACopyThatFailsIsReportedAndLeavesNoCopyNoRecordAndThePageAsItWas) {
  struct Case {
    std::string what;
    std::function<void(Installation&)> spoil;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"PERM read-only", [](Installation& site) { fs::permissions(site.Perm(), fs::perms(0555)); },
       "The page cannot be stockpiled in D:\\PERM: Permission denied."},
      {"PERM missing", [](Installation& site) { fs::remove_all(site.Perm()); },
       "The page cannot be stockpiled in D:\\PERM: Path not found."},
      {"the index read-only",
       [](Installation& site) {
         site.root.Write("PERM/QVPF.LST", "");
         fs::permissions(site.Perm("QVPF.LST"), fs::perms(0444));
       },
       "The page cannot be stockpiled in D:\\PERM: Permission denied."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Installation site;
    site.Page("a.htm", "Page A");
    testing_support::RunAsUnprivilegedUser(site.root.Path(), [&] {
      User user(site, "ABC", 2);
      user.Go("a.htm");
      c.spoil(site);
      user.t.terminal.Char(forms::kAsciiEnter);
      user.Leave();
      EXPECT_TRUE(user.t.terminal.Saw(c.message)) << user.t.terminal.Screens().back();
      EXPECT_EQ(user.t.terminal.BellCount(), 1);  // the error cue, no success cue
      EXPECT_EQ(user.PageFile(), "D:\\TEMP\\qv$ABC.1");
    });
    if (fs::exists(site.Perm())) {
      fs::permissions(site.Perm(), fs::perms(01777));
      EXPECT_LE(site.PermFiles().size(), 1u) << "a scratch file or a copy was left";
      EXPECT_TRUE(site.Records().empty());
    }
  }
}

TEST(StockpileStep, AFullDiskStopsTheCopyOrItsRecordAndLeavesTheWholeRecords) {
  // The file size limit stands for a full disk or a used-up quota.
  for (const bool recordFails : {false, true}) {
    SCOPED_TRACE(recordFails ? "the record" : "the copy");
    Installation site;
    site.Page("a.htm", "Page A");
    std::string index;
    for (int i = 1; i <= 40; ++i) index += IndexRecord("qvpf." + std::to_string(i), "D:\\X.HTM");
    site.root.Write("PERM/QVPF.LST", index);
    testing_support::RunAsUnprivilegedUser(site.root.Path(), [&] {
      User user(site, "ABC", 2);
      user.Go("a.htm");
      const auto page = static_cast<rlim_t>(fs::file_size(site.root.Path() / "TEMP/qv$ABC.1"));
      ASSERT_LT(page, index.size());
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{recordFails ? index.size() + 50 : page / 2, RLIM_INFINITY};
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
      user.t.terminal.Char(forms::kAsciiEnter);
      user.Leave();
      EXPECT_TRUE(user.t.terminal.Saw("The page cannot be stockpiled in D:\\PERM: Disk full."))
          << user.t.terminal.Screens().back();
      EXPECT_EQ(user.PageFile(), "D:\\TEMP\\qv$ABC.1");
    });
    EXPECT_EQ(site.PermFiles(), (std::vector<std::string>{"QVPF.LST"}));
    EXPECT_EQ(site.Index().substr(0, index.size()), index);
    EXPECT_EQ(site.Records().size(), 40u);
    // The next copy goes after the last whole record, over what the failed append left.
    User user(site, "ABC", 2);
    user.Go("a.htm");
    user.Leave();
    EXPECT_EQ(site.Index().size(), index.size() + kStockpileRecordSize);
    EXPECT_EQ(site.Records().back().fileName, "qvpf.41");
  }
}

// --- Two users at once ---

// The page on screen is `pageFile`, converted from `source` before: the state the stockpile
// step finds when a page is left.
void ShowConverted(Browser& b, const std::string& source, const std::string& pageFile) {
  HistoryState& h = b.history;
  h.historyCount = h.historyIndex = 1;
  for (auto* items : {&h.historyFile, &h.historyTitle}) items->Resize(1);
  h.historyTop.Resize(1);
  h.historyLink.Resize(1);
  h.historyFile[1] = source;
  ASSERT_TRUE(ShowPageFile(b, pageFile));
}

TEST(StockpileStep, TwoUsersStockpilingAtOnceNeverShareANumberOrLoseARecord) {
  // Pages converted beforehand, so that the two users do little else than stockpile.
  constexpr int kPagesEach = 150;
  Installation site;
  const std::vector<std::string> users = {"AAA", "BBB"};
  {
    User converter(site, "CNV");
    for (const std::string& initials : users) {
      for (int i = 1; i <= kPagesEach; ++i) {
        const std::string name = initials + std::to_string(i);
        site.Page(name + ".htm", initials + " page " + std::to_string(i));
        ASSERT_TRUE(
            ConvertSourceFile(*converter.t, "D:\\" + name + ".htm", "D:\\TEMP\\" + name + ".pg"));
      }
    }
  }
  std::fflush(nullptr);
  std::vector<pid_t> children;
  for (const std::string& initials : users) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int failures = 0;
      {
        User user(site, initials);
        for (int i = 1; i <= kPagesEach; ++i) {
          const std::string name = initials + std::to_string(i);
          ShowConverted(*user.t, "D:\\" + name + ".htm", "D:\\TEMP\\" + name + ".pg");
          StockpileCommand(*user.t);
          if (!IsStockpileCopy(user.PageFile())) ++failures;
        }
      }
      std::_Exit(failures);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "pages that were not stockpiled";
  }
  ASSERT_EQ(site.Index().size() % kStockpileRecordSize, 0u);
  const std::vector<StockpileRecord> records = site.Records();
  ASSERT_EQ(records.size(), users.size() * kPagesEach);
  std::set<int> numbers;
  for (const StockpileRecord& record : records) {
    SCOPED_TRACE(record.fileName + " " + record.sourcePath);
    numbers.insert(CopyNumber(record));
    // Every record names a sound copy of its own page: "D:\\AAA7.htm" of "AAA page 7".
    const std::string name = fs::path(record.sourcePath.substr(3)).stem().string();
    const std::string copy = ReadFileBytes(site.Perm(record.fileName));
    EXPECT_TRUE(CheckPageFile(copy).Sound());
    EXPECT_NE(copy.find("\r\nTitle: " + name.substr(0, 3) + " page " + name.substr(3) + "\r\n"),
              std::string::npos);
  }
  EXPECT_EQ(numbers.size(), records.size());
  EXPECT_EQ(*numbers.rbegin(), static_cast<int>(records.size()));
}

// --- The storage directories dialog moves copies with the same rules ---

TEST(StockpileMove, CopiesKeepNoMoreReadAccessThanTheyHadAndNamesOutsideTheStockpileAreSkipped) {
  Installation site;
  fs::create_directory(site.root.Path() / "NEW");
  site.root.Write("PERM/qvpf.1", "page one");
  site.root.Write("PERM/qvpf.2", "page two");
  site.root.Write("secret", "not a copy");
  fs::permissions(site.Perm("qvpf.1"), fs::perms(0666));
  fs::permissions(site.Perm("qvpf.2"), fs::perms(0600));
  const std::string index = IndexRecord("qvpf.1", "D:\\A.HTM") +
                            IndexRecord("qvpf.2", "D:\\B.HTM") +
                            IndexRecord("..\\secr", "D:\\C.HTM");
  site.root.Write("PERM/QVPF.LST", index + "partial");
  User user(site, "ABC");
  ASSERT_EQ(CopyStockpile(*user.t, "D:\\PERM", "D:\\NEW"), dos::Error::None);
  const fs::path moved = site.root.Path() / "NEW";
  EXPECT_EQ(ReadFileBytes(moved / "qvpf.1"), "page one");
  EXPECT_EQ(ModeOf(moved / "qvpf.1"), 0644u);
  EXPECT_EQ(ModeOf(moved / "qvpf.2"), 0600u);
  EXPECT_EQ(ReadFileBytes(moved / "QVPF.LST"), index);
  EXPECT_EQ(ModeOf(moved / "QVPF.LST"), 0666u);
  EXPECT_EQ(std::distance(fs::directory_iterator(moved), fs::directory_iterator()), 3);
}

}  // namespace
