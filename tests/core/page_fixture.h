#pragma once
// Page files for the tests, laid out as the converters write them: lines with CR LF, the
// empty line and the end marker, and the trailer with correct pack offsets.

#include <string>
#include <utility>
#include <vector>

#include "page/line_codes.h"
#include "page/page_file.h"

struct PageFixture {
  std::vector<std::string> lines;
  std::string title = "Test page";
  int maxWidth = 78;
  std::vector<std::pair<int, std::string>> links;    // line, target
  std::vector<std::pair<int, std::string>> anchors;  // line, name

  std::string Bytes() const {
    std::string body;
    std::vector<long long> offsets;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i % 100 == 0) offsets.push_back(static_cast<long long>(body.size()) + 1);
      body += lines[i] + "\r\n";
    }
    if (!lines.empty() && lines.size() % 100 == 0)
      offsets.push_back(static_cast<long long>(body.size()) + 1);
    if (offsets.empty()) offsets.push_back(1);
    std::string t = body + "\r\n" + kEndMarker + "\r\nTitle: " + title + "\r\n";
    t += "MaxLines: " + FramedNumber(static_cast<long long>(lines.size())) + "\r\n";
    t += "MaxWidth: " + FramedNumber(maxWidth) + "\r\n";
    t += "Pack Counters: " + FramedNumber(static_cast<long long>(offsets.size())) + "\r\n";
    for (std::size_t k = 0; k < offsets.size(); ++k)
      t += std::to_string(k + 1) + "," + std::to_string(offsets[k]) + "\r\n";
    t += "HRef Info: " + FramedNumber(static_cast<long long>(links.size())) + "\r\n";
    for (std::size_t n = 0; n < links.size(); ++n)
      t += std::to_string(n + 1) + "," + std::to_string(links[n].first) + "," + links[n].second +
           "\r\n";
    t += "Target Info: " + FramedNumber(static_cast<long long>(anchors.size())) + "\r\n";
    for (std::size_t n = 0; n < anchors.size(); ++n)
      t += std::to_string(n + 1) + "," + std::to_string(anchors[n].first) + "," +
           anchors[n].second + "\r\n";
    return t;
  }

  // Link `n` around `text`, as a page line holds it.
  static std::string Link(int n, const std::string& text) {
    return LinkCodeText(n) + text + LinkCodeText(0);
  }

  // Lines "Line 1" ... "Line n".
  static PageFixture Numbered(int n) {
    PageFixture page;
    for (int i = 1; i <= n; ++i) page.lines.push_back("Line " + std::to_string(i));
    return page;
  }
};
