// The trailers of pages left lately: kept by the identity of their page file, taken back
// only for that very version, never more than a few.

#include "core/kept_trailers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/history.h"
#include "tests/support/navigation_fixture.h"

namespace {

PageTables Tables(std::uint64_t inode, int lines, const std::string& title = "page") {
  PageTables t;
  t.pageTitle = title;
  t.source = dos::FileIdentity{1, inode, 100, 5};
  t.pageLineCount = lines;
  return t;
}

TEST(KeptTrailers, OnlyTheSameVersionOfAPageFileGetsItsTablesBack) {
  KeptTrailers kept;
  kept.Keep(Tables(7, 10, "A"));
  kept.Keep(PageTables());  // built, not read: not kept
  dos::FileIdentity other = Tables(7, 0).source;
  other.modifiedNs = 6;  // written again
  EXPECT_FALSE(kept.Take(other));
  EXPECT_FALSE(kept.Take(dos::FileIdentity()));
  auto a = kept.Take(Tables(7, 0).source);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->pageTitle, "A");
  EXPECT_EQ(a->pageLineCount, 10);
  EXPECT_FALSE(kept.Take(Tables(7, 0).source)) << "taken once";
}

TEST(KeptTrailers, TheLatestFewAreKept) {
  KeptTrailers kept;
  for (std::uint64_t inode = 1; inode <= KeptTrailers::kCapacity + 1; ++inode)
    kept.Keep(Tables(inode, static_cast<int>(inode)));
  kept.Keep(Tables(3, 33));  // the same file kept again: one entry, the latest
  EXPECT_FALSE(kept.Take(Tables(1, 0).source));
  EXPECT_EQ(kept.Take(Tables(3, 0).source)->pageLineCount, 33);
  EXPECT_FALSE(kept.Take(Tables(3, 0).source));
  for (std::uint64_t inode : {2, 4, 5}) EXPECT_TRUE(kept.Take(Tables(inode, 0).source)) << inode;
}

TEST(KeptTrailers, BackToAPageRebuiltMeanwhileReadsItsNewTrailer) {
  Navigator n;
  n.t.dir.Write("a.htm", Navigator::Html("Page A", {"<A HREF=\"b.htm\">B</A>"}));
  n.Page("b.htm", "Page B");
  n.Go("D:\\a.htm");
  n.Go("D:\\b.htm");
  // A's page file is rebuilt from a new version of its source: another file by rename.
  n.t.dir.Write("a.htm", Navigator::Html("Page A again", {"no links now"}));
  std::filesystem::last_write_time(
      n.t.dir.Path() / "a.htm",
      std::filesystem::last_write_time(n.t.dir.Path() / "TEMP" / "qv$ABC.1") +
          std::chrono::seconds(1));
  GoBack(*n.t);
  EXPECT_EQ(n.t->page.pageTitle, "Page A again");
  EXPECT_EQ(n.t->page.hrefCount, 0);
  const dos::FileIdentity a = n.t->page.source;
  ASSERT_TRUE(a.Known());
  GoAhead(*n.t);
  EXPECT_EQ(n.t->page.pageTitle, "Page B");
  EXPECT_TRUE(n.t->page.source.Known());
  // The page left is kept for the way back.
  EXPECT_TRUE(n.t->keptTrailers.Take(a));
}

}  // namespace
