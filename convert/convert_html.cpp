// The HTML driver: the head and title first, then the body chunk by chunk through the line
// builder, tables handed to the table layout (a long body with segments converted ahead),
// and the trailer at the end.

#include "convert/body_conversion.h"
#include "convert/htmparse.h"
#include "convert/page_writer.h"
#include "convert/progress.h"
#include "convert/segments_ahead.h"
#include "core/browser.h"
#include "page/page_file.h"

void StartPageTables(Browser& b, int maxWidth) {
  StartPacks(b.page);
  b.convert.linkRecord.Clear(b.dos.Files());
  b.page.pageMaxWidth = maxWidth;
  b.convert.outputLineCount = 0;
  b.convert.output.clear();
  b.convert.pageBytes = 0;
}

void ConvertHtml(Browser& b, const std::string& sourcePath) {
  ConvertState& c = b.convert;
  StartPageTables(b, kPageWidth - 1);
  ShowProgress(b, sourcePath);
  c.source.Start(b, 2);

  std::string title;
  BodyConversion body(b, ReadHead(b, 2, title));
  ConvertWithSegmentsAhead(b, sourcePath, body);
  body.Finish();
  c.output += "\r\n";
  WritePageLines(b, c.output);
  b.page.pageLineCount = c.outputLineCount + 1;
  b.dos.Files().Close(2);
  WriteTrailer(b);
}
