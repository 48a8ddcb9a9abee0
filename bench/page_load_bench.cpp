// Loading and drawing a page file: the first screen of a 1,000,000-line page against a
// 100-line page, a redraw deep in the page against one at its top, and the memory a loaded
// page holds. Prints the times side by side and their ratios.

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_browser.h"
#include "core/browser.h"
#include "core/page_store.h"
#include "core/renderer.h"
#include "page/page_file.h"
#include "platform/forms/application.h"
#include "ui/main_window.h"

namespace {

// Writes a page of `lines` numbered lines through the page file writer.
void WritePage(Browser& b, const std::string& dosPath, int lines) {
  b.dos.Open(1, dosPath, dos::OpenMode::Output);
  auto& files = b.dos.Files();
  PageState& page = b.page;
  page = PageState();
  for (int i = 1; i <= lines; ++i) {
    if ((i - 1) % 100 == 0) {
      page.packOffset.Append(files.Position(1));
      page.packCount = page.packOffset.Count();
    }
    files.Print(1,
                "\xae"
                "c1\xaf"
                "Line " +
                    std::to_string(i) +
                    "\xae"
                    "c0\xaf of the benchmark page, with a few words to make it wide.");
  }
  page.pageLineCount = lines;
  page.pageMaxWidth = 78;
  page.pageTitle = "Benchmark page";
  LinkRecord noLinks;
  WriteTrailerLines(files, 1, page, noLinks);
}

double MedianMicroseconds(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    work();
    auto end = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path dir = argc > 1 ? argv[1] : "bench/out";
  std::filesystem::create_directories(dir);
  dir = std::filesystem::absolute(dir);

  BenchBrowser bench(dir);
  Browser& b = bench.b;

  const std::string small = "D:\\small.pg", large = "D:\\large.pg";
  WritePage(b, small, 100);
  WritePage(b, large, 1000000);

  auto showFirstScreen = [&](const std::string& path) {
    return MedianMicroseconds(15, [&] {
      bench.ShowPageFile(path);
      b.forms->Refresh();
    });
  };
  double smallLoad = showFirstScreen(small);
  double largeLoad = showFirstScreen(large);

  bench.ShowPageFile(large);
  auto redrawAt = [&](int line, int away) {
    return MedianMicroseconds(15, [&] {
      b.page.topLine = away;  // elsewhere first, so the pack must be fetched
      RenderPage(b, b.page.leftColumn, b.page.topLine);
      b.page.topLine = line;
      RenderPage(b, b.page.leftColumn, b.page.topLine);
      b.forms->Refresh();
    });
  };
  double redrawTop = redrawAt(1, 500000);
  double redrawDeep = redrawAt(900000, 500000);

  b.dos.Files().CloseAll();
  b.page = PageState();
  std::size_t before = mallinfo2().uordblks;
  bench.ShowPageFile(large);
  std::size_t after = mallinfo2().uordblks;
  auto fileSize = std::filesystem::file_size(dir / "large.pg");

  std::printf("%-44s %12s %12s %8s\n", "", "100 lines", "1e6 lines", "ratio");
  std::printf("%-44s %10.0f us %10.0f us %8.2f\n", "load trailer and draw the first screen",
              smallLoad, largeLoad, largeLoad / smallLoad);
  std::printf("%-44s %12s %12s %8s\n", "", "line 1", "line 900000", "ratio");
  std::printf("%-44s %10.0f us %10.0f us %8.2f\n", "redraw after a jump (two pack loads)",
              redrawTop, redrawDeep, redrawDeep / redrawTop);
  std::printf("memory held by the loaded 1e6-line page: %zu KB (page file %llu KB)\n",
              (after - before) / 1024, static_cast<unsigned long long>(fileSize / 1024));
  std::filesystem::remove(dir / "small.pg");
  std::filesystem::remove(dir / "large.pg");
  return 0;
}
