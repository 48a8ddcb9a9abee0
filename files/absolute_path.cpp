#include "core/browser.h"
#include "files/browse.h"

namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// `directory` + `name` with one "\" between them.
std::string Inside(const std::string& directory, const std::string& name) {
  return directory.back() == '\\' ? directory + name : directory + "\\" + name;
}

}  // namespace

std::string MakeAbsolutePath(Browser& b, const std::string& path) {
  const std::string current = b.dos.CurrentDirectory();
  if (!path.empty() && IsSeparator(path[0])) return current.substr(0, 2) + path;
  if (path.size() >= 2 && path[1] == ':') {
    if (path.size() >= 3 && IsSeparator(path[2])) return path;
    // A drive-relative path is relative to that drive's own current directory; left as it
    // is, the page's directory would be taken for the drive's root.
    const std::string driveDirectory = b.dos.CurrentDirectoryOf(path[0]);
    if (driveDirectory.empty()) return path;
    return path.size() == 2 ? driveDirectory : Inside(driveDirectory, path.substr(2));
  }
  return Inside(current, path);
}
