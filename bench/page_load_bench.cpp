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

int main(int argc, char** argv) {
  std::filesystem::path dir = argc > 1 ? argv[1] : "bench/out";
  std::filesystem::create_directories(dir);
  dir = std::filesystem::absolute(dir);

  BenchBrowser bench(dir);
  Browser& b = bench.b;

  const std::string small = "D:\\small.pg", large = "D:\\large.pg";
  WriteNumberedPage(b, small, 100);
  WriteNumberedPage(b, large, 1000000);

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
