/*
 * Cleans up and joins host paths purely as text, without asking the file system, so a ".." after a
 * symbolic link simply drops the link's name.
 */
#include "platform/dos/host_path.h"

#include <vector>

namespace dos {

std::string NormalHostPath(std::string_view path) {
  if (path.empty() || path.front() != '/') return {};
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // For "/a//b/../c/" the parts a and b are pushed, b is popped and c pushed, giving "/a/c"; the
  // empty parts are skipped.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string normal;
  for (std::string_view part : parts) {
    normal += '/';
    normal += part;
  }
  return normal.empty() ? "/" : normal;
}

std::string JoinHostPath(const std::string& directory, std::string_view name) {
  std::string joined = directory;
  if (joined.empty() || joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

}  // namespace dos
