// The page checker: a sound page has no problems, and each way a line can break the format
// is named.

#include "page/page_check.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/page_fixture.h"

namespace {

// Turns braces into the two bytes that start and end a code, so the lines below stay readable. A
// line tested this way cannot hold a real brace.
std::string Codes(std::string text) {
  for (char& c : text) {
    if (c == '{') c = '\xAE';
    if (c == '}') c = '\xAF';
  }
  return text;
}

PageCheck CheckLine(const std::string& line) {
  PageFixture page;
  page.lines = {"first", Codes(line)};
  page.links = {{2, "A.HTM"}};
  return CheckPageFile(page.Bytes());
}

TEST(CheckPageFile, ASoundPageHasNoProblems) {
  PageFixture page = PageFixture::Numbered(150);
  page.lines[119] = Codes("{c7}{h1}bold link{h0}{c0}{c0}");
  page.links = {{120, "A.HTM"}};
  page.anchors = {{3, "TOP"}};
  const PageCheck check = CheckPageFile(page.Bytes());
  // The message is evaluated only when the expectation fails, so front() is not called on the
  // empty list of a sound page.
  EXPECT_TRUE(check.Sound()) << check.problems.front();
  EXPECT_EQ(check.maxLines, 150);
  EXPECT_EQ(check.hrefCount, 1);
  EXPECT_EQ(check.pageLines[119], Codes("{c7}{h1}bold link{h0}{c0}{c0}"));
}

TEST(CheckPageFile, EveryBrokenCodeIsNamed) {
  struct Case {
    const char* line;
    const char* problem;
  } cases[] = {
      {"{h1}x{h0}", ""},
      {"{c}x", "line 2: a malformed code"},
      {"{c07}x{c0}", "line 2: a malformed code"},
      {"{x1}x", "line 2: a malformed code"},
      {"{c-1}x{c0}", "line 2: a malformed code"},
      {"{h1}x{h0", "line 2: a malformed code"},
      {"x}", "line 2: a code end outside a code"},
      {"{c9}x{c0}", "line 2: colour code out of range"},
      {"{h1}{h99999999999}x{h0}", "line 2: link code without a table entry"},
      {"{h1}x", "line 2: the line is not self-contained"},
  };
  for (const Case& c : cases) {
    const PageCheck check = CheckLine(c.line);
    // An empty string stands for "no problems"; otherwise just the first problem is compared.
    EXPECT_EQ(check.problems.empty() ? "" : check.problems.front(), c.problem) << c.line;
  }
}

}  // namespace
