#include <string>
#include <vector>

#include "core/browser.h"
#include "files/files.h"
#include "platform/forms/application.h"
#include "settings/config_text.h"
#include "settings/qvstart.h"

namespace {

std::string ConfigPath(const Browser& b) {
  return b.storage.programDir + "\\QVDIR.CFG";
}

struct DirectoryKey {
  const char* key;
  const char* label;
  std::string StorageState::*field;
};

const DirectoryKey kDirectoryKeys[] = {
    {"TEMPDIR=", "Temporary files directory ", &StorageState::tempDir},
    {"PERMDIR=", "Permanent files directory ", &StorageState::permDir},
    {"CFGDIR=", "Configuration files directory ", &StorageState::configDir},
};

void ShowMessage(Browser& b, bool report, const std::string& text) {
  if (report && b.forms) b.forms->MsgBox(text, forms::kOkOnly, "");
}

// A directory written without its drive and root is taken from the program's directory,
// where the file lives and where the wrapper starts the program. Left relative, it would
// follow the current directory, which moves with every page shown, and the user's files
// kept in it would be written to and looked for in a different place each time.
std::string FromProgramDir(const StorageState& storage, const std::string& directory) {
  if (directory.empty() || (directory.size() >= 2 && directory[1] == ':')) return directory;
  if (directory[0] == '\\' || directory[0] == '/')
    return storage.programDir.substr(0, 2) + directory;
  return storage.programDir + "\\" + directory;
}

void ReadExistingConfig(Browser& b, bool report, const std::vector<std::string>& lines) {
  StorageState& storage = b.storage;
  for (const std::string& line : lines) {
    const std::string upper = UpperAscii(line);
    for (const DirectoryKey& entry : kDirectoryKeys) {
      const std::string key = entry.key;
      if (upper.compare(0, key.size(), key) != 0) continue;
      const std::size_t first = line.find_first_not_of(' ', key.size());
      std::string& directory = storage.*entry.field;
      const std::string written = first == std::string::npos ? "" : line.substr(first);
      directory = FromProgramDir(storage, written);
      if (DirectoryExists(b, directory) == -99) {
        ShowMessage(b, report, entry.label + written + " is not valid");
        directory = storage.programDir;
      }
    }
  }
}

// The first start of an installation: TEMP and PERM beside the program, the configuration
// files with the temporary ones, and QVDIR.CFG recording it for every later start. Every
// user of the installation adds files to TEMP and PERM, and nobody removes another's.
void CreateFirstConfig(Browser& b, bool report) {
  StorageState& storage = b.storage;
  storage.tempDir = storage.programDir + "\\TEMP";
  storage.permDir = storage.programDir + "\\PERM";
  for (std::string* directory : {&storage.tempDir, &storage.permDir}) {
    if (DirectoryExists(b, *directory) == -99 &&
        b.dos.MakeSharedDirectory(*directory) != dos::Error::None) {
      *directory = storage.programDir;
    }
  }
  if (storage.configDir.empty()) storage.configDir = storage.tempDir;
  if (!WriteDirectoryConfig(b)) {
    ShowMessage(b, report, "You lack network rights to change the directory configuration file.");
  }
}

}  // namespace

void ReadDirectoryConfig(Browser& b, bool report) {
  const std::string path = ConfigPath(b);
  std::vector<std::string> lines;
  if (!b.dos.FileExists(path)) {
    CreateFirstConfig(b, report);
  } else if (ReadSharedLines(b, path, lines) != dos::Error::None) {
    // A file that is there but cannot be read is left alone; the program directory serves
    // for this run, as it does for an invalid entry.
    ShowMessage(b, report, path + " cannot be read");
    StorageState& storage = b.storage;
    storage.tempDir = storage.permDir = storage.configDir = storage.programDir;
  } else if (lines.empty()) {
    // Another user's first start has just created the file and not yet written it (or
    // someone emptied it): this start is a first start too and writes the same lines.
    CreateFirstConfig(b, report);
  } else {
    ReadExistingConfig(b, report, lines);
  }
  b.storage.stockpileIndexPath = b.storage.permDir + "\\QVPF.LST";
}

namespace {

std::vector<std::string> DirectoryConfigLines(const StorageState& storage) {
  std::vector<std::string> lines;
  for (const DirectoryKey& entry : kDirectoryKeys)
    lines.push_back(entry.key + WithoutControls(storage.*entry.field));
  return lines;
}

}  // namespace

bool WriteDirectoryConfig(Browser& b) {
  return ReplaceLines(b, ConfigPath(b), DirectoryConfigLines(b.storage), kSharedFileMode) ==
         dos::Error::None;
}

bool RecordStorageDirectory(Browser& b, int kind) {
  const DirectoryKey& entry = kDirectoryKeys[kind - 1];
  const std::string key = entry.key;
  const std::string line = key + WithoutControls(b.storage.*entry.field);
  auto change = [&](std::vector<std::string>& lines) {
    // A file that has gone gets the whole layout, as a first start writes it.
    if (lines.empty()) lines = DirectoryConfigLines(b.storage);
    bool found = false;
    for (std::string& existing : lines) {
      if (UpperAscii(existing).compare(0, key.size(), key) != 0) continue;
      existing = line;
      found = true;
    }
    if (!found) lines.push_back(line);
  };
  return RewriteLines(b, ConfigPath(b), change, kSharedFileMode) == dos::Error::None;
}
