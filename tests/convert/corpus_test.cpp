// Real malformed HTML: every input of the html5lib corpus converts, as HTML and as plain
// text, into a sound page file, and the same one whatever the chunk size and with segments
// converted ahead.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/convert_support.h"

namespace {

const std::filesystem::path kCorpus = QV_SOURCE_DIR "/../shared/corpus/html5lib";

TEST(Html5libCorpus, EveryInputGivesASoundPageFile) {
  if (!std::filesystem::is_directory(kCorpus))
    GTEST_SKIP() << "no corpus at " << kCorpus << " (it is not part of a fresh clone)";
  TestBrowser t;
  std::ostringstream messages;  // nested tables are reported; the reports are not checked here
  t->convert.messageSink = &messages;
  t->history.historyCount = t->history.historyIndex = 1;
  t->history.historyFile.Redim(1);
  t->history.historyTitle.Redim(1);
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kCorpus)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".htm") continue;
    ++files;
    std::filesystem::copy_file(entry.path(), t.dir.Path() / "source.htm",
                               std::filesystem::copy_options::overwrite_existing);
    for (bool html : {true, false}) {
      std::string whole = ConvertWithDriver(t, "source.htm", html, kWhole);
      PageCheck check = CheckPageFile(whole);
      EXPECT_TRUE(check.Sound()) << entry.path() << (html ? " as HTML: " : " as text: ")
                                 << check.problems.front();
      EXPECT_EQ(ConvertWithDriver(t, "source.htm", html, 3), whole)
          << entry.path() << " in chunks of 3";
    }
    // Segments of a few characters converted ahead, the cuts wherever lines start.
    t->convert.segmentSize = 61;
    t->convert.segmentThreads = 2;
    const std::string ahead = ConvertWithDriver(t, "source.htm", true, kWhole);
    t->convert.segmentThreads = 0;
    EXPECT_EQ(ConvertWithDriver(t, "source.htm", true, kWhole), ahead)
        << entry.path() << " in segments of 61";
  }
  EXPECT_GT(files, 8000);
}

}  // namespace
