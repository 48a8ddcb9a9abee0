// History, links and search on a page of 1,000,000 lines against one of 100 lines, side by
// side in one run: Back to the page (another file, its page file current), a Tab that
// scrolls on it, and Find of a word the page does not hold, beside `grep -c` of that word
// on the page file.
//
// Usage: history_bench OUT_DIR TIMED_RUN

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_browser.h"
#include "core/browser.h"
#include "core/history.h"
#include "core/links.h"
#include "core/search.h"
#include "page/line_codes.h"
#include "page/link_record.h"
#include "page/page_file.h"
#include "platform/forms/keys.h"

namespace {

namespace fs = std::filesystem;

// A link every this many lines: the large page has 33,334 of them.
constexpr int kLinkEvery = 30;

// Writes a page of `lines` lines through the page file writer, with a link on every
// kLinkEvery-th line from line 1.
void WritePage(Browser& b, const std::string& dosPath, int lines) {
  b.dos.Open(1, dosPath, dos::OpenMode::Output);
  auto& files = b.dos.Files();
  PageTables tables;
  LinkRecord record;
  for (int i = 1; i <= lines; ++i) {
    if ((i - 1) % kPackLines == 0) {
      tables.packOffset.Append(files.Position(1));
      tables.packCount = tables.packOffset.Count();
    }
    std::string line =
        "\xae"
        "c1\xaf"
        "Line " +
        std::to_string(i) +
        "\xae"
        "c0\xaf of the benchmark page, with a few words to make it wide.";
    if ((i - 1) % kLinkEvery == 0) {
      const int n = record.links.Add(i, "SECTION" + std::to_string(i) + ".HTM");
      line += " See " + LinkCodeText(n) + "section " + std::to_string(i) + LinkCodeText(0);
    }
    files.Print(1, line);
  }
  tables.pageTitle = "Benchmark page";
  tables.pageLineCount = lines;
  tables.pageMaxWidth = 78;
  WriteTrailerLines(files, 1, tables, record);
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

double Microseconds(const std::function<void()>& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(end - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// One `grep -c` of a word in a file, in microseconds, timed by the benchmarks' timer.
double GrepMicroseconds(const std::string& timedRun, const std::string& word,
                        const fs::path& file) {
  const std::string command =
      "'" + timedRun + "' 60 grep -c '" + word + "' '" + file.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  double seconds = 0;
  if (pipe == nullptr || std::fscanf(pipe, "%lf", &seconds) != 1) seconds = 0;
  if (pipe != nullptr) pclose(pipe);
  return seconds * 1e6;
}

// The browser with the three pages' sources and current page files in its temporary list.
struct Pages {
  explicit Pages(const fs::path& dir) : bench(dir) {
    Browser& b = bench.b;
    b.storage.permDir = "D:\\";
    b.storage.stockpileIndexPath = "D:\\QVPF.LST";
    const std::vector<std::pair<std::string, int>> pages = {
        {"large", 1000000}, {"small", 100}, {"other", 10}};
    TempPageState& temp = b.tempPages;
    for (const auto& [name, lines] : pages) {
      // The source first, so that its page file is not older than it.
      Write(dir / (name + ".htm"), "<HTML><BODY>A page</BODY></HTML>\n");
      WritePage(b, "D:\\" + name + ".pg", lines);
      ++temp.tempPageCount;
      temp.tempPageSource.Append("D:\\" + name + ".htm");
      temp.tempPageFile.Append("D:\\" + name + ".pg");
    }
  }

  // The history: `page` at line `top`, then the other page, which is on screen.
  void StandBeyond(const std::string& page, int top) {
    Browser& b = bench.b;
    b.history = HistoryState();
    PushHistory(b);
    PushHistory(b);
    b.history.historyFile[1] = "D:\\" + page + ".htm";
    b.history.historyTop[1] = top;
    b.history.historyFile[2] = "D:\\other.htm";
    b.history.historyIndex = 2;
    bench.ShowPageFile("D:\\other.pg");
  }

  // Back to `page`, then Ahead again (not counted). Cold: the page's tables were not kept
  // when it was left, so its trailer is read again.
  double Back(bool cold = false) {
    Browser& b = bench.b;
    if (cold) b.keptTrailers = KeptTrailers();
    const double time = Microseconds([&] {
      GoBack(b);
      b.forms->Refresh();
    });
    GoAhead(b);
    return time;
  }

  // `page` at `top` with the link there selected, then a Tab that scrolls to the next one.
  double Tab(const std::string& page, int top) {
    Browser& b = bench.b;
    b.history.historyLink[b.history.historyIndex] = (top - 1) / kLinkEvery + 1;
    b.page.topLine = top;
    RenderPage(b, b.page.leftColumn, b.page.topLine);
    const double time = Microseconds([&] {
      SelectLinkByTab(b, true);
      b.forms->Refresh();
    });
    if (b.page.topLine != top + kLinkEvery - 10)
      std::fprintf(stderr, "the Tab on %s did not scroll\n", page.c_str());
    return time;
  }

  // Find of a word the page does not hold (its message answered at once).
  double Find() {
    Browser& b = bench.b;
    b.search.searchText = "ZYZZYVA";
    bench.terminal.Char(forms::kAsciiEnter);
    return Microseconds([&] { SearchText(b, b.page.topLine); });
  }

  BenchBrowser bench;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: history_bench OUT_DIR TIMED_RUN\n");
    return 2;
  }
  const fs::path dir = fs::absolute(fs::path(argv[1]) / "history");
  const std::string timedRun = argv[2];
  fs::remove_all(dir);
  fs::create_directories(dir);
  Pages pages(dir);
  Browser& b = pages.bench.b;

  std::vector<double> backLarge, backSmall, coldLarge, coldSmall, tabLarge, tabSmall, find, grep;
  for (int round = 0; round < 21; ++round) {
    pages.StandBeyond("large", 900001);
    backLarge.push_back(pages.Back());
    pages.StandBeyond("small", 1);
    backSmall.push_back(pages.Back());
    pages.StandBeyond("large", 900001);
    coldLarge.push_back(pages.Back(true));
    pages.StandBeyond("small", 1);
    coldSmall.push_back(pages.Back(true));

    pages.StandBeyond("large", 900001);
    GoBack(b);
    tabLarge.push_back(pages.Tab("large", 900001));
    if (round % 4 == 0) {
      b.page.topLine = 1;
      find.push_back(pages.Find());
      grep.push_back(GrepMicroseconds(timedRun, "zyzzyva", dir / "large.pg"));
    }
    pages.StandBeyond("small", 1);
    GoBack(b);
    tabSmall.push_back(pages.Tab("small", 1));
  }
  const double back1 = Median(backLarge), back0 = Median(backSmall), tab1 = Median(tabLarge),
               tab0 = Median(tabSmall), found = Median(find), grepped = Median(grep);
  const auto size = fs::file_size(dir / "large.pg");

  std::printf("page file of 1,000,000 lines: %llu MB, a link every %d lines\n",
              static_cast<unsigned long long>(size >> 20), kLinkEvery);
  std::printf("%-44s %12s %12s %8s %8s\n", "median", "100 lines", "1e6 lines", "ratio", "goal");
  std::printf("%-44s %9.0f us %9.0f us %8.2f %8s\n", "Back to the page (its page file current)",
              back0, back1, back1 / back0, "<2 ms");
  const double cold1 = Median(coldLarge), cold0 = Median(coldSmall);
  // The trailer of a page not among the kept ones is read in full: linear in its packs and
  // links, but within the same goal.
  std::printf("%-44s %9.0f us %9.0f us %8.2f %8s\n", "  the same with its trailer read again",
              cold0, cold1, cold1 / cold0, "<2 ms");
  std::printf("%-44s %9.0f us %9.0f us %8.2f %8s\n", "Tab that scrolls to the next link", tab0,
              tab1, tab1 / tab0, "<2 ms");
  std::printf("%-44s %12s %9.0f us\n", "Find of a word not on the page", "", found);
  std::printf("%-44s %12s %9.0f us\n", "grep -c of the word on its page file", "", grepped);
  std::printf("%-44s %12s %12s %8.2f %8s\n", "Find / grep -c", "", "", found / grepped, "<= 3");
  fs::remove_all(dir);
  return 0;
}
