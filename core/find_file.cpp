// Finding the file a target means when its name is not found as it stands: the default
// page of a directory, or the DOS short name of a long or spaced name. Every find goes
// through the one directory search, so the name found is the name opened.

#include <algorithm>
#include <initializer_list>

#include "core/browser.h"
#include "core/navigate.h"
#include "files/files.h"

namespace {

bool EndsWithSeparator(const std::string& path) {
  return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

// The first of the candidates that a search finds, spelt as found.
bool FindFirstOf(Browser& b, std::initializer_list<std::string> candidates, std::string& result) {
  for (const std::string& candidate : candidates) {
    std::string found;
    if (SearchFile(b, candidate, found) == FileSearch::Found) {
      result = found;
      return true;
    }
  }
  return false;
}

}  // namespace

void FindDefaultPage(Browser& b, const std::string& path, std::string& result) {
  if (!IsLocalPath(path)) return;
  std::string dir = path.empty() ? "..\\" : path;
  if (!EndsWithSeparator(dir)) dir += '\\';
  FindFirstOf(b, {dir + "Home.HTM", dir + "Index.HTM", dir + "Index~1.HTM"}, result);
}

void FindShortName(Browser& b, const std::string& path, std::string& result) {
  if (!IsLocalPath(path)) return;
  const std::size_t cut = path.find_last_of("\\/");
  const std::string dir = cut == std::string::npos ? "" : path.substr(0, cut + 1);
  const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  const std::size_t dot = name.find('.');
  std::string base = name.substr(0, dot);
  const std::string ext = dot == std::string::npos ? "" : name.substr(dot);
  if (base.size() <= 8 && base.find(' ') == std::string::npos) return;
  base.erase(std::remove(base.begin(), base.end(), ' '), base.end());
  if (FindFirstOf(b, {dir + base + ext}, result)) return;
  if (base.size() > 8)
    FindFirstOf(b, {dir + base.substr(0, 8) + ext, dir + base.substr(0, 6) + "~1" + ext}, result);
  else
    FindFirstOf(b, {dir + base.substr(0, 6) + "~1" + ext}, result);
}
