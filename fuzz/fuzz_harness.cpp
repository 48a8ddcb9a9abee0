/*
 * Takes the page made from one large chunk as the reference, checks it, then compares two more
 * conversions of the same source with it byte for byte. One Harness, built on the first call,
 * serves every input, so Convert closes and reopens the files each time. A failed check aborts,
 * which libFuzzer records as a crash.
 */
#include "fuzz/fuzz_harness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "convert/htmparse.h"
#include "core/browser.h"
#include "page/page_check.h"

namespace {

struct Harness {
  Harness() {
    char pattern[] = "/tmp/qv-fuzz-XXXXXX";
    dir = mkdtemp(pattern);
    BrowserEnvironment environment;
    // The directory becomes drive D, so D:\page.pg and dir + "/page.pg" name the same file.
    environment.drives = dos::DriveTable::FromVariable("D=" + dir);
    environment.hostWorkingDirectory = dir;
    browser = std::make_unique<Browser>(std::move(environment));
    browser->convert.showProgress = false;
    // One conversion after the other, but for the check with segments converted ahead.
    browser->convert.segmentThreads = 0;
    HistoryState& history = browser->history;
    history.historyCount = history.historyIndex = 1;
    history.historyFile.Redim(1);
    history.historyTitle.Redim(1);
  }
  ~Harness() { std::filesystem::remove_all(dir); }

  std::string Convert(bool html, std::size_t chunkSize) {
    Browser& b = *browser;
    b.convert.chunkSize = chunkSize;
    b.dos.Files().CloseAll();
    if (b.dos.Open(1, "D:\\page.pg", dos::OpenMode::Output) != dos::Error::None ||
        b.dos.Open(2, "D:\\source.htm", dos::OpenMode::BinaryRead) != dos::Error::None)
      std::abort();
    if (html)
      ConvertHtml(b, "D:\\source.htm");
    else
      ConvertText(b, "D:\\source.htm");
    b.dos.Files().CloseAll();
    std::ifstream in(dir + "/page.pg", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string dir;
  std::unique_ptr<Browser> browser;
};

}  // namespace

void FuzzConvert(const std::uint8_t* data, std::size_t size, bool html) {
  static Harness harness;
  {
    // The stream closes with this block, so the bytes are written out before Convert opens the
    // file.
    std::ofstream out(harness.dir + "/source.htm", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::string whole = harness.Convert(html, std::size_t{1} << 30);
  PageCheck check = CheckPageFile(whole);
  if (!check.Sound()) {
    std::fprintf(stderr, "unsound page file: %s\n", check.problems.front().c_str());
    std::abort();
  }
  // From 1 to 13, taken from the input so that the same input repeats the same split: a middle
  // byte of 30 gives 1 + 4 = 5.
  std::size_t chunk = size > 0 ? 1 + data[size / 2] % 13 : 1;
  if (harness.Convert(html, chunk) != whole) {
    std::fprintf(stderr, "the page differs in chunks of %zu\n", chunk);
    std::abort();
  }
  // Segments of a few characters converted ahead on two threads.
  ConvertState& c = harness.browser->convert;
  // From 8 to 127: a byte of 250 gives 8 + 10 = 18.
  c.segmentSize = size > 0 ? 8 + data[size / 3] % 120 : 8;
  c.segmentThreads = 2;
  const bool same = harness.Convert(html, kChunkSize) == whole;
  // The next input's reference must again be made without segment threads.
  c.segmentThreads = 0;
  if (!same) {
    std::fprintf(stderr, "the page differs in segments of %lld\n",
                 static_cast<long long>(c.segmentSize));
    std::abort();
  }
}
