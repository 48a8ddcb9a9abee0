// WriteTrailer in the page's context: the title and tables come from the page state, the
// links from the conversion's link record.

#include "convert/page_writer.h"

#include <gtest/gtest.h>

#include "convert/page_conversion.h"
#include "core/page_title.h"
#include "page/page_file.h"
#include "tests/support/convert_support.h"
#include "ui/main_window.h"

namespace {

// Fills in the page state and the link record by hand, opens file 1 for output and has
// WriteTrailer write the trailer there through the context of a PageConversion. The counts set
// first must come back in the MaxLines and MaxWidth lines.
TEST(WriteTrailer, TakesTheTitleAndTablesFromThePageState) {
  TestBrowser t;
  PageState& page = t->page;
  page.pageLineCount = 57;
  page.pageMaxWidth = 78;
  StartPacks(page);
  t->convert.linkRecord.links.Add(41, "CHAPTER2.HTM#PART3,4");
  SetPageTitle(*t, "A Title");
  EXPECT_EQ(t->frmDUZMain->caption, "A Title");
  ASSERT_EQ(t->dos.Open(1, t.Dos("out.pg"), dos::OpenMode::Output), dos::Error::None);
  PageConversion conversion(*t);
  WriteTrailer(conversion.Context());
  EXPECT_EQ(t->convert.pageFileError, dos::Error::None);
  // The bytes can be read back below because WriteTrailer has closed file 1 itself; the test never
  // closes it.
  EXPECT_FALSE(t->dos.Files().IsOpen(1));
  const std::string bytes = testing_support::ReadFileBytes(t.dir.Path() / "out.pg");
  EXPECT_NE(bytes.find("\r\nTitle: A Title\r\nMaxLines:  57 \r\nMaxWidth:  78 \r\n"),
            std::string::npos)
      << bytes;
  EXPECT_NE(bytes.find("\r\nHRef Info:  1 \r\n1,41,CHAPTER2.HTM#PART3,4\r\n"), std::string::npos)
      << bytes;
}

}  // namespace
