#pragma once
// A browser for the benchmark programs: drive D: is the benchmark's output directory (and
// the current one), the forms engine runs on a headless terminal, and the main window is
// shown.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/browser.h"
#include "core/page_store.h"
#include "core/renderer.h"
#include "page/page_file.h"
#include "platform/forms/application.h"
#include "platform/host.h"
#include "platform/terminal/headless_terminal.h"
#include "ui/main_window.h"

struct BenchBrowser {
  explicit BenchBrowser(const std::filesystem::path& dir) : b(Environment(dir)) {
    b.forms = std::make_unique<forms::Application>(terminal);
    CreateMainWindow(b);
    b.frmDUZMain->Show();
  }

  // Shows a page file from its first line, as navigation shows one it found current.
  void ShowPageFile(const std::string& dosPageFile) {
    PageState& page = b.page;
    page.navMode = -99;
    page.pageFile = dosPageFile;
    if (LoadPageFile(b)) {
      page.topLine = 1;
      page.leftColumn = 1;
      RenderPage(b, page.leftColumn, page.topLine);
    }
    page.navMode = 0;
  }

  static BrowserEnvironment Environment(const std::filesystem::path& dir) {
    BrowserEnvironment environment;
    environment.drives = dos::DriveTable::FromVariable("D=" + dir.string());
    environment.hostWorkingDirectory = dir.string();
    // As fast as the program itself on this machine: the host's processors.
    environment.processorCount = host::ProcessorCount();
    return environment;
  }

  forms::HeadlessTerminal terminal;  // outlives the browser's forms engine
  Browser b;
};

// Writes a page of `lines` numbered lines through the page file writer.
inline void WriteNumberedPage(Browser& b, const std::string& dosPath, int lines) {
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

// The median of `runs` runs of `work`, in microseconds.
inline double MedianMicroseconds(int runs, const std::function<void()>& work) {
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

// A benchmark's own directory below the output directory, made afresh with TEMP in it.
inline std::filesystem::path FreshBenchDirectory(const char* out, const std::string& name) {
  const std::filesystem::path dir = std::filesystem::absolute(std::filesystem::path(out) / name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "TEMP");
  return dir;
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
