// Navigation on the headless terminal, side by side in one run: NavigateTo a 20 KB page
// and draw it (converted), the same page again (its temporary page file reused), a 1 MB
// page (converted), and the listing of a directory of 5,000 files; against them the
// in-process --dump of the 20 KB page and `ls -l` of the directory.
//
// Usage: navigate_bench OUT_DIR TIMED_RUN

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/dump.h"
#include "bench/bench_browser.h"
#include "core/browser.h"
#include "core/navigate.h"
#include "platform/forms/application.h"
#include "ui/main_window.h"

namespace {

namespace fs = std::filesystem;

// An intranet page of about `bytes`: headings, paragraphs with links and emphasis, lists.
std::string IntranetPage(std::size_t bytes) {
  std::string html = "<HTML><HEAD><TITLE>Benchmark page</TITLE></HEAD><BODY>\n";
  for (int section = 1; html.size() < bytes; ++section) {
    const std::string n = std::to_string(section);
    html += "<H2><A NAME=\"s" + n + "\">Section " + n + "</A></H2>\n<P>The rules of section " + n +
            " apply to <B>every</B> department; see <A HREF=\"rules" + n +
            ".htm\">the rules</A> and the <I>notes</I> of the <A HREF=\"#s" + n +
            "\">section</A> before it. Questions go to the office of the works council, which "
            "answers them within a week.\n<UL><LI>First point of section " +
            n +
            "<LI>Second point, with a longer text that wraps onto the next line of the page "
            "<LI>Third point</UL>\n";
  }
  return html + "</BODY></HTML>\n";
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Milliseconds of one run of `work`, after `before` (which is not counted).
double Milliseconds(const std::function<void()>& before, const std::function<void()>& work) {
  before();
  auto start = std::chrono::steady_clock::now();
  work();
  auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// One `ls -l` of a directory, timed by the benchmarks' timer, which counts no helper process.
double LsMilliseconds(const std::string& timedRun, const fs::path& directory) {
  const std::string command = "'" + timedRun + "' 60 ls -l '" + directory.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  double seconds = 0;
  if (pipe == nullptr || std::fscanf(pipe, "%lf", &seconds) != 1) seconds = 0;
  if (pipe != nullptr) pclose(pipe);
  return seconds * 1000;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: navigate_bench OUT_DIR TIMED_RUN\n");
    return 2;
  }
  const fs::path dir = FreshBenchDirectory(argv[1], "navigate");
  const std::string timedRun = argv[2];
  fs::create_directories(dir / "files");
  WriteBytes(dir / "small.htm", IntranetPage(20 * 1024));
  WriteBytes(dir / "other.htm", IntranetPage(2 * 1024));
  WriteBytes(dir / "large.htm", IntranetPage(1024 * 1024));
  for (int i = 1; i <= 5000; ++i) {
    char name[32];
    // Half HTML files, whose titles the listing reads, half text files.
    std::snprintf(name, sizeof name, i % 2 ? "page%04d.htm" : "note%04d.txt", i);
    WriteBytes(dir / "files" / name,
               i % 2 ? "<HTML><HEAD><TITLE>Page " + std::to_string(i) + "</TITLE></HEAD></HTML>\n"
                     : "A note\n");
  }

  BenchBrowser bench(dir);
  Browser& b = bench.b;
  b.storage.tempDir = "D:\\TEMP";
  b.storage.userInitials = "BN";

  auto go = [&](const std::string& target) {
    std::string copy = target;
    NavigateTo(b, copy);
    b.forms->Refresh();
  };
  // A first visit: no temporary page file of this run is known yet.
  auto forget = [&] {
    b.tempPages = TempPageState();
    go("D:\\other.htm");
    b.tempPages = TempPageState();
  };
  auto nothing = [] {};

  std::ostringstream sink;
  const std::vector<std::string> dump = {"--dump", (dir / "small.htm").string()};
  const BrowserEnvironment host = HostBrowserEnvironment(dump);
  // Rounds that take each figure in turn, so that the machine's load weighs on all alike.
  std::vector<double> first, again, dumped, large, listing, ls;
  go("D:\\small.htm");
  for (int round = 0; round < 41; ++round) {
    first.push_back(Milliseconds(forget, [&] { go("D:\\small.htm"); }));
    again.push_back(Milliseconds([&] { go("D:\\other.htm"); }, [&] { go("D:\\small.htm"); }));
    dumped.push_back(Milliseconds(nothing, [&] {
      sink.str("");
      RunDumpCommand(dump, host, sink, sink);
    }));
    if (round % 6 != 0) continue;
    large.push_back(Milliseconds(forget, [&] { go("D:\\large.htm"); }));
    listing.push_back(Milliseconds(forget, [&] {
      go("\xB5"
         "D:\\files");
    }));
    if (b.frmDUZMain->caption != "Listing of D:\\files") {
      std::fprintf(stderr, "the listing was not shown\n");
      return 1;
    }
    ls.push_back(LsMilliseconds(timedRun, dir / "files"));
  }
  const double converted = Median(first), reused = Median(again), dumpTime = Median(dumped),
               listed = Median(listing), lsTime = Median(ls);

  std::printf("%-46s %10s\n", "", "median");
  std::printf("%-46s %7.2f ms\n", "(a) NavigateTo a 20 KB page, converted, drawn", converted);
  std::printf("%-46s %7.2f ms\n", "(b) the same page again, page file reused", reused);
  std::printf("%-46s %7.2f ms\n", "(c) NavigateTo a 1 MB page, converted, drawn", Median(large));
  std::printf("%-46s %7.2f ms\n", "(d) listing of 5,000 files (half HTML)", listed);
  std::printf("%-46s %7.2f ms\n", "    --dump of the 20 KB page, in-process", dumpTime);
  std::printf("%-46s %7.2f ms\n", "    ls -l of the 5,000 files", lsTime);
  std::printf("\n%-46s %7s %8s\n", "ratio", "value", "goal");
  std::printf("%-46s %7.2f %8s\n", "(b) / (a)", reused / converted, "<= 0.10");
  std::printf("%-46s %7.2f %8s\n", "(a) / --dump", converted / dumpTime, "<= 1.50");
  std::printf("%-46s %7.2f %8s\n", "(d) / ls -l", listed / lsTime, "<= 3.00");
  fs::remove_all(dir);
  return 0;
}
