/*
 * Takes extensions from paths and matches them against application lists in upper case.
 */
#include "files/browse.h"
#include "settings/config_text.h"

std::string ExtensionOf(const std::string& path, bool cut) {
  // Separators are searched too: "C:\A.B\README" stops at the last "\" and has none.
  const std::size_t mark = path.find_last_of(".\\/");
  if (mark == std::string::npos || path[mark] != '.') return "";
  const std::string ext = UpperAscii(path.substr(mark + 1));
  return cut ? ext.substr(0, 3) : ext;
}

bool ServesExtension(const std::string& appExt, const std::string& ext) {
  if (ext.empty()) return !appExt.empty();
  return UpperAscii(appExt).find(UpperAscii(ext)) != std::string::npos;
}
