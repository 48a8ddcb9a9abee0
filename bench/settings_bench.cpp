// The settings commands on large pages, each beside the plain tool that does the nearest
// thing to its page file: the table of contents of a page of 5,000 links beside `grep -o`
// of the link codes, and printing a 1,000,000-line page to a file beside `cp` of the page
// file. Runs alternate between the two; the medians and their ratio are printed.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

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
#include "page/line_codes.h"
#include "page/page_file.h"
#include "settings/qvxtra.h"
#include "ui/main_window.h"

// Builds two synthetic page files in the output directory, then times a call into the browser code
// against a child process working on the same file. The browser reaches that directory as drive
// D:, so each file goes by a host path for the tools and a D: path for the browser. Each round
// adds one sample to both lists, whose medians become a row of the results. A page has to be
// written before it is shown, and shown before its command is timed.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Writes a page file of the given lines and links (line, target) as the converter lays it out.
void WritePage(const fs::path& path, const std::vector<std::string>& lines,
               const std::vector<std::pair<int, std::string>>& links) {
  // Binary mode keeps the bytes written equal to the bytes counted in position, which the pack
  // offsets depend on.
  std::ofstream out(path, std::ios::binary);
  std::vector<long long> packs;
  // Offsets count from 1, not 0. With 100 lines of 10 characters, each takes 12 bytes with its CR
  // LF, so the second pack starts at 1 + 1200 = 1201.
  long long position = 1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Every hundredth line opens a pack, starting with the first: 5,001 lines give 51 packs, and
    // no lines give none.
    if (i % 100 == 0) packs.push_back(position);
    out << lines[i] << "\r\n";
    position += static_cast<long long>(lines[i].size()) + 2;
  }
  out << "\r\n" << kEndMarker << "\r\nTitle: Benchmark page\r\n";
  out << "MaxLines: " << FramedNumber(static_cast<long long>(lines.size())) << "\r\n";
  out << "MaxWidth: " << FramedNumber(78) << "\r\n";
  out << "Pack Counters: " << FramedNumber(static_cast<long long>(packs.size())) << "\r\n";
  for (std::size_t k = 0; k < packs.size(); ++k) out << k + 1 << "," << packs[k] << "\r\n";
  out << "HRef Info: " << FramedNumber(static_cast<long long>(links.size())) << "\r\n";
  for (std::size_t n = 0; n < links.size(); ++n)
    out << n + 1 << "," << links[n].first << "," << links[n].second << "\r\n";
  out << "Target Info: " << FramedNumber(0) << "\r\n";
}

// Puts link n on line n, so link and line numbers agree. Targets cycle through 40 chapter names
// while the part stays unique: link 41 goes to CHAPTER1.HTM#PART41.
void WriteLinksPage(const fs::path& path, int count) {
  std::vector<std::string> lines;
  std::vector<std::pair<int, std::string>> links;
  for (int n = 1; n <= count; ++n) {
    lines.push_back("  \xF9 " + LinkCodeText(n) + "Section " + std::to_string(n) +
                    " of the handbook" + LinkCodeText(0) + " - what it covers, in a few words");
    links.push_back({n, "CHAPTER" + std::to_string(n % 40) + ".HTM#PART" + std::to_string(n)});
  }
  lines.push_back("");
  WritePage(path, lines, links);
}

void WriteLongPage(const fs::path& path, int count) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n)
    lines.push_back(ColourCodeText(1) + "Line " + std::to_string(n) + ColourCodeText(0) +
                    " of the benchmark page, with a few words to make it wide.");
  WritePage(path, lines, {});
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// Takes its own copy to sort, so the caller's samples keep their order. The list must not be
// empty; with an even count the upper middle value is taken, the third smallest of four.
double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Runs a command to its end with its output in a file (grep writing to /dev/null would stop
// at the first match).
void RunTool(std::vector<std::string> words, const fs::path& output) {
  // These pointers refer to the strings in words, which must stay unchanged until the spawn call
  // has returned.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The C locale makes grep match single bytes, as its pattern holds bytes that are not valid
  // UTF-8. The setting goes ahead of the inherited variables so that a search from the front meets
  // it first.
  std::string locale = "LC_ALL=C";
  std::vector<char*> env = {locale.data()};
  for (char** variable = environ; *variable; ++variable) env.push_back(*variable);
  env.push_back(nullptr);
  pid_t child;
  if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), env.data()) == 0) {
    int status;
    // Waiting here makes the caller's timing cover the tool's whole run, not just its start.
    waitpid(child, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
}

struct Comparison {
  const char* what;
  const char* tool;
  double ours;
  double theirs;
};

}  // namespace

int main(int argc, char** argv) {
  fs::path dir = argc > 1 ? argv[1] : "bench/out";
  fs::create_directories(dir);
  dir = fs::absolute(dir);
  // Text that is not a number reads as 0 and is raised to 1, so the medians always have a sample.
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

  BenchBrowser bench(dir);
  Browser& b = bench.b;

  const fs::path linksPage = dir / "links.pg", longPage = dir / "long.pg";
  const fs::path toolOutput = dir / "tool.out", printout = dir / "printout.doc";
  WriteLinksPage(linksPage, 5000);
  WriteLongPage(longPage, 1000000);

  std::vector<Comparison> results;
  PushHistory(b);
  b.history.historyFile[1] = "D:\\HANDBOOK.HTM";
  bench.ShowPageFile("D:\\links.pg");
  std::vector<double> ours, theirs;
  for (int round = 0; round < rounds; ++round) {
    ours.push_back(Milliseconds([&] { BuildTableOfContents(b); }));
    theirs.push_back(Milliseconds([&] {
      RunTool({"grep", "-o", "-a", "\xAEh[0-9]*\xAF", linksPage.string()}, toolOutput);
    }));
  }
  results.push_back({"contents of a page of 5,000 links", "grep -o", Median(ours), Median(theirs)});

  bench.ShowPageFile("D:\\long.pg");
  ours.clear();
  theirs.clear();
  for (int round = 0; round < rounds; ++round) {
    // Done outside the timed call, so each print starts without an earlier printout and the
    // removal is not counted.
    fs::remove(printout);
    bench.terminal.Char(13);  // takes the name proposed
    ours.push_back(Milliseconds([&] { PrintPage(b, kPrintToFile, "D:\\printout.doc"); }));
    fs::remove(toolOutput);
    theirs.push_back(Milliseconds([&] {
      RunTool({"cp", longPage.string(), (dir / "copy.pg").string()}, toolOutput);
    }));
  }
  results.push_back({"print a 1,000,000-line page to a file", "cp", Median(ours), Median(theirs)});

  std::printf("%-40s %12s %10s %12s %8s\n", "", "quorvane", "tool", "tool time", "ratio");
  for (const Comparison& c : results)
    std::printf("%-40s %9.1f ms %10s %9.1f ms %8.2f\n", c.what, c.ours, c.tool, c.theirs,
                c.ours / c.theirs);
  std::printf("(medians of %d runs; page files %llu KB and %llu KB)\n", rounds,
              static_cast<unsigned long long>(fs::file_size(linksPage) / 1024),
              static_cast<unsigned long long>(fs::file_size(longPage) / 1024));
  // Comes after the sizes are printed, since they are read from these files. Removing a file that
  // does not exist is not an error here.
  for (const fs::path& file : {linksPage, longPage, toolOutput, printout, dir / "copy.pg"})
    fs::remove(file);
  return 0;
}
