// The HTML driver: the head and title first, then the body chunk by chunk through the line
// builder, tables handed to the table layout (a long body with segments converted ahead),
// and the trailer at the end.

#include "convert/body_conversion.h"
#include "convert/htmparse.h"
#include "convert/page_conversion.h"
#include "convert/page_writer.h"
#include "convert/segments_ahead.h"
#include "page/page_file.h"

void StartPageTables(ConversionContext& cx, int maxWidth) {
  ConvertState& c = cx.convert;
  StartPacks(cx.page);
  c.linkRecord.Clear(cx.files);
  cx.page.pageMaxWidth = maxWidth;
  c.outputLineCount = 0;
  c.output.clear();
  c.pageBytes = 0;
}

void ConvertHtml(Browser& b, const std::string& sourcePath) {
  PageConversion page(b);
  ConversionContext& cx = page.Context();
  ConvertState& c = cx.convert;
  StartPageTables(cx, kPageWidth - 1);
  cx.effects.ShowProgress(sourcePath);
  c.source.Start(cx.files, 2);

  std::string title;
  BodyConversion body(cx, ReadHead(cx, 2, title));
  ConvertWithSegmentsAhead(cx, body);
  body.Finish();
  c.output += "\r\n";
  WritePageLines(cx, c.output);
  cx.page.pageLineCount = c.outputLineCount + 1;
  cx.files.Close(2);
  WriteTrailer(cx);
}
