// What a listing shows of its entries: names in alphabetical order, the titles of HTML
// files and the time the listing was made.

#include <algorithm>
#include <numeric>
#include <vector>

#include "convert/convert_util.h"
#include "convert/htmparse.h"
#include "convert/source_reader.h"
#include "core/browser.h"
#include "files/browse.h"
#include "files/files.h"
#include "platform/dos/dos_names.h"

namespace {

// Only this much of a file is searched: a title that starts later counts as missing, and one cut
// off before its end tag as invalid.
constexpr std::size_t kTitleWindow = 1024;

// Keeps the last two digits: 7 gives "07" and 123 gives "23".
std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
         static_cast<char>('0' + value % 10);
}

// The first bytes of a file as the converter would see them (UTF-8 turned into CP437).
bool ReadHead(Browser& b, const std::string& fileName, std::string& head) {
  dos::FileTable& files = b.dos.Files();
  const int number = files.FreeFile();
  if (number == 0 || b.dos.Open(number, fileName, dos::OpenMode::BinaryRead) != dos::Error::None)
    return false;
  std::string bytes;
  const dos::Error error = files.Read(number, kTitleWindow, bytes);
  // Closed before the read error is looked at, so that the file number is given back on both
  // paths.
  files.Close(number);
  if (error != dos::Error::None) return false;
  if (LooksLikeUtf8(bytes))
    AppendUtf8AsCp437(bytes, true, head);
  else
    head = std::move(bytes);
  return true;
}

// Line breaks and tabs are dropped, not turned into blanks, so a title broken between "My" and
// "Page" becomes "MyPage". Blanks at both ends go too, and a title of nothing but blanks comes
// back empty.
std::string TitleText(std::string_view between) {
  std::string title;
  for (char c : between)
    if (c != '\r' && c != '\n' && c != '\t') title += c;
  const std::size_t first = title.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return title.substr(first, title.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string ListingTime(const dos::DosTime& when) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Hour 0 shows as 12 am, 12 as 12 pm and 15 as 3 pm.
  const int hour = when.hour % 12 == 0 ? 12 : when.hour % 12;
  return TwoDigits(when.day) + " " + kMonths[std::clamp(when.month, 1, 12) - 1] + " " +
         std::to_string(when.year) + " " + std::to_string(hour) + ":" + TwoDigits(when.minute) +
         ":" + TwoDigits(when.second) + (when.hour < 12 ? " am" : " pm");
}

// Sorts positions instead of the names, so that each name is folded only once. The positions count
// from 0 and the names from 1, hence the + 1.
void SortNames(OneBased<std::string>& names) {
  std::vector<std::string> keys;
  keys.reserve(static_cast<std::size_t>(names.Count()));
  for (const std::string& name : names) keys.push_back(dos::FoldCase(name));
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    if (keys[x] != keys[y]) return keys[x] < keys[y];
    // Names that differ only in case are ordered by their own bytes, "README" before "readme", so
    // the result does not depend on the order they came in.
    return names[static_cast<int>(x) + 1] < names[static_cast<int>(y) + 1];
  });
  OneBased<std::string> sorted;
  // Moving is possible only now that the comparisons are done; each position occurs once, so no
  // name is moved twice.
  for (std::size_t index : order) sorted.Append(std::move(names[static_cast<int>(index) + 1]));
  names = std::move(sorted);
}

// Failures come back as text to show in place of the title, so the caller has no error to handle.
std::string ReadHtmlTitle(Browser& b, const std::string& fileName) {
  std::string head;
  if (!ReadHead(b, fileName, head)) return fileName + " Inaccessible";
  const std::size_t open = FindNoCase(head, "<TITLE>");
  if (open == std::string::npos) return "No Title";
  const std::size_t start = open + 7;
  // A "</TITLE>" before the "<TITLE>" leaves no title between them either.
  const std::size_t close = FindNoCase(head, "</TITLE>");
  if (close == std::string::npos || close < start) return "Invalid Title";
  // Entities are replaced after the trimming, so blanks they produce at the ends stay.
  return ReplaceEntities(TitleText(std::string_view(head).substr(start, close - start)));
}
