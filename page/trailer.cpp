#include "page/trailer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "page/line_reader.h"
#include "page/page_file.h"

namespace {

constexpr std::int64_t kSearchPiece = 16384;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The number of a count or size line, taken after its label and the number's leading blank
// (whatever the label's own text is).
std::optional<int> CountAfter(const std::string& line, std::string_view label) {
  if (line.size() < label.size() + 1) return std::nullopt;
  auto value = ParseTrailerNumber(std::string_view(line).substr(label.size() + 1));
  if (!value || *value < 0 || *value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*value);
}

// A table line "n,number,rest": the number after the first comma and the rest after the
// second (the rest may hold commas itself).
bool SplitTableLine(const std::string& line, bool hasRest, long long& number, std::string& rest) {
  std::size_t first = line.find(',');
  if (first == std::string::npos) return false;
  std::size_t second = hasRest ? line.find(',', first + 1) : line.size();
  if (second == std::string::npos) return false;
  auto value = ParseTrailerNumber(std::string_view(line).substr(first + 1, second - first - 1));
  if (!value) return false;
  number = *value;
  if (hasRest) rest = line.substr(second + 1);
  return true;
}

}  // namespace

std::optional<long long> ParseTrailerNumber(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  std::size_t start = pos;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
  std::size_t digitsStart = pos;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
  bool anyDigit = pos > digitsStart;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    std::size_t fraction = pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
    anyDigit = anyDigit || pos > fraction;
  }
  if (!anyDigit || pos - start > 18) return std::nullopt;  // beyond every count and offset
  std::size_t end = pos;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos != text.size()) return std::nullopt;
  std::string_view number = text.substr(start, end - start);
  if (number.find('.') == std::string_view::npos) {
    // Whole numbers, as the writers print them: no rounding needed.
    long long value = 0;
    for (char c : number.substr(number[0] == '-' || number[0] == '+' ? 1 : 0))
      value = value * 10 + (c - '0');
    return number[0] == '-' ? -value : value;
  }
  double value = std::strtod(std::string(number).c_str(), nullptr);
  if (!(std::fabs(value) < 9e15)) return std::nullopt;
  return static_cast<long long>(std::nearbyint(value));  // the default rounding: halves to even
}

std::optional<std::int64_t> FindEndMarker(dos::FileTable& files, int file) {
  const std::int64_t length = files.Length(file);
  std::int64_t end = length;  // candidate positions lie in [start, end)
  while (end > 0) {
    std::int64_t start = std::max<std::int64_t>(0, end - kSearchPiece);
    // One byte before the candidates (to see the line break) and the marker's length after.
    std::int64_t windowStart = std::max<std::int64_t>(0, start - 1);
    std::int64_t windowEnd = std::min<std::int64_t>(length, end + kEndMarkerLength);
    std::string window;
    if (files.Seek(file, windowStart + 1) != dos::Error::None ||
        files.Read(file, static_cast<std::size_t>(windowEnd - windowStart), window) !=
            dos::Error::None)
      return std::nullopt;
    std::size_t from = window.size();
    while (from > 0) {
      std::size_t hit = window.rfind(kEndMarker, from - 1);
      if (hit == std::string::npos) break;
      std::int64_t position = windowStart + static_cast<std::int64_t>(hit);
      if (position >= start && position < end &&
          (position == 0 || (hit > 0 && window[hit - 1] == '\n')))
        return position;
      if (hit == 0) break;
      from = hit;
    }
    end = start;
  }
  return std::nullopt;
}

std::optional<PageTables> ReadTrailer(dos::FileTable& files, int file,
                                      std::int64_t markerPosition) {
  if (files.Seek(file, markerPosition + 1) != dos::Error::None) return std::nullopt;
  LineReader reader(files);
  int state = kReaderRestart;
  reader.ReadPageLine(file, state);  // the marker line itself
  auto next = [&](std::string& line) {
    if (state == kReaderEnd) return false;
    line = reader.ReadPageLine(file, state);
    // The last line of a file may lack its CR LF; past it nothing is left.
    return state != kReaderEnd || !line.empty();
  };

  PageTables t;
  std::string line;
  if (!next(line)) return std::nullopt;
  t.pageTitle = line.size() > kTitleLabel.size() ? line.substr(kTitleLabel.size()) : std::string();
  std::optional<int> value;
  if (!next(line) || !(value = CountAfter(line, kMaxLinesLabel))) return std::nullopt;
  t.pageLineCount = *value;
  if (!next(line) || !(value = CountAfter(line, kMaxWidthLabel))) return std::nullopt;
  t.pageMaxWidth = *value;
  if (!next(line) || !(value = CountAfter(line, kPackCountLabel))) return std::nullopt;
  t.packCount = *value;
  // Every page line must lie in a pack the table knows.
  int packsNeeded = t.pageLineCount == 0 ? 0 : (t.pageLineCount - 1) / kPackLines + 1;
  if (t.packCount < packsNeeded || t.packCount > packsNeeded + 1) return std::nullopt;
  t.packOffset.Redim(t.packCount);
  std::string rest;
  for (int k = 1; k <= t.packCount; ++k) {
    long long offset = 0;
    if (!next(line) || !SplitTableLine(line, false, offset, rest)) return std::nullopt;
    if (offset < 1 || offset > markerPosition + 1) return std::nullopt;
    t.packOffset[k] = offset;
  }

  if (!next(line) || !(value = CountAfter(line, kHrefCountLabel))) return std::nullopt;
  t.hrefCount = *value;
  for (int n = 1; n <= t.hrefCount; ++n) {
    long long lineNumber = 0;
    if (!next(line) || !SplitTableLine(line, true, lineNumber, rest)) return std::nullopt;
    if (lineNumber < 1 || lineNumber > t.pageLineCount) return std::nullopt;
    t.hrefLine.Append(static_cast<int>(lineNumber));
    t.hrefTarget.Append(rest);
  }

  t.hrefLinesAscending = std::is_sorted(t.hrefLine.begin(), t.hrefLine.end());

  if (!next(line) || !(value = CountAfter(line, kAnchorCountLabel))) return std::nullopt;
  t.anchorCount = *value;
  for (int n = 1; n <= t.anchorCount; ++n) {
    long long lineNumber = 0;
    if (!next(line) || !SplitTableLine(line, true, lineNumber, rest)) return std::nullopt;
    // An anchor at the very end names the line that was being built there.
    if (lineNumber < 1 || lineNumber > static_cast<long long>(t.pageLineCount) + 1)
      return std::nullopt;
    t.anchorLine.Append(static_cast<int>(lineNumber));
    t.anchorName.Append(rest);
  }
  // The rest of the file is ignored.
  return t;
}
