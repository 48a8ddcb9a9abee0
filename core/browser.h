#pragma once
// The Browser context: everything a running program has. State structs are named for what
// they hold; operations of every module take the Browser first. There are no globals, so a
// test can make as many browsers as it needs, each with its own directories and terminal.

#include <cstdint>
#include <memory>
#include <string>

#include "core/kept_trailers.h"
#include "page/page_tables.h"
#include "platform/dos/dos_system.h"
#include "platform/one_based.h"
#include "platform/private_files.h"

namespace forms {
class Application;
}
namespace host {
class LoopLock;
}
class Console;
class MainWindow;
struct ConvertState;

// The page on screen (and, while a page is written, the tables being built for it).
struct PageState : PageTables {
  std::string pageFile;
  // The loaded pack of 100 lines and the 25 lines after it.
  OneBased<std::string> lineBuffer = OneBased<std::string>(125);
  int loadedPack = 0;
  int topLine = 1;
  int leftColumn = 1;
  int navMode = 0;     // 0 idle, -99 a page is being loaded, -98 a history move loads one
  int renderBusy = 0;  // -1 while the renderer draws
};

// The temporary page files converted during this run, one per source.
struct TempPageState {
  int tempPageCount = 0;
  OneBased<std::string> tempPageSource;
  OneBased<std::string> tempPageFile;
  int tempPageCurrent = 0;
};

struct HistoryState {
  OneBased<std::string> historyFile;
  OneBased<std::string> historyTitle;
  OneBased<int> historyTop;
  OneBased<int> historyLink;
  int historyCount = 0;
  int historyIndex = 0;
  int historyTarget = 0;
};

// The text search of the page on screen.
struct SearchState {
  std::string searchText;  // the last search, in upper case; empty until the first
};

// Where the program, its storage directories and the user are.
struct StorageState {
  std::string startDir;
  std::string programDir;
  std::string programFileName;
  std::string tempDir;
  std::string permDir;
  std::string configDir;
  std::string stockpileIndexPath;
  std::string userInitials;
  std::string startArg;
  int launchMode = 0;  // 0 plain start, -1 started by the wrapper, -99 development environment
};

// The launch loop of this run: where its files live, the lock that keeps other runs with
// the same initials out of it, and where the registered applications' commands came from.
struct LaunchLoopState {
  std::string loopDir;  // host directory of the launch script, the position file and the lock
  std::unique_ptr<host::LoopLock> lock;
  std::string registryFile;   // DOS path of the configuration file the registry was read from
  int registryFileCount = 0;  // applications 1 to this came from that file
  host::FileTrust registryTrust = host::FileTrust::kTrusted;
};

struct Settings {
  int colorBackground = 3;
  int colorNormal = 0;
  int colorBold = 15;
  int colorItalics = 5;
  int colorH1 = 15;
  int colorH2 = 10;
  int colorH3 = 11;
  int colorH4 = 9;
  int colorH5 = 1;
  int colorH6 = 8;
  int autoStockpile = 0;
  int soundOn = 0;
  std::string startFile;
  std::string helpFile;
  int bookmarkCount = 0;
  OneBased<std::string> bookmarkUrl;
  int appCount = 0;
  OneBased<std::string> appTitle;
  OneBased<std::string> appName;
  OneBased<std::string> appExt;
};

// The Contents menu built from a page's links: element n of mnuCTOC belongs to link n.
struct TableOfContents {
  int tocCount = 0;  // the highest link number with an element; 0 while there is no table
  OneBased<std::string> tocTarget;
};

// What the program is given by its surroundings: passed in as values, so tests choose them.
struct BrowserEnvironment {
  dos::DriveTable drives = dos::DriveTable::FromVariable("");
  std::string hostWorkingDirectory = "/";
  std::string executablePath;  // host path of the running program
  std::string commandTail;     // CP437, as start-up parses it
  std::string userVariable;    // USER
  std::string tempVariable;    // TEMP
  std::string comspec;         // COMSPEC
  std::string shell;           // SHELL: the user's shell, for Shell to DOS
  std::string printerCommand;  // QUORVANE_PRINTER (UTF-8): the print command and its arguments
  bool developmentEnvironment = false;  // QUORVANE_DEV=1
  int processorCount = 1;               // how many threads may work at once
  // What the wrapper script gives each round of the launch loop: its marker
  // (QUORVANE_WRAPPED=1), its host directory (QUORVANE_LOOP_DIR) and the descriptor of the
  // loop's lock (QUORVANE_LOCK_FD, -1 when there is none).
  bool wrapped = false;
  std::string loopDir;
  int lockDescriptor = -1;
  // The host directory the user started the program in, which a plain start hands to the
  // runs under the wrapper (QUORVANE_START_DIR); they run in the program's directory.
  std::string startDirectory;
};

struct Browser {
  explicit Browser(BrowserEnvironment environment);
  ~Browser();
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;

 private:
  // Owns `convert`; declared first, so that it is made before anything uses it.
  std::unique_ptr<ConvertState> convertState_;

 public:
  BrowserEnvironment environment;
  dos::DosSystem dos;

  PageState page;
  KeptTrailers keptTrailers;  // the tables of pages left lately
  HistoryState history;
  SearchState search;
  TempPageState tempPages;
  StorageState storage;
  Settings settings;
  LaunchLoopState launch;
  TableOfContents contents;
  int changeTarget = 0;  // the colour the colours dialog edits, kept between its openings
  // The converter's state (convert/convert_state.h).
  ConvertState& convert;

  // Platform services and windows, set up by the start-up code (or a test).
  std::unique_ptr<forms::Application> forms;
  std::unique_ptr<MainWindow> frmDUZMain;
  std::unique_ptr<Console> console;
};
