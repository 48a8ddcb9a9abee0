/*
 * Builds the loop's file names by putting the upper-cased initials between a fixed prefix and
 * extension, and joins such a name to the directory in b.launch.
 */
#include "files/loop_files.h"

#include "core/browser.h"
#include "platform/cp437.h"
#include "settings/config_text.h"

namespace {

std::string Named(const char* prefix, const std::string& initials, const char* extension) {
  return cp437::ToUtf8(prefix + UpperAscii(initials) + extension);
}

}  // namespace

std::string WrapperFileName(const std::string& initials) {
  return Named("QV0", initials, ".BAT");
}
std::string LaunchFileName(const std::string& initials) {
  return Named("qv$", initials, ".bat");
}
std::string PositionFileName(const std::string& initials) {
  return Named("qv$", initials, ".POS");
}
std::string LockFileName(const std::string& initials) {
  return Named("QV0", initials, ".LCK");
}

// loopDir must already be set: an empty one would give a path in the root, such as "/QV0ABC.LCK".
std::string LoopFilePath(const Browser& b, const std::string& name) {
  return b.launch.loopDir + "/" + name;
}
