// The progress window, alone and while a document is converted.

#include <gtest/gtest.h>

#include "convert/htmparse.h"
#include "convert/progress.h"
#include "platform/forms/application.h"
#include "tests/support/convert_support.h"

namespace {

// Checks the captions and the scroll bar of the progress window, first driven by hand and then by
// a real conversion. ShowProgress puts the window in b.convert.frmProgress, updates change its
// labels in place, and HideProgress empties that pointer, so the `window` reference must not be
// used after it.
TEST(ProgressWindow, LayoutLabelsAndHiding) {
  TestBrowser t;
  Browser& b = *t;
  ShowProgress(b, "D:\\DOC.HTM");
  ASSERT_TRUE(b.convert.frmProgress);
  ProgressWindow& window = *b.convert.frmProgress;
  EXPECT_EQ(window.caption, "D:\\DOC.HTM");
  EXPECT_EQ(window.left, 11);
  EXPECT_EQ(window.top, 6);
  EXPECT_EQ(window.width, 62);
  EXPECT_EQ(window.height, 10);
  EXPECT_FALSE(window.hscTable.visible);
  EXPECT_FALSE(window.lblTable.visible);
  UpdateProgress(b, 2048, 8192, 1000);
  // The bar counts in thousandths of the source: 2048 * 1000 / 8192 = 250.
  EXPECT_EQ(window.hscParse.Value(), 250);
  EXPECT_EQ(window.lblParse.caption, " 2048 Bytes of  8192");
  EXPECT_EQ(window.lblRead.caption, "Output bytes:  1000");
  EXPECT_NE(t.Row(7).find("Parsing HTML File"), std::string::npos) << t.Row(7);
  HideProgress(b);
  EXPECT_FALSE(b.convert.frmProgress);
  EXPECT_EQ(t.Row(7).find("Parsing HTML File"), std::string::npos);
}

TEST(ProgressWindow, TracksAConversionAndTakesTheTitle) {
  TestBrowser t;
  Browser& b = *t;
  std::string source = "<HTML><HEAD><TITLE>Shown</TITLE></HEAD><BODY>" + std::string(9000, 'w');
  t.dir.Write("doc.htm", source);
  b.dos.Files().CloseAll();
  ASSERT_TRUE(ConvertSourceFile(b, t.Dos("doc.htm"), t.Dos("page.pg")));
  // The conversion leaves the window up when it ends, with the bar at 1000; the caller has to take
  // it down.
  ASSERT_TRUE(b.convert.frmProgress);
  ProgressWindow& window = *b.convert.frmProgress;
  EXPECT_EQ(window.caption, "Shown");
  EXPECT_EQ(window.hscParse.Value(), 1000);
  const std::string length = std::to_string(source.size());
  EXPECT_EQ(window.lblParse.caption, " " + length + " Bytes of  " + length);
  HideProgress(b);
}

}  // namespace
