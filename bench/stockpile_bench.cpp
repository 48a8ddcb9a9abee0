// The stockpile, side by side in one run: the page file lookup with an empty stockpile index
// and with a full one of 999 records (the page not in it, and the page in its last record,
// whose copy is then checked before it is used); and stockpiling a 1,000,000-line page
// against `cp` of its page file.
//
// Usage: stockpile_bench OUT_DIR TIMED_RUN

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_browser.h"
#include "core/browser.h"
#include "core/navigate.h"
#include "core/stockpile.h"
#include "core/stockpile_index.h"
#include "ui/main_window.h"

namespace {

namespace fs = std::filesystem;

// One run of a command, timed by the benchmarks' timer, in milliseconds.
double CommandMilliseconds(const std::string& timedRun, const std::string& command) {
  FILE* pipe = popen(("'" + timedRun + "' 120 " + command).c_str(), "r");
  double seconds = 0;
  if (pipe == nullptr || std::fscanf(pipe, "%lf", &seconds) != 1) seconds = 0;
  if (pipe != nullptr) pclose(pipe);
  return seconds * 1000;
}

// A full index: 999 records of other pages, and `last` as the source of the 999th.
std::string FullIndex(const std::string& last) {
  std::string index;
  for (int n = 1; n <= kStockpileMaxCopies; ++n)
    index += StockpileRecordBytes(
        "qvpf." + std::to_string(n), dos::Now(),
        n == kStockpileMaxCopies ? last
                                 : "D:\\INTRANET\\DEPARTMENTS\\PAGE" + std::to_string(n) + ".HTM");
  return index;
}

// The page on screen is `pageFile`, converted from `source`: what the stockpile step finds
// when a page is left.
void ShowConverted(BenchBrowser& bench, const std::string& source, const std::string& pageFile) {
  HistoryState& h = bench.b.history;
  h = HistoryState();
  h.historyCount = h.historyIndex = 1;
  h.historyFile.Resize(1);
  h.historyTitle.Resize(1);
  h.historyTop.Resize(1);
  h.historyLink.Resize(1);
  h.historyFile[1] = source;
  bench.ShowPageFile(pageFile);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: stockpile_bench OUT_DIR TIMED_RUN\n");
    return 2;
  }
  const fs::path dir = FreshBenchDirectory(argv[1], "stockpile");
  const std::string timedRun = argv[2];
  fs::create_directories(dir / "PERM");
  fs::permissions(dir, fs::perms(0755));
  WriteBytes(dir / "page.htm",
             "<HTML><HEAD><TITLE>Page</TITLE></HEAD><BODY>A page</BODY></HTML>\n");

  BenchBrowser bench(dir);
  Browser& b = bench.b;
  StorageState& storage = b.storage;
  storage.tempDir = "D:\\TEMP";
  storage.permDir = "D:\\PERM";
  storage.stockpileIndexPath = "D:\\PERM\\QVPF.LST";
  storage.userInitials = "BN";
  const std::string source = "D:\\page.htm";

  // The lookup. The page's temporary page file is known, as on a second visit in a run.
  std::string target = source;
  NavigateTo(b, target);
  auto lookUp = [&] { return MedianMicroseconds(2001, [&] { FindPageFile(b, source); }); };
  WriteBytes(dir / "PERM/QVPF.LST", "");
  const double empty = lookUp();
  WriteBytes(dir / "PERM/QVPF.LST", FullIndex("D:\\ELSEWHERE.HTM"));
  const double missed = lookUp();
  WriteBytes(dir / "PERM/QVPF.LST", FullIndex(source));
  fs::copy_file(dir / "TEMP/qv$BN.1", dir / "PERM/qvpf.999");
  const double found = lookUp();
  if (FindPageFile(b, source) != "D:\\PERM\\qvpf.999") {
    std::fprintf(stderr, "the copy in the last record was not found\n");
    return 1;
  }

  // Stockpiling a 1,000,000-line page with Ctrl+P, against cp of its page file.
  const std::string large = "D:\\TEMP\\large.pg";
  b.dos.Files().CloseAll();
  WriteNumberedPage(b, large, 1000000);
  const fs::path largeHost = dir / "TEMP/large.pg";
  const std::string cp = "cp '" + largeHost.string() + "' '" + (dir / "cp.pg").string() + "'";
  std::vector<double> stockpiled, copied;
  for (int round = 0; round < 9; ++round) {
    fs::remove(dir / "PERM/QVPF.LST");
    fs::remove(dir / "PERM/qvpf.1");
    fs::remove(dir / "cp.pg");
    ShowConverted(bench, source, large);
    stockpiled.push_back(MedianMicroseconds(1,
                                            [&] {
                                              b.frmDUZMain->mnuFPerm->checked = true;
                                              int answer = 0;
                                              StockpileCurrentPage(b, answer);
                                              b.frmDUZMain->mnuFPerm->checked = false;
                                            }) /
                         1000);
    if (b.page.pageFile != "D:\\PERM\\qvpf.1") {
      std::fprintf(stderr, "the page was not stockpiled: %s\n", bench.terminal.AllText().c_str());
      return 1;
    }
    copied.push_back(CommandMilliseconds(timedRun, cp));
  }
  std::sort(stockpiled.begin(), stockpiled.end());
  std::sort(copied.begin(), copied.end());
  const double stockpile = stockpiled[stockpiled.size() / 2], cpTime = copied[copied.size() / 2];

  std::printf("%-52s %10s\n", "", "median");
  std::printf("%-52s %7.1f us\n", "(a) FindPageFile, empty stockpile index", empty);
  std::printf("%-52s %7.1f us\n", "(b) FindPageFile, 999 records, the page not in them", missed);
  std::printf("%-52s %7.1f us\n", "(c) FindPageFile, 999 records, the page in the last", found);
  std::printf("%-52s %7.1f ms\n", "(d) stockpile a 1,000,000-line page (Ctrl+P)", stockpile);
  std::printf("%-52s %7.1f ms\n", "    cp of its page file", cpTime);
  std::printf("    (page file %llu MB)\n",
              static_cast<unsigned long long>(fs::file_size(largeHost) >> 20));
  std::printf("\n%-52s %7s %8s\n", "figure", "value", "goal");
  std::printf("%-52s %7.3f %8s\n", "(b) - (a), ms", (missed - empty) / 1000, "< 1");
  std::printf("%-52s %7.3f %8s\n", "(c) - (a), ms", (found - empty) / 1000, "< 1");
  std::printf("%-52s %7.2f %8s\n", "(d) / cp", stockpile / cpTime, "<= 2.00");
  fs::remove_all(dir);
  return 0;
}
