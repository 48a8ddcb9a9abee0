#include "page/trailer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "page/line_views.h"
#include "page/page_file.h"

namespace {

// The shortest table line: a digit, a comma, a digit and its CR.
constexpr std::int64_t kShortestTableLine = 4;

// Whether `count` more table lines can be there at all: a count that the rest of the file
// cannot hold is refused before room is made for it.
bool CanHold(const LineViews& lines, long long count) {
  return count <= lines.BytesLeft() / kShortestTableLine + 1;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The number of a count or size line, taken after its label and the number's leading blank
// (whatever the label's own text is).
std::optional<int> CountAfter(std::string_view line, std::string_view label) {
  if (line.size() < label.size() + 1) return std::nullopt;
  auto value = ParseTrailerNumber(line.substr(label.size() + 1));
  if (!value || *value < 0 || *value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*value);
}

// A table line as the writers print it: anything up to the first comma, then plain digits
// and either the end of the line or a comma and the rest. False for any other form, which
// the general reading below then takes apart (to the same result for this one).
bool SplitPlainTableLine(std::string_view line, bool hasRest, long long& number,
                         std::string_view& rest) {
  const char* at = line.data();
  const char* const end = at + line.size();
  while (at < end && *at != ',') ++at;
  if (at == end) return false;
  const char* const digits = ++at;
  long long value = 0;
  while (at < end && at - digits < 18 && *at >= '0' && *at <= '9')
    value = value * 10 + (*at++ - '0');
  if (at == digits) return false;
  if (hasRest) {
    if (at == end || *at != ',') return false;
    rest = std::string_view(at + 1, static_cast<std::size_t>(end - at - 1));
  } else if (at != end) {
    return false;
  }
  number = value;
  return true;
}

// A table line "n,number,rest": the number after the first comma and the rest after the
// second (the rest may hold commas itself).
bool SplitTableLine(std::string_view line, bool hasRest, long long& number,
                    std::string_view& rest) {
  if (SplitPlainTableLine(line, hasRest, number, rest)) return true;
  std::size_t first = line.find(',');
  if (first == std::string_view::npos) return false;
  std::size_t second = hasRest ? line.find(',', first + 1) : line.size();
  if (second == std::string_view::npos) return false;
  auto value = ParseTrailerNumber(line.substr(first + 1, second - first - 1));
  if (!value) return false;
  number = *value;
  if (hasRest) rest = line.substr(second + 1);
  return true;
}

// A link or anchor table: `count` lines "n,line,text" whose lines lie in 1..lastLine.
bool ReadTable(LineViews& lines, int count, long long lastLine, OneBased<int>& lineNumbers,
               StringTable& texts) {
  if (!CanHold(lines, count)) return false;
  lineNumbers.Reserve(count);
  // Room for the rest of the trailer less what every line holds besides its text (two
  // commas, a digit and a CR): an upper bound, so the text is never moved as it grows.
  texts.Reserve(count, lines.BytesLeft() - 4LL * count);
  std::string_view line, rest;
  for (int n = 1; n <= count; ++n) {
    long long lineNumber = 0;
    if (!lines.Next(line) || !SplitTableLine(line, true, lineNumber, rest)) return false;
    if (lineNumber < 1 || lineNumber > lastLine) return false;
    lineNumbers.Append(static_cast<int>(lineNumber));
    texts.Append(rest);
  }
  return true;
}

}  // namespace

std::optional<long long> ParseTrailerNumber(std::string_view text) {
  // Plain digits, as the writers print the numbers of table lines.
  long long plain = 0;
  std::size_t digits = 0;
  while (digits < text.size() && digits < 18 && text[digits] >= '0' && text[digits] <= '9')
    plain = plain * 10 + (text[digits++] - '0');
  if (digits > 0 && digits == text.size()) return plain;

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

std::optional<PageTables> ReadTrailer(dos::FileTable& files, int file,
                                      std::int64_t markerPosition) {
  LineViews lines(files, file, markerPosition);
  std::string_view line;
  lines.Next(line);  // the marker line itself

  PageTables t;
  if (!lines.Next(line)) return std::nullopt;
  t.pageTitle = line.size() > kTitleLabel.size() ? line.substr(kTitleLabel.size()) : "";
  std::optional<int> value;
  if (!lines.Next(line) || !(value = CountAfter(line, kMaxLinesLabel))) return std::nullopt;
  t.pageLineCount = *value;
  if (!lines.Next(line) || !(value = CountAfter(line, kMaxWidthLabel))) return std::nullopt;
  t.pageMaxWidth = *value;
  if (!lines.Next(line) || !(value = CountAfter(line, kPackCountLabel))) return std::nullopt;
  t.packCount = *value;
  // Every page line must lie in a pack the table knows.
  int packsNeeded = t.pageLineCount == 0 ? 0 : (t.pageLineCount - 1) / kPackLines + 1;
  if (t.packCount < packsNeeded || t.packCount > packsNeeded + 1) return std::nullopt;
  if (!CanHold(lines, t.packCount)) return std::nullopt;
  t.packOffset.Redim(t.packCount);
  std::string_view rest;
  for (int k = 1; k <= t.packCount; ++k) {
    long long offset = 0;
    if (!lines.Next(line) || !SplitTableLine(line, false, offset, rest)) return std::nullopt;
    if (offset < 1 || offset > markerPosition + 1) return std::nullopt;
    t.packOffset[k] = offset;
  }

  if (!lines.Next(line) || !(value = CountAfter(line, kHrefCountLabel))) return std::nullopt;
  t.hrefCount = *value;
  if (!ReadTable(lines, t.hrefCount, t.pageLineCount, t.hrefLine, t.hrefTarget))
    return std::nullopt;
  t.hrefLinesAscending = std::is_sorted(t.hrefLine.begin(), t.hrefLine.end());

  if (!lines.Next(line) || !(value = CountAfter(line, kAnchorCountLabel))) return std::nullopt;
  t.anchorCount = *value;
  // An anchor at the very end names the line that was being built there.
  if (!ReadTable(lines, t.anchorCount, static_cast<long long>(t.pageLineCount) + 1, t.anchorLine,
                 t.anchorName))
    return std::nullopt;
  // The rest of the file is ignored.
  return t;
}
