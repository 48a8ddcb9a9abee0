// What kind of file a source is, from its first bytes.

#include <cmath>

#include "convert/convert_util.h"
#include "convert/htmparse.h"
#include "core/browser.h"

namespace {

// A page whose first bytes declare the ISO 8859-2 character set ("8859-2" not followed by
// another digit) gets table borders in plain ASCII.
bool DeclaresLatin2(std::string_view upper) {
  for (std::size_t at = upper.find("8859-2"); at != std::string_view::npos;
       at = upper.find("8859-2", at + 1)) {
    std::size_t after = at + 6;
    if (after == upper.size() || upper[after] < '0' || upper[after] > '9') return true;
  }
  return false;
}

}  // namespace

int SniffFileType(Browser& b, std::string_view buffer) {
  std::size_t start = buffer.find_first_not_of("\r\n\t ");
  std::string text;
  for (char c : start == std::string_view::npos ? buffer : buffer.substr(start))
    text += UpperAscii(c);
  if (text.starts_with("<")) {
    for (std::string_view opening : {"<HTML", "<!DOCTYPE", "<BODY", "<HEAD", "<BASE"}) {
      if (text.starts_with(opening)) {
        b.convert.charsetFlag = DeclaresLatin2(text) ? 2 : 0;
        return 1;
      }
    }
  }
  const std::size_t n = std::min<std::size_t>(text.size(), 128);
  int score = 0;
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    bool textual = c == 9 || c == 10 || c == 13 || (c >= 32 && c <= 126) || (c >= 128 && c <= 254);
    score += textual ? 1 : -1;
  }
  // The threshold is taken with the single-precision value of 0.9 (0.89999998), as the
  // platform had it: 8 for 10 bytes, 115 for 128.
  if (score >= static_cast<int>(std::floor(static_cast<double>(n) * static_cast<double>(0.9f))))
    return 2;
  const HistoryState& history = b.history;
  std::string target =
      history.historyIndex >= 1 && history.historyIndex <= history.historyFile.Count()
          ? history.historyFile[history.historyIndex]
          : std::string();
  ConversionMessage(b, target + " appears to be a binary file, not an HTML/Text file.");
  return 3;
}
