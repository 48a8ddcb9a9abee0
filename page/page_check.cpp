/*
 * Checks the bytes of a page file and collects a text for each rule found broken, going on after a
 * problem where it can. CheckPageFile cuts the bytes into lines, finds the end marker and reads
 * the trailer below it, then turns back to the page lines, since offsets, links and widths are
 * judged against the trailer's values. A missing marker, title or size line, or a damaged table,
 * ends the check early and leaves the remaining PageCheck fields at their defaults.
 */
#include "page/page_check.h"

#include <charconv>
#include <cstdint>
#include <map>

#include "page/line_codes.h"
#include "page/page_file.h"

namespace {

struct Line {
  std::string_view text;
  std::int64_t offset;  // 1-based position of its first byte
};

// The lines are views into `bytes`, which must outlive them. CR LF at the end of the file adds no
// empty line after it. A last line without CR LF is reported but kept, so the later checks still
// see it.
std::vector<Line> SplitLines(std::string_view bytes, std::vector<std::string>& problems) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string_view::npos) {
      problems.push_back("the file does not end with CR LF");
      end = bytes.size();
    }
    lines.push_back({bytes.substr(start, end - start), static_cast<std::int64_t>(start) + 1});
    start = end + 2;
  }
  return lines;
}

// The number must fill the whole text: "12 ", "+12" and an empty text fail, and so does a value
// too large for long long.
bool ReadInt(std::string_view text, long long& value) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// "Label: " then a blank-framed number.
bool FramedValue(std::string_view line, std::string_view label, long long& value) {
  if (!line.starts_with(label)) return false;
  std::string_view rest = line.substr(label.size());
  // The labels end in a blank of their own, so a count of 12 follows them as " 12 ". A negative
  // number has its minus sign in place of this blank.
  if (rest.starts_with(' ')) rest.remove_prefix(1);
  if (!rest.ends_with(' ')) return false;
  rest.remove_suffix(1);
  return ReadInt(rest, value);
}

// "n,value,rest" (rest may be absent for pack lines).
bool NumberedLine(std::string_view line, long long expected, long long& value,
                  std::string_view* rest) {
  std::size_t comma = line.find(',');
  long long n = 0;
  // A table line that is skipped, repeated or out of order shows here, as its number no longer
  // matches its place.
  if (comma == std::string_view::npos || !ReadInt(line.substr(0, comma), n) || n != expected)
    return false;
  std::string_view after = line.substr(comma + 1);
  if (rest == nullptr) return ReadInt(after, value);
  std::size_t second = after.find(',');
  if (second == std::string_view::npos || !ReadInt(after.substr(0, second), value)) return false;
  *rest = after.substr(second + 1);
  return true;
}

struct Table {
  // Byte offsets for packs, line numbers for links and anchors; the file's entry n is at index n -
  // 1.
  std::vector<long long> lines;
  bool ok = true;
};

// `at` ends on the line after a sound table but stays on the offending line of a damaged one. The
// next table is then looked for there, so one damaged line can bring problems for the following
// tables too.
Table ReadTable(const std::vector<Line>& lines, std::size_t& at, std::string_view label,
                bool withRest, std::vector<std::string>& problems) {
  Table table;
  long long count = 0;
  if (at >= lines.size() || !FramedValue(lines[at].text, label, count) || count < 0) {
    problems.push_back("missing or damaged \"" + std::string(label) + "\" line");
    table.ok = false;
    return table;
  }
  ++at;
  for (long long n = 1; n <= count; ++n, ++at) {
    long long value = 0;
    std::string_view rest;
    if (at >= lines.size() || !NumberedLine(lines[at].text, n, value, withRest ? &rest : nullptr)) {
      problems.push_back("damaged line " + std::to_string(n) + " after \"" + std::string(label) +
                         "\"");
      table.ok = false;
      return table;
    }
    table.lines.push_back(value);
  }
  return table;
}

// A code as writers make it: «c» or «h», decimal digits without a leading zero, and "»".
bool WellFormed(std::string_view line, const LineCode& code) {
  const std::size_t digits = code.digitsEnd - code.digits;
  // Exactly one byte, the closing one, may follow the digits; "0" passes, "07" does not.
  return (code.Is('c') || code.Is('h')) && digits > 0 && code.digitsEnd + 1 == code.end &&
         (digits == 1 || line[code.digits] != '0');
}

// What lies outside the codes: no line break and no code end.
void CheckText(std::string_view text, const std::string& where,
               std::vector<std::string>& problems) {
  for (char c : text) {
    if (c == '\r' || c == '\n') problems.push_back(where + "a line break inside the line");
    if (c == kCodeEnd) problems.push_back(where + "a code end outside a code");
  }
}

// Codes of one page line: well formed, and the line left in the normal colour outside links.
void CheckCodes(std::string_view line, int lineNumber, long long hrefCount,
                std::map<long long, int>& firstLine, int& visible,
                std::vector<std::string>& problems) {
  const std::string where = "line " + std::to_string(lineNumber) + ": ";
  // Zero stands for the normal colour and for no open link, the state in which a line has to end.
  int colour = 0;
  long long link = 0;
  visible = 0;
  std::size_t at = 0;
  for (auto code = NextCode(line); code; code = NextCode(line, at)) {
    CheckText(line.substr(at, code->start - at), where, problems);
    visible += static_cast<int>(code->start - at);
    if (!WellFormed(line, *code)) {
      problems.push_back(where + "a malformed code");
      // The rest of the line goes unchecked, and `visible` counts only the text before this code.
      return;
    }
    if (code->letter == 'c') {
      if (code->number > 8) problems.push_back(where + "colour code out of range");
      colour = code->number;
    } else {
      if (code->number > hrefCount) problems.push_back(where + "link code without a table entry");
      // The first entry for a link is kept, and lines are checked in rising order, so this is
      // where the link starts even when later lines carry its code again.
      if (code->number > 0) firstLine.try_emplace(code->number, lineNumber);
      link = code->number;
    }
    at = code->end;
  }
  CheckText(line.substr(at), where, problems);
  visible += static_cast<int>(line.size() - at);
  if (colour != 0 || link != 0) problems.push_back(where + "the line is not self-contained");
}

}  // namespace

PageCheck CheckPageFile(std::string_view bytes) {
  PageCheck check;
  auto& problems = check.problems;
  std::vector<Line> lines = SplitLines(bytes, problems);
  std::size_t marker = 0;
  while (marker < lines.size() && !lines[marker].text.starts_with(kEndMarker)) ++marker;
  if (marker == lines.size()) {
    problems.push_back("no end marker");
    return check;
  }
  if (lines[marker].text != kEndMarker) problems.push_back("the end marker line holds more");
  std::size_t at = marker + 1;
  if (at >= lines.size() || !lines[at].text.starts_with(kTitleLabel)) {
    problems.push_back("no title line");
    return check;
  }
  ++at;
  long long maxLines = 0;
  long long maxWidth = 0;
  if (at + 1 >= lines.size() || !FramedValue(lines[at].text, kMaxLinesLabel, maxLines) ||
      !FramedValue(lines[at + 1].text, kMaxWidthLabel, maxWidth)) {
    problems.push_back("missing or damaged size lines");
    return check;
  }
  at += 2;
  Table packs = ReadTable(lines, at, kPackCountLabel, false, problems);
  Table links = ReadTable(lines, at, kHrefCountLabel, true, problems);
  Table anchors = ReadTable(lines, at, kAnchorCountLabel, true, problems);
  if (!packs.ok || !links.ok || !anchors.ok) return check;
  if (at != lines.size()) problems.push_back("lines after the anchor table");

  // The page lines, and the empty line the end marker follows.
  const long long before = static_cast<long long>(marker);
  // The marker follows MaxLines lines when the last page line is itself the empty one, or else
  // MaxLines + 1: for MaxLines 3, 3 or 4 lines. Passing this test also means there is a line
  // before the marker, which the look at `marker - 1` needs.
  if (maxLines < 1 || before < maxLines || before > maxLines + 1)
    problems.push_back("MaxLines " + std::to_string(maxLines) + " with " + std::to_string(before) +
                       " lines before the end marker");
  else if (!lines[marker - 1].text.empty())
    problems.push_back("no empty line before the end marker");
  // Bounded by the lines really there, so a damaged MaxLines cannot lead the loop below past the
  // marker.
  const int pageLines = static_cast<int>(std::min(before, std::max(0LL, maxLines)));
  check.maxLines = static_cast<int>(maxLines);
  check.hrefCount = static_cast<int>(links.lines.size());
  check.anchorCount = static_cast<int>(anchors.lines.size());

  // 100 lines need one pack, 101 need two; with no page lines the one pack of StartPacks remains.
  const long long expectedPacks = maxLines >= 1 ? (maxLines - 1) / kPackLines + 1 : 1;
  if (static_cast<long long>(packs.lines.size()) != expectedPacks)
    problems.push_back("pack count " + std::to_string(packs.lines.size()) + " for " +
                       std::to_string(maxLines) + " lines");
  for (std::size_t k = 0; k < packs.lines.size(); ++k) {
    std::size_t line = k * kPackLines;
    if (line >= static_cast<std::size_t>(marker) || packs.lines[k] != lines[line].offset)
      problems.push_back("pack " + std::to_string(k + 1) + " does not point at line " +
                         std::to_string(line + 1));
  }

  std::map<long long, int> firstLine;
  for (int n = 1; n <= pageLines; ++n) {
    std::string_view text = lines[n - 1].text;
    check.pageLines.emplace_back(text);
    int visible = 0;
    CheckCodes(text, n, check.hrefCount, firstLine, visible, problems);
    if (visible > maxWidth)
      problems.push_back("line " + std::to_string(n) + " is wider than MaxWidth");
  }
  // Codes with numbers beyond the table are in `firstLine` too, but CheckCodes has reported them,
  // so only the table's numbers are looked up.
  for (std::size_t n = 1; n <= links.lines.size(); ++n) {
    auto found = firstLine.find(static_cast<long long>(n));
    if (found == firstLine.end())
      problems.push_back("link " + std::to_string(n) + " has no code on the page");
    else if (found->second != links.lines[n - 1])
      problems.push_back("link " + std::to_string(n) + " starts on line " +
                         std::to_string(found->second) + ", the table says " +
                         std::to_string(links.lines[n - 1]));
  }
  for (std::size_t n = 1; n <= anchors.lines.size(); ++n)
    if (anchors.lines[n - 1] < 1 || anchors.lines[n - 1] > maxLines)
      problems.push_back("anchor " + std::to_string(n) + " is not on a page line");
  return check;
}
