/*
 * Checks how a browser turns its executable's host path into a DOS program directory and how it
 * settles the temporary, permanent and configuration directories from QVDIR.CFG in that directory.
 * Each ReadDirectoryConfig case prepares real directories under a temporary root, reads the
 * configuration, then compares the storage fields, the terminal text and the bytes on disk. A key
 * press has to be queued for a message before the call that shows it, and a pending count of zero
 * afterwards shows that it was used. The last test runs one writer against several readers in
 * separate processes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "settings/qvstart.h"
#include "tests/settings/settings_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;

// A browser whose program lives in <temp>/QV.
struct Installation : SettingsBrowser {
  // Sets the program directory directly, so these tests do not depend on FindProgramPath. No
  // QVDIR.CFG is written here: a test that adds none gets the first-start behaviour.
  Installation() {
    fs::create_directory(dir.Path() / "QV");
    b->storage.programDir = Dos("QV");
    WithForms();
  }
  std::string ProgramDir() const { return b->storage.programDir; }
};

// The host path is mapped back through the drive table: with D standing for the temporary
// directory, its subdirectory QV becomes D:\QV, and the last component is kept apart as the file
// name, in its own case.
TEST(FindProgramPath, SplitsTheExecutablePathInDosForm) {
  testing_support::TempDir home;
  BrowserEnvironment environment;
  environment.drives = dos::DriveTable::FromVariable("D=" + home.Str());
  environment.executablePath = home.Str() + "/QV/quorvane";
  SettingsBrowser t(environment);
  FindProgramPath(*t.b);
  EXPECT_EQ(t.b->storage.programDir, "D:\\QV");
  EXPECT_EQ(t.b->storage.programFileName, "quorvane");
}

// The directory is stored as "D:" without a trailing backslash, so code that appends "\\" and a
// name, as the expectations below do with the program directory, gets D:\TEMP and not a doubled
// separator.
TEST(FindProgramPath, AtADriveRootTheDirectoryIsTheDrive) {
  testing_support::TempDir home;
  BrowserEnvironment environment;
  environment.drives = dos::DriveTable::FromVariable("D=" + home.Str());
  environment.executablePath = home.Str() + "/qv";
  SettingsBrowser t(environment);
  FindProgramPath(*t.b);
  EXPECT_EQ(t.b->storage.programDir, "D:");
  EXPECT_EQ(t.b->storage.programFileName, "qv");
}

// Keys match without regard to case, and the line starting with a semicolon has no effect. PERMDIR
// appears twice: the first value is reported and the second replaces it, so one queued answer is
// enough. The stockpile index path is derived from the final permanent directory, not from the
// rejected one.
TEST(ReadDirectoryConfig, ReadsKeysInAnyOrderAndCase) {
  Installation t;
  t.dir.Write("Scratch/x", "");
  t.dir.Write("Perm/x", "");
  t.dir.Write("Cfg/x", "");
  t.dir.Write("QV/QVDIR.CFG",
              "; written by hand\r\n"
              "cfgdir=" +
                  t.Dos("Cfg") +
                  "\r\n"
                  "tempdir=  " +
                  t.Dos("Scratch") +
                  "\r\n"
                  "PERMDIR=" +
                  t.Dos("nowhere") +
                  "\r\n"
                  "PermDir=" +
                  t.Dos("Perm") + "\r\n");
  t.Answer();  // the first PERMDIR line names a missing directory
  ReadDirectoryConfig(*t.b);
  EXPECT_EQ(t.b->storage.tempDir, t.Dos("Scratch"));  // leading blanks removed
  EXPECT_EQ(t.b->storage.permDir, t.Dos("Perm"));     // the later line wins
  EXPECT_EQ(t.b->storage.configDir, t.Dos("Cfg"));
  EXPECT_EQ(t.b->storage.stockpileIndexPath, t.Dos("Perm") + "\\QVPF.LST");
  EXPECT_TRUE(t.terminal.Saw("Permanent files directory " + t.Dos("nowhere") + " is not valid"));
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

TEST(ReadDirectoryConfig, RelativeDirectoriesAreTakenFromTheProgramDirectory) {
  Installation t;
  t.dir.Write("QV/TEMP/x", "");
  t.dir.Write("TEMP/x", "");  // the current directory's TEMP is not the one meant
  t.dir.Write("Perm/x", "");
  t.dir.Write("Cfg/x", "");  // only in the current directory
  // Cuts the two characters of the drive and its colon, so D:\X\Perm would become \X\Perm. Such a
  // path starts at the root and must not be joined to the program directory; the result is
  // expected to have its drive again.
  const std::string permWithoutDrive = t.Dos("Perm").substr(2);
  t.dir.Write("QV/QVDIR.CFG",
              "TEMPDIR=TEMP\r\nPERMDIR=" + permWithoutDrive + "\r\nCFGDIR= Cfg\r\n");
  // One answer for the CFGDIR line: Cfg exists in the current directory but not below the program
  // directory, so it counts as missing and the program directory takes its place.
  t.Answer();
  ReadDirectoryConfig(*t.b);
  EXPECT_EQ(t.b->storage.tempDir, t.ProgramDir() + "\\TEMP");
  EXPECT_EQ(t.b->storage.permDir, t.Dos("Perm"));
  EXPECT_EQ(t.b->storage.configDir, t.ProgramDir());
  EXPECT_TRUE(t.terminal.Saw("Configuration files directory Cfg is not valid"));
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

// With false as second argument the replacement still happens, but no message is shown, so no key
// press is queued here.
TEST(ReadDirectoryConfig, QuietReadReplacesInvalidDirectoriesWithoutMessages) {
  Installation t;
  t.dir.Write("QV/QVDIR.CFG", "TEMPDIR=" + t.Dos("gone") + "\r\n");
  ReadDirectoryConfig(*t.b, false);
  EXPECT_EQ(t.b->storage.tempDir, t.ProgramDir());
  EXPECT_FALSE(t.terminal.Saw("is not valid"));
}

TEST(ReadDirectoryConfig, InvalidDirectoriesAreReportedAndReplacedForThisRun) {
  Installation t;
  // The three values end in different ways: plainly, with a backslash and with blanks. The message
  // repeats the backslash as it was written, while the check for the blanks stops at the name.
  const std::string file = "TEMPDIR=" + t.Dos("gone1") + "\r\nPERMDIR=" + t.Dos("gone2") +
                           "\\\r\nCFGDIR=" + t.Dos("gone3") + "  \r\n";
  t.dir.Write("QV/QVDIR.CFG", file);
  t.Answer(3);
  ReadDirectoryConfig(*t.b);
  EXPECT_EQ(t.b->storage.tempDir, t.ProgramDir());
  EXPECT_EQ(t.b->storage.permDir, t.ProgramDir());
  EXPECT_EQ(t.b->storage.configDir, t.ProgramDir());
  EXPECT_TRUE(t.terminal.Saw("Temporary files directory " + t.Dos("gone1") + " is not valid"));
  EXPECT_TRUE(t.terminal.Saw("Permanent files directory " + t.Dos("gone2") + "\\ is not valid"));
  EXPECT_TRUE(t.terminal.Saw("Configuration files directory " + t.Dos("gone3")));
  EXPECT_EQ(ReadFileBytes(t.dir.Path() / "QV/QVDIR.CFG"), file);  // not written back
}

// An absent key is not the same as an invalid one: without a CFGDIR line the field stays empty
// instead of falling back to the program directory, and no message is expected.
TEST(ReadDirectoryConfig, MissingCfgDirLeavesItEmpty) {
  Installation t;
  t.dir.Write("QV/QVDIR.CFG", "TEMPDIR=" + t.Dos("QV") + "\r\nPERMDIR=" + t.Dos("QV") + "\r\n");
  ReadDirectoryConfig(*t.b);
  EXPECT_EQ(t.b->storage.configDir, "");
  EXPECT_EQ(t.b->storage.tempDir, t.ProgramDir());
}

// Without a QVDIR.CFG, TEMP and PERM are made below the program directory. The configuration
// directory shares TEMP, so no third directory appears, and the three choices are saved as full
// paths with CRLF line ends.
TEST(ReadDirectoryConfig, FirstStartCreatesTheDirectoriesAndTheFile) {
  Installation t;
  ReadDirectoryConfig(*t.b);
  const std::string program = t.ProgramDir();
  EXPECT_EQ(t.b->storage.tempDir, program + "\\TEMP");
  EXPECT_EQ(t.b->storage.permDir, program + "\\PERM");
  EXPECT_EQ(t.b->storage.configDir, program + "\\TEMP");
  EXPECT_EQ(t.b->storage.stockpileIndexPath, program + "\\PERM\\QVPF.LST");
  EXPECT_TRUE(fs::is_directory(t.dir.Path() / "QV/TEMP"));
  EXPECT_TRUE(fs::is_directory(t.dir.Path() / "QV/PERM"));
  EXPECT_EQ(ReadFileBytes(t.dir.Path() / "QV/QVDIR.CFG"),
            "TEMPDIR=" + program + "\\TEMP\r\nPERMDIR=" + program + "\\PERM\r\nCFGDIR=" + program +
                "\\TEMP\r\n");

  // The next start reads what the first one wrote.
  Installation again;
  // This fixture has a directory of its own, so it is pointed at the first one's program directory
  // to find the file written above.
  again.b->storage.programDir = program;
  ReadDirectoryConfig(*again.b);
  EXPECT_EQ(again.b->storage.tempDir, program + "\\TEMP");
  EXPECT_EQ(again.b->storage.configDir, program + "\\TEMP");
}

TEST(ReadDirectoryConfig, AnEmptyFileIsAFirstStart) {
  Installation t;
  t.dir.Write("QV/QVDIR.CFG", "");
  ReadDirectoryConfig(*t.b);
  const std::string program = t.ProgramDir();
  EXPECT_EQ(t.b->storage.tempDir, program + "\\TEMP");
  EXPECT_EQ(t.b->storage.stockpileIndexPath, program + "\\PERM\\QVPF.LST");
  // Eight characters are the length of "TEMPDIR=", enough to show that the empty file was filled.
  EXPECT_EQ(ReadFileBytes(t.dir.Path() / "QV/QVDIR.CFG").substr(0, 8), "TEMPDIR=");
}

// An existing directory is found whatever its case: temp serves as TEMP, its contents stay, and no
// second directory appears beside it on the host. The stored path still uses the upper-case
// spelling.
TEST(ReadDirectoryConfig, FirstStartUsesExistingDirectories) {
  Installation t;
  t.dir.Write("QV/temp/keep.txt", "x");
  ReadDirectoryConfig(*t.b);
  EXPECT_TRUE(fs::exists(t.dir.Path() / "QV/temp/keep.txt"));
  EXPECT_FALSE(fs::exists(t.dir.Path() / "QV/TEMP"));
  EXPECT_EQ(t.b->storage.tempDir, t.ProgramDir() + "\\TEMP");
}

// The configuration directory follows the temporary one, so both fall back to the program
// directory while PERM is settled separately. The file records the fallback and not the TEMP that
// failed.
TEST(ReadDirectoryConfig, FirstStartWhereTempCannotBeCreated) {
  Installation t;
  // A file named TEMP blocks the directory; PERM still comes.
  t.dir.Write("QV/TEMP", "not a directory");
  ReadDirectoryConfig(*t.b);
  const std::string program = t.ProgramDir();
  EXPECT_EQ(t.b->storage.tempDir, program);
  EXPECT_EQ(t.b->storage.configDir, program);
  EXPECT_EQ(t.b->storage.permDir, program + "\\PERM");
  EXPECT_EQ(
      ReadFileBytes(t.dir.Path() / "QV/QVDIR.CFG"),
      "TEMPDIR=" + program + "\r\nPERMDIR=" + program + "\\PERM\r\nCFGDIR=" + program + "\r\n");
}

TEST(ReadDirectoryConfig, ReadOnlyProgramDirectoryIsReported) {
  Installation t;
  // Root can create files whatever the mode bits say, so the body has to run as an ordinary user
  // for the read and execute mode to block TEMP, PERM and QVDIR.CFG.
  testing_support::RunAsUnprivilegedUser(t.dir.Path(), [&t] {
    fs::permissions(t.dir.Path() / "QV", fs::perms::owner_read | fs::perms::owner_exec);
    t.Answer();
    ReadDirectoryConfig(*t.b);
    const std::string program = t.ProgramDir();
    EXPECT_EQ(t.b->storage.tempDir, program);
    EXPECT_EQ(t.b->storage.permDir, program);
    EXPECT_EQ(t.b->storage.configDir, program);
    EXPECT_TRUE(t.terminal.Saw("You lack network rights to change the directory configuration"));
    EXPECT_FALSE(fs::exists(t.dir.Path() / "QV/QVDIR.CFG"));
  });
}

// Only saving fails here: the directories could be created, so they stay in use for this run, and
// the one message takes the one queued answer.
TEST(ReadDirectoryConfig, ConfigFileThatCannotBeWrittenIsReported) {
  Installation t;
  fs::create_directory(t.dir.Path() / "QV/QVDIR.CFG");  // no file can take its place
  t.Answer();
  ReadDirectoryConfig(*t.b);
  EXPECT_EQ(t.b->storage.tempDir, t.ProgramDir() + "\\TEMP");
  EXPECT_EQ(t.b->storage.permDir, t.ProgramDir() + "\\PERM");
  EXPECT_TRUE(t.terminal.Saw("You lack network rights to change the directory configuration"));
  EXPECT_EQ(t.terminal.PendingEvents(), 0);
}

// Users starting at the same moment while another rewrites QVDIR.CFG: every reader sees the
// whole file, never an empty or half-written one.
TEST(ReadDirectoryConfig, ReadersNeverSeeAFileBeingRewritten) {
  testing_support::TempDir install;
  install.Write("TEMP/x", "");
  install.Write("PERM/x", "");
  std::vector<pid_t> children;
  for (int child = 0; child < 6; ++child) {
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    // The parent notes the child and goes on forking; a child falls through, does its rounds and
    // leaves at _exit, so it never forks children itself.
    if (pid != 0) {
      children.push_back(pid);
      continue;
    }
    BrowserEnvironment environment;
    environment.hostWorkingDirectory = install.Str();
    Browser b(environment);
    b.storage.programDir = *b.dos.DosPath(install.Str());
    const std::string temp = b.storage.programDir + "\\TEMP";
    bool ok = true;
    for (int round = 0; round < 60 && ok; ++round) {
      // Child 0 rewrites the file with the same values each round and the other five read it. A
      // reader that comes before the first write finds no file and takes the first-start path,
      // which arrives at the same directories.
      if (child == 0) {
        b.storage.tempDir = temp;
        b.storage.permDir = b.storage.programDir + "\\PERM";
        b.storage.configDir = temp;
        ok = WriteDirectoryConfig(b);
      } else {
        // Emptied so that a value left from the round before cannot pass for a fresh read.
        b.storage.tempDir.clear();
        ReadDirectoryConfig(b);
        ok = b.storage.tempDir == temp && b.storage.configDir == temp;
      }
    }
    // _exit runs no destructors, so a child does not tear down its copy of install, whose
    // directory the other processes still use, and does not return into the test runner.
    _exit(ok ? 0 : 1);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The exit status has a meaning only after a normal exit, so a child killed by a signal is
    // caught by the first half. EXPECT lets the loop go on to wait for the remaining children.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
}

}  // namespace
