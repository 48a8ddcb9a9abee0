// What kind of file a source is, from its first bytes.

#include <cmath>

#include "convert/convert_util.h"
#include "convert/htmparse.h"
#include "core/browser.h"

int SniffFileType(Browser& b, std::string_view buffer) {
  std::size_t start = buffer.find_first_not_of("\r\n\t ");
  std::string text;
  for (char c : start == std::string_view::npos ? buffer : buffer.substr(start))
    text += UpperAscii(c);
  if (text.starts_with("<")) {
    for (std::string_view opening : {"<HTML", "<!DOCTYPE", "<BODY", "<HEAD", "<BASE"}) {
      if (text.starts_with(opening)) {
        b.convert.charsetFlag = 0;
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
