// A FRAME becomes an entry of its own: a line that links to the frame's document and shows
// its title, then an empty line.

#include "convert/convert_util.h"
#include "convert/tags.h"
#include "core/browser.h"
#include "page/line_codes.h"

namespace {

constexpr std::string_view kNoFrameTitle = "Invalid File, Non-Existent File, or No Title";

std::string FrameTitle(Browser& b, const std::string& source) {
  if (source.empty() || !b.dos.FileExists(source)) return std::string(kNoFrameTitle);
  auto& files = b.dos.Files();
  int file = files.FreeFile();
  if (file == 0 || b.dos.Open(file, source, dos::OpenMode::BinaryRead) != dos::Error::None)
    return std::string(kNoFrameTitle);
  std::string title;
  ReadHead(b, file, title);
  files.Close(file);
  return title;
}

}  // namespace

void FrameTag(Scanner& sc) {
  Browser& b = sc.b;
  // The frame document's title becomes the page's title too.
  if (b.convert.aheadOfPage) b.convert.spoilt = true;
  std::string source = GetAttribute(sc.tagText, "SRC");
  std::string title = FrameTitle(b, source);

  // The entry lines come before the line being built: what was met on it moves along.
  const int entryLine = b.convert.outputLineCount + 1;
  MoveLinksAndAnchors(b, sc.s.line, entryLine, 2, true);
  const int link = b.convert.linkRecord.links.Add(entryLine, source);

  std::string entry = LinkCodeText(link);
  int width = AppendPageText(entry, source);
  entry += "\xAEh0\xAF - ";
  width += 3 + AppendPageText(entry, title);
  AddFinishedLine(b, sc.s, sc.output, entry, width);
  AddFinishedLine(b, sc.s, sc.output, "", 0);
  sc.runEnded = true;
}
