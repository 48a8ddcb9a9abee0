// A FRAME becomes an entry of its own: a line that links to the frame's document and shows
// its title, then an empty line.

#include "convert/convert_util.h"
#include "convert/tags.h"
#include "page/line_codes.h"
#include "platform/dos/dos_system.h"
#include "platform/dos/find.h"

namespace {

constexpr std::string_view kNoFrameTitle = "Invalid File, Non-Existent File, or No Title";

}  // namespace

std::string ReadFrameTitle(ConversionContext& cx, const dos::DosSystem& dos,
                           const std::string& source) {
  // Only a plain file has a title to read: a pipe or a device is never read for one, as that
  // would take what another reader of it waits for.
  if (source.empty() || !dos.FileExists(source) || (dos.GetAttributes(source) & dos::kSystem) != 0)
    return std::string(kNoFrameTitle);
  const std::optional<std::string> hostPath = dos.HostPath(source);
  const int file = cx.files.FreeFile();
  if (!hostPath || file == 0 ||
      cx.files.Open(file, *hostPath, dos::OpenMode::BinaryRead) != dos::Error::None)
    return std::string(kNoFrameTitle);
  std::string title;
  ReadHead(cx, file, title);
  cx.files.Close(file);
  return title;
}

void FrameTag(Scanner& sc) {
  ConversionContext& cx = sc.cx;
  std::string source = GetAttribute(sc.tagText, "SRC");
  // The frame document's title becomes the page's title too.
  std::string title = cx.effects.FrameTitle(source);

  // The entry lines come before the line being built: what was met on it moves along.
  const int entryLine = cx.convert.outputLineCount + 1;
  MoveLinksAndAnchors(cx, sc.s.line, entryLine, 2, true);
  const int link = cx.convert.linkRecord.links.Add(entryLine, source);

  std::string entry = LinkCodeText(link);
  int width = AppendPageText(entry, source);
  entry += "\xAEh0\xAF - ";
  width += 3 + AppendPageText(entry, title);
  AddFinishedLine(cx, sc.s, sc.output, entry, width);
  AddFinishedLine(cx, sc.s, sc.output, "", 0);
  sc.runEnded = true;
}
