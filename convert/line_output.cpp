// Finishing page lines: indentation, alignment, the codes that make every line
// self-contained, and the counters of the trailer (lines, widest line, packs).

#include <algorithm>

#include "convert/convert_util.h"
#include "convert/page_writer.h"
#include "convert/scanner.h"
#include "page/line_codes.h"
#include "page/page_file.h"

namespace {

constexpr std::string_view kLinkClosing =
    "\xAEh0\xAF\xAE"
    "c0\xAF";
constexpr std::string_view kColourClosing =
    "\xAE"
    "c0\xAF";

// The last colour and link codes of a line decide what the next line must reopen; a line
// without codes leaves the previous values in force.
void NoteCodes(ParserState& s, std::string_view line) {
  for (auto code = NextCode(line); code; code = NextCode(line, code->end)) {
    if (!code->Is('c') && !code->Is('h')) continue;
    const std::string_view text = line.substr(code->start, code->end - code->start);
    (code->Is('c') ? s.colourOpening : s.linkOpening)
        .assign(code->number == 0 ? std::string_view() : text);
  }
}

void CountLine(ConversionContext& cx, const ParserState& s, const std::string& output) {
  if (s.chunkKind < 2)
    CountPageLine(cx, output);
  else
    ++cx.convert.outputLineCount;
}

}  // namespace

int LayoutIndent(const ParserState& s) {
  return std::clamp(s.indent, 0, std::max(0, s.width - kMinTextWidth));
}

int LayoutQuoteIndent(const ParserState& s) {
  int room = std::max(0, s.width - kMinTextWidth - (s.indent < 0 ? 0 : LayoutIndent(s)));
  return std::clamp(s.quoteIndent, 0, room);
}

int ClampedAvailableWidth(const ParserState& s) {
  return s.width - LayoutQuoteIndent(s) - (s.indent < 0 ? 0 : LayoutIndent(s));
}

void GuardEndMarker(std::string& line) {
  if (line.compare(0, kEndMarkerLength, kEndMarker) == 0) line.insert(0, kColourClosing);
}

void OutputLine(ConversionContext& cx, ParserState& s, std::string& output) {
  // The width for alignment is taken before a list item's marker turns into indentation.
  const int available = s.alignment != 0 ? AvailableWidth(s) : 0;
  // A list item's first line carries its marker instead of the indentation.
  int indentation = s.indent > 0 ? LayoutIndent(s) : 0;
  if (s.indent < 0) s.indent = -s.indent;
  int pad = 0;
  if (s.alignment == 1 || s.alignment == 2) {
    const int room = available - s.lineLength - LayoutIndent(s);
    pad = std::max(0, s.alignment == 1 ? room / 2 : room);
  }
  int rightPad = 0;
  if (s.chunkKind == 2) rightPad = std::max(0, s.width - indentation - pad - s.lineLength);

  // Most lines are text alone: the empty pieces are not appended at all.
  const std::size_t lead = static_cast<std::size_t>(indentation + pad);
  if (lead == 0 && s.colourOpening.empty() && s.linkOpening.empty() &&
      std::string_view(s.line).starts_with(kEndMarker))
    output += kColourClosing;
  if (lead != 0) output.append(lead, ' ');
  if (!s.colourOpening.empty()) output += s.colourOpening;
  if (!s.linkOpening.empty()) output += s.linkOpening;
  if (s.lineCodes) NoteCodes(s, s.line);
  output += s.line;
  if (!s.linkOpening.empty()) output += kLinkClosing;
  if (!s.colourOpening.empty()) output += kColourClosing;
  if (rightPad != 0) output.append(static_cast<std::size_t>(rightPad), ' ');
  output.push_back('\r');
  output.push_back('\n');

  cx.page.pageMaxWidth =
      std::max(cx.page.pageMaxWidth, pad + s.lineLength + rightPad + indentation);
  CountLine(cx, s, output);
  s.lastLineLength = s.lineLength;
  s.lineLength = 0;
  s.line.clear();
  s.lineCodes = false;
}

void AddFinishedLine(ConversionContext& cx, const ParserState& s, std::string& output,
                     std::string_view line, int width) {
  std::string finished(line);
  GuardEndMarker(finished);
  output += finished;
  output += kCrLf;
  cx.page.pageMaxWidth = std::max(cx.page.pageMaxWidth, width);
  CountLine(cx, s, output);
}

void MoveLinksAndAnchors(ConversionContext& cx, std::string_view line, int lineNumber, int by,
                         bool anchorsToo) {
  LinkRecord& record = cx.convert.linkRecord;
  for (auto code = NextCode(line); code; code = NextCode(line, code->end)) {
    if (code->Is('h') && record.links.Line(code->number) == lineNumber)
      record.links.MoveLine(code->number, by);
  }
  if (!anchorsToo) return;
  // Anchors are recorded in page order, so those of this line are the last ones.
  for (int n = record.anchorCount(); n >= 1 && record.anchors.Line(n) == lineNumber; --n)
    record.anchors.MoveLine(n, by);
}

void BlankLine(ConversionContext& cx, ParserState& s, std::string& output) {
  std::string codes = std::move(s.line);
  const bool lineCodes = s.lineCodes;
  s.line.clear();
  s.lineCodes = false;
  s.lineLength = 0;
  if (s.chunkKind == 2) {
    s.lineLength = AvailableWidth(s);
    s.line.assign(static_cast<std::size_t>(s.lineLength), ' ');
  }
  if (!codes.empty()) MoveLinksAndAnchors(cx, codes, cx.convert.outputLineCount + 1, 1, true);
  OutputLine(cx, s, output);
  s.line = std::move(codes);
  s.lineCodes = lineCodes;
}
