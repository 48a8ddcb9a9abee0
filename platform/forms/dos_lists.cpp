/*
 * Turns calls on the DOS layer into a checked directory path and a merged, sorted list of names.
 * ResolveDirectory changes into the directory, reads back where it arrived and then returns, so
 * the drive's current directory differs for a moment. ListNames runs one find for each pattern and
 * builds each search path with JoinPath.
 */
#include "platform/forms/dos_lists.h"

#include <algorithm>
#include <cctype>

namespace forms {

dos::Error ResolveDirectory(dos::DosSystem& dos, const std::string& path, std::string& resolved) {
  std::string full = dos.FullPath(path);
  char drive = full[0];
  if (!dos.Drives().Root(drive)) return dos::Error::DeviceUnavailable;
  if (dos.GetAttributes(std::string(1, drive) + ":\\") < 0) return dos::Error::DiskNotReady;
  // The DOS layer resolves spelling when it changes directory; the drive's own current
  // directory is put back afterwards.
  std::string saved = dos.CurrentDirectoryOf(drive);
  dos::Error error = dos.ChangeDirectory(full);
  if (error != dos::Error::None) return dos::Error::PathNotFound;
  resolved = dos.CurrentDirectoryOf(drive);
  dos.ChangeDirectory(saved);
  return dos::Error::None;
}

std::vector<std::string> ListNames(dos::DosSystem& dos, const std::string& directory,
                                   const std::string& patterns, int mask) {
  std::vector<std::string> names;
  std::size_t start = 0;
  // With "*.htm;*.txt" the pieces start at 0 and 6; start then becomes 12, past the size of 11,
  // and the loop ends. Empty pieces are skipped.
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string::npos) end = patterns.size();
    std::string pattern = patterns.substr(start, end - start);
    start = end + 1;
    if (pattern.empty()) continue;
    dos::Finder finder(dos);
    dos::FindEntry entry;
    for (bool found = finder.FindFirst(JoinPath(directory, pattern), mask, entry); found;
         found = finder.FindNext(entry)) {
      if (entry.name == "." || entry.name == "..") continue;
      bool isDirectory = (entry.attributes & dos::kDirectory) != 0;
      // A find with the directory bit can return plain files as well, so they are dropped here
      // when directories were asked for.
      if ((mask & dos::kDirectory) != 0 && !isDirectory) continue;
      // A name that matches two of the patterns is listed once.
      if (std::find(names.begin(), names.end(), entry.name) == names.end())
        names.push_back(entry.name);
    }
  }
  auto upper = [](const std::string& s) {
    std::string u = s;
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
  };
  std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    std::string ua = upper(a), ub = upper(b);
    // Names that differ only in case fall back to a plain comparison, which keeps their order
    // fixed.
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (!directory.empty() && (directory.back() == '\\' || directory.back() == '/'))
    return directory + name;
  return directory + "\\" + name;
}

}  // namespace forms
