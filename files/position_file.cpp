/*
 * Turns the browsing state into lines of key and value, and such lines back into a state. Writing
 * goes straight from the browser's state to text. Reading takes two stages: ReadLine gathers what
 * the lines say in a PositionLines, and IsWhole then checks that nothing is missing or out of
 * range. Only after that is the caller's state filled, so a rejected text leaves it as it was.
 */
#include "files/position_file.h"

#include <map>
#include <optional>

#include "page/page_file.h"
#include "settings/config_text.h"

namespace {

void Add(std::string& text, const std::string& key, const std::string& value) {
  text += key + WithoutControls(value) + "\r\n";
}

void AddNumber(std::string& text, const std::string& key, int value) {
  text += key + FramedNumber(value) + "\r\n";
}

// What the lines of a file said, by key and entry number.
struct PositionLines {
  // Optional, so that a line that is missing can be told from one that holds an empty name or a
  // zero.
  std::optional<std::string> pageFile;
  std::optional<int> historyIndex, historyCount, tempPageCount, tempPageCurrent;
  // Maps keep the entry numbers sorted, which NumberedOneTo and InOrder depend on. A repeated
  // entry replaces the earlier one.
  std::map<int, std::string> file, title, pageFileOf, sourceOf;
  std::map<int, int> top, link;
};

// The number the text holds from its 1-based character k on (3=X gives 3).
int NumberFrom(const std::string& line, std::size_t k) {
  // A position past the end gives 0; the test also keeps substr from throwing.
  return k - 1 < line.size() ? RoundedNumber(line.substr(k - 1)) : 0;
}

bool StartsWith(const std::string& line, const char* key) {
  return line.rfind(key, 0) == 0;
}

// Each line is tested against every key, as the position file has always been read.
void ReadLine(const std::string& line, PositionLines& lines) {
  const std::size_t equals = line.find('=');
  const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
  // A 1-based position, as NumberFrom takes it: in "LINE3= 7 " the sign is character 6, so the
  // number is read from 7. Without a sign the position lies past the end and gives 0.
  const std::size_t afterEquals = equals == std::string::npos ? line.size() + 1 : equals + 2;
  if (StartsWith(line, "CURPPF=")) lines.pageFile = line.substr(7);
  if (StartsWith(line, "CURCALL=")) lines.historyIndex = NumberFrom(line, 9);
  if (StartsWith(line, "MAXCALL=")) lines.historyCount = NumberFrom(line, 9);
  // The key must stand at the start of the line, so "CURCALL=" and "MAXCALL=" do not match here.
  if (StartsWith(line, "CALL")) lines.file[NumberFrom(line, 5)] = value;
  if (StartsWith(line, "TITLE")) lines.title[NumberFrom(line, 6)] = value;
  if (StartsWith(line, "LINE")) lines.top[NumberFrom(line, 5)] = NumberFrom(line, afterEquals);
  if (StartsWith(line, "LINK")) lines.link[NumberFrom(line, 5)] = NumberFrom(line, afterEquals);
  if (StartsWith(line, "PARSEDCTR=")) lines.tempPageCount = NumberFrom(line, 11);
  if (StartsWith(line, "CURPARSED=")) lines.tempPageCurrent = NumberFrom(line, 11);
  if (StartsWith(line, "PF")) lines.pageFileOf[NumberFrom(line, 3)] = value;
  if (StartsWith(line, "PS")) lines.sourceOf[NumberFrom(line, 3)] = value;
}

// Whether the entries are numbered exactly 1 to count.
template <typename T>
bool NumberedOneTo(const std::map<int, T>& entries, int count) {
  // Map keys are unique, so the right number of entries with 1 as lowest and count as highest
  // leaves no gap. For a count of 3, entries 1, 2, 4 fail on the last number and 1, 3 on the size.
  // A negative count never matches.
  return static_cast<int>(entries.size()) == count &&
         (count == 0 || (entries.begin()->first == 1 && entries.rbegin()->first == count));
}

bool AllAtLeast(const std::map<int, int>& values, int least) {
  for (const auto& [number, value] : values)
    if (value < least) return false;
  return true;
}

// A launch from an empty page area (no page shown yet) saves an empty history and no page.
bool IsEmptySession(const PositionLines& l) {
  // Reads the optionals unchecked, so IsWhole tests first that they are all present.
  return l.pageFile->empty() && *l.historyIndex == 0 && *l.historyCount == 0;
}

bool IsWhole(const PositionLines& l) {
  if (!l.pageFile || !l.historyIndex || !l.historyCount || !l.tempPageCount || !l.tempPageCurrent)
    return false;
  const int count = *l.historyCount;
  const int temp = *l.tempPageCount;
  const bool shown = !l.pageFile->empty() && *l.historyIndex >= 1 && *l.historyIndex <= count;
  // In an empty session the count is 0, so the history maps must be empty as well, while temporary
  // pages may still exist. The current temporary page may be 0, unlike the history index of a
  // shown page.
  return (shown || IsEmptySession(l)) && NumberedOneTo(l.file, count) &&
         NumberedOneTo(l.title, count) && NumberedOneTo(l.top, count) &&
         NumberedOneTo(l.link, count) && AllAtLeast(l.top, 1) && AllAtLeast(l.link, 0) &&
         temp >= 0 && *l.tempPageCurrent >= 0 && *l.tempPageCurrent <= temp &&
         NumberedOneTo(l.pageFileOf, temp) && NumberedOneTo(l.sourceOf, temp);
}

template <typename T>
OneBased<T> InOrder(const std::map<int, T>& entries) {
  // The position in the result equals the entry number only because IsWhole has checked the
  // numbering.
  OneBased<T> items;
  for (const auto& [number, value] : entries) items.Append(value);
  return items;
}

}  // namespace

// The counts written here decide how many entries ReadPositionFile demands, so each list must hold
// at least as many as its count says.
std::string PositionFileText(const Browser& b) {
  const HistoryState& h = b.history;
  const TempPageState& t = b.tempPages;
  std::string text;
  Add(text, "CURPPF=", b.page.pageFile);
  AddNumber(text, "CURCALL=", h.historyIndex);
  AddNumber(text, "MAXCALL=", h.historyCount);
  for (int i = 1; i <= h.historyCount; ++i) {
    const std::string n = std::to_string(i);
    Add(text, "CALL" + n + "=", h.historyFile[i]);
    Add(text, "TITLE" + n + "=", h.historyTitle[i]);
    AddNumber(text, "LINE" + n + "=", h.historyTop[i]);
    AddNumber(text, "LINK" + n + "=", h.historyLink[i]);
  }
  AddNumber(text, "PARSEDCTR=", t.tempPageCount);
  AddNumber(text, "CURPARSED=", t.tempPageCurrent);
  for (int i = 1; i <= t.tempPageCount; ++i) {
    const std::string n = std::to_string(i);
    Add(text, "PF" + n + "=", t.tempPageFile[i]);
    Add(text, "PS" + n + "=", t.tempPageSource[i]);
  }
  return text;
}

bool ReadPositionFile(const std::string& text, BrowsingState& state) {
  // Catches a text cut off within a line; one cut at a line's end lacks an entry and fails in
  // IsWhole. The ending also ensures that the search in the loop below finds a line end each time.
  if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) return false;
  PositionLines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    ReadLine(text.substr(start, end - start), lines);
    start = end + 2;
  }
  if (!IsWhole(lines)) return false;
  state.pageFile = *lines.pageFile;
  HistoryState& h = state.history;
  // Starts from defaults, so that fields the file does not carry keep nothing of an earlier state.
  h = HistoryState();
  h.historyCount = *lines.historyCount;
  h.historyIndex = *lines.historyIndex;
  h.historyFile = InOrder(lines.file);
  h.historyTitle = InOrder(lines.title);
  h.historyTop = InOrder(lines.top);
  h.historyLink = InOrder(lines.link);
  TempPageState& t = state.tempPages;
  t = TempPageState();
  t.tempPageCount = *lines.tempPageCount;
  t.tempPageCurrent = *lines.tempPageCurrent;
  t.tempPageFile = InOrder(lines.pageFileOf);
  t.tempPageSource = InOrder(lines.sourceOf);
  return true;
}
