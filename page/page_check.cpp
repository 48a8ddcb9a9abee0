#include "convert/page_check.h"

#include <charconv>
#include <cstdint>
#include <map>

#include "convert/page_file.h"

namespace {

struct Line {
  std::string_view text;
  std::int64_t offset;  // 1-based position of its first byte
};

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

bool ReadInt(std::string_view text, long long& value) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// "Label: " then a blank-framed number.
bool FramedValue(std::string_view line, std::string_view label, long long& value) {
  if (!line.starts_with(label)) return false;
  std::string_view rest = line.substr(label.size());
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
  std::vector<long long> lines;
  bool ok = true;
};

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

// Codes of one page line: well formed, and the line left in the normal colour outside links.
void CheckCodes(std::string_view line, int lineNumber, long long hrefCount,
                std::map<long long, int>& firstLine, int& visible,
                std::vector<std::string>& problems) {
  const std::string where = "line " + std::to_string(lineNumber) + ": ";
  int colour = 0;
  long long link = 0;
  visible = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\r' || c == '\n') problems.push_back(where + "a line break inside the line");
    if (c == '\xAF') problems.push_back(where + "a code end outside a code");
    if (c != '\xAE') {
      ++visible;
      continue;
    }
    std::size_t end = line.find('\xAF', i);
    long long number = 0;
    if (end == std::string_view::npos || end < i + 3 ||
        (line[i + 1] != 'c' && line[i + 1] != 'h') ||
        !ReadInt(line.substr(i + 2, end - i - 2), number) || line.substr(i + 2, 1) == "+" ||
        (line[i + 2] == '0' && end - i - 2 > 1)) {
      problems.push_back(where + "a malformed code");
      return;
    }
    if (line[i + 1] == 'c') {
      if (number > 8) problems.push_back(where + "colour code out of range");
      colour = static_cast<int>(number);
    } else {
      if (number > hrefCount) problems.push_back(where + "link code without a table entry");
      if (number > 0) firstLine.try_emplace(number, lineNumber);
      link = number;
    }
    i = end;
  }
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
  if (at >= lines.size() || !lines[at].text.starts_with("Title: ")) {
    problems.push_back("no title line");
    return check;
  }
  ++at;
  long long maxLines = 0;
  long long maxWidth = 0;
  if (at + 1 >= lines.size() || !FramedValue(lines[at].text, "MaxLines: ", maxLines) ||
      !FramedValue(lines[at + 1].text, "MaxWidth: ", maxWidth)) {
    problems.push_back("missing or damaged size lines");
    return check;
  }
  at += 2;
  Table packs = ReadTable(lines, at, "Pack Counters: ", false, problems);
  Table links = ReadTable(lines, at, "HRef Info: ", true, problems);
  Table anchors = ReadTable(lines, at, "Target Info: ", true, problems);
  if (!packs.ok || !links.ok || !anchors.ok) return check;
  if (at != lines.size()) problems.push_back("lines after the anchor table");

  // The page lines, and the empty line the end marker follows.
  const long long before = static_cast<long long>(marker);
  if (maxLines < 1 || before < maxLines || before > maxLines + 1)
    problems.push_back("MaxLines " + std::to_string(maxLines) + " with " + std::to_string(before) +
                       " lines before the end marker");
  else if (!lines[marker - 1].text.empty())
    problems.push_back("no empty line before the end marker");
  const int pageLines = static_cast<int>(std::min(before, std::max(0LL, maxLines)));
  check.maxLines = static_cast<int>(maxLines);
  check.hrefCount = static_cast<int>(links.lines.size());
  check.anchorCount = static_cast<int>(anchors.lines.size());

  const long long expectedPacks = maxLines >= 1 ? (maxLines - 1) / 100 + 1 : 1;
  if (static_cast<long long>(packs.lines.size()) != expectedPacks)
    problems.push_back("pack count " + std::to_string(packs.lines.size()) + " for " +
                       std::to_string(maxLines) + " lines");
  for (std::size_t k = 0; k < packs.lines.size(); ++k) {
    std::size_t line = k * 100;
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
