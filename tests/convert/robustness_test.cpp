// Inputs made to hurt: huge lines, tags and comments, deep nesting, and the kept regression
// inputs. Each must give a sound page file, the same in 4096-byte chunks as whole.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/convert_support.h"

namespace {

// Builds oversized or unbalanced documents in memory, reads the kept ones from the fixtures
// directory, and passes them all through ExpectSoundAndChunkFree. Each test uses one TestBrowser
// for all of its inputs, so a conversion also has to cope with whatever the ones before it left in
// the browser.
std::string Repeat(const std::string& piece, int times) {
  std::string text;
  text.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Converts the source twice under the same name, whole and in 4096-byte chunks, and compares the
// bytes. problems.front() is evaluated only when the check fails, so an empty problem list does no
// harm.
void ExpectSoundAndChunkFree(TestBrowser& t, const std::string& what, const std::string& source,
                             const std::string& name = "doc.htm") {
  Converted whole = ConvertDocument(t, source, kWhole, name);
  EXPECT_TRUE(whole.ok) << what;
  EXPECT_TRUE(whole.check.Sound()) << what << ": " << whole.check.problems.front();
  EXPECT_EQ(ConvertDocument(t, source, 4096, name).bytes, whole.bytes) << what;
}

TEST(Robustness, PathologicalInputs) {
  const std::string html = "<HTML><BODY>";
  struct Case {
    const char* what;
    std::string source;
  };
  // None of these sources closes BODY or HTML, so each conversion also has to finish at the bare
  // end of the input.
  const Case cases[] = {
      {"a 10 MB line without blanks", html + std::string(10 << 20, 'x')},
      {"a comment that never ends", html + "before <!--" + Repeat("<B>text ", 200000)},
      {"a COMMENT block that never ends", html + "before <COMMENT>" + Repeat("a -- > ", 200000)},
      {"100,000 nested lists", html + Repeat("<UL><LI>item ", 100000)},
      {"100,000 unclosed B tags", html + Repeat("<B>bold ", 100000)},
      {"100,000 nested quotations", html + Repeat("<BLOCKQUOTE>words ", 100000)},
      {"100,000 definitions", html + Repeat("<DD>meaning ", 100000)},
      {"a tag of 1 MB", html + "<A HREF=\"" + std::string(1 << 20, 'h') + "\">x</A> after"},
      {"a < that never closes", html + "a <" + std::string(3 << 20, 'y')},
      {"100,000 links", html + Repeat("<A HREF=x.htm>l</A> ", 100000)},
  };
  TestBrowser t;
  for (const Case& c : cases) ExpectSoundAndChunkFree(t, c.what, c.source);
}

TEST(Robustness, KeptRegressionInputs) {
  TestBrowser t;
  // Subdirectories are skipped, not searched. A file added to the directory is tested without a
  // change here.
  for (const auto& entry : std::filesystem::directory_iterator(QV_FIXTURES "/convert")) {
    if (!entry.is_regular_file()) continue;
    std::string source = testing_support::ReadFileBytes(entry.path());
    // As HTML and as plain text, whatever the file's first bytes look like.
    ExpectSoundAndChunkFree(t, entry.path().filename(), "<HTML>" + source);
    ExpectSoundAndChunkFree(t, entry.path().filename(), "text " + source, "doc.txt");
  }
}

}  // namespace
