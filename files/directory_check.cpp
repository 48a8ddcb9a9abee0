#include "core/browser.h"
#include "files/files.h"

namespace {

// "X:" or "X:\": a drive root, which counts as a directory even when it holds no files.
bool IsBareDrive(const std::string& path) {
  if (path.size() == 2) return path[1] == ':';
  return path.size() == 3 && path[1] == ':' && path[2] == '\\';
}

}  // namespace

int DirectoryExists(Browser& b, const std::string& path) {
  if (IsBareDrive(path)) {
    const int attributes = b.dos.GetAttributes(path.substr(0, 2) + "\\");
    return attributes != -1 && (attributes & dos::kDirectory) != 0 ? 0 : -99;
  }
  int count = 0;
  OneBased<std::string> names;
  ListDirectoryEntries(b, count, path, names, kDirectoryMask);
  return count == 0 ? -99 : 0;
}
