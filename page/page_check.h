#pragma once
// A checker of page files, for the tests and the fuzz targets: it reads the bytes of a page
// file and lists every way in which they break the format's rules (none for a sound file).

#include <string>
#include <string_view>
#include <vector>

struct PageCheck {
  std::vector<std::string> problems;
  std::vector<std::string> pageLines;  // lines 1..MaxLines, codes included
  int maxLines = 0;
  int hrefCount = 0;
  int anchorCount = 0;
  bool Sound() const { return problems.empty(); }
};

// Checks: the end marker and the trailer's lines; MaxLines against the lines before the
// marker (the last of which is empty); every pack offset at the first byte of its line;
// codes well formed; every line self-contained (it ends in the normal colour, outside any
// link); every link with a code, its first code on the line the link table gives; anchors
// on page lines; no line wider than MaxWidth.
PageCheck CheckPageFile(std::string_view bytes);
