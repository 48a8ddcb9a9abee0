// The storage directories dialog: a question, then the new directory typed in an input box.

#include "core/browser.h"
#include "core/cues.h"
#include "files/files.h"
#include "platform/forms/application.h"
#include "settings/config_text.h"
#include "settings/qvstart.h"
#include "settings/qvxtra.h"
#include "settings/stockpile_move.h"

namespace {

struct StorageKind {
  const char* word;
  std::string StorageState::*directory;
};

const StorageKind kStorageKinds[] = {
    {"temporary", &StorageState::tempDir},
    {"stockpile", &StorageState::permDir},
    {"user configuration", &StorageState::configDir},
};

void Refuse(Browser& b, const std::string& text) {
  PlayCue(b, kErrorCue);
  b.forms->MsgBox(text, forms::kOkOnly, "");
}

// The typed directory as an absolute path: "/" taken as "\", "." and ".." resolved against
// the current directory, and no "\" at its end (a drive root becomes "C:", to which the file
// names are joined with their "\"). Empty when it holds a wildcard, which names no directory.
std::string TypedDirectory(Browser& b, const std::string& answer) {
  if (answer.find_first_of("*?") != std::string::npos) return "";
  std::string directory = b.dos.FullPath(answer);
  if (!directory.empty() && directory.back() == '\\') directory.pop_back();
  return directory;
}

// The answer as it is tried: one "\" (or "/") at its end is no part of the name.
std::string WithoutClosingSeparator(std::string answer) {
  if (answer.size() > 1 && (answer.back() == '\\' || answer.back() == '/')) answer.pop_back();
  return answer;
}

bool SameDirectory(Browser& b, const std::string& one, const std::string& other) {
  const auto host = b.dos.HostPath(one);
  return UpperAscii(one) == UpperAscii(other) || (host && host == b.dos.HostPath(other));
}

// A new stockpile directory gets the pages of the old one first; false when they cannot be
// copied, and the stockpile stays where it is.
bool MoveStockpileTo(Browser& b, const std::string& directory) {
  const std::string old = b.storage.permDir;
  const dos::Error error = CopyStockpile(b, old, directory);
  if (error == dos::Error::None) return true;
  Refuse(b, "The stockpile cannot be copied to " + directory + ": " + dos::ErrorText(error) +
                ". It stays in " + old + ".");
  return false;
}

// The user's own file goes to a new configuration directory at once; false (the save has
// said why) when it cannot be written there, and the directory stays as it was, so that no
// user's configuration is sent where it cannot be kept.
bool MoveConfigurationTo(Browser& b, const std::string& directory) {
  const std::string old = b.storage.configDir;
  b.storage.configDir = directory;
  if (SaveUserConfig(b)) return true;
  b.storage.configDir = old;
  return false;
}

// The other users' files stay where they were; the message says where, so that whoever
// looks after the installation can move them.
void ReportOtherConfigurations(Browser& b, const std::string& old) {
  if (SameDirectory(b, old, b.storage.configDir)) return;
  b.forms->MsgBox("Your configuration file is now kept in " + b.storage.configDir +
                      ". The configuration files of other users stay in " + old +
                      " until they are moved there.",
                  forms::kOkOnly, "");
}

}  // namespace

void ChangeStorageDirectory(Browser& b, int kind) {
  const StorageKind& storage = kStorageKinds[kind - 1];
  const std::string word = storage.word;
  std::string& current = b.storage.*storage.directory;
  if (b.forms->MsgBox("Your " + word + " files are currently set to be stored in " + current +
                          ". Do you wish to change this?",
                      forms::kYesNoCancel, "") != forms::kAnswerYes)
    return;
  const std::string preset = kind == kTemporaryFiles ? b.environment.tempVariable : current;
  const std::string answer = b.forms->InputBox(
      "Enter the preferred directory (including the full path) for " + word + " files here: ", "",
      preset);
  if (answer.empty()) return;
  const std::string directory = TypedDirectory(b, answer);
  if (directory.empty() || DirectoryExists(b, directory) == -99) {
    Refuse(b, WithoutClosingSeparator(answer) + " is not a valid directory. Try again.");
    return;
  }
  const std::string old = current;
  if (kind == kStockpileFiles && !MoveStockpileTo(b, directory)) return;
  if (kind == kConfigurationFiles && !MoveConfigurationTo(b, directory)) return;
  current = directory;
  // This run's copies and their index records stay together in the new directory.
  if (kind == kStockpileFiles) b.storage.stockpileIndexPath = directory + "\\QVPF.LST";
  if (!RecordStorageDirectory(b, kind))
    Refuse(b, "You lack network rights to change the directory configuration file.");
  if (kind == kConfigurationFiles) ReportOtherConfigurations(b, old);
}
