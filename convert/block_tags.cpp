// Tags that end lines: line breaks, rules, centring, definition lists and lists, headings,
// quotations, preformatted text, paragraphs and the closing tags of blocks.

#include <algorithm>

#include "convert/convert_util.h"
#include "convert/tags.h"

namespace {

constexpr int kListIndent = 4;

// DL, its end tag and DT work the indent out from the level and the base, not from the current
// indent, so they also undo a DD left open. With a base of 4, the second level stands at (2 - 1) *
// 4 + 4 = 8 and its DD at 12.
void DefinitionListTag(ParserState& s, std::string_view name) {
  if (name == "<DL>") {
    if (s.defListLevel == 0) s.defListBase = s.indent;
    ++s.defListLevel;
    s.indent = (s.defListLevel - 1) * kListIndent + s.defListBase;
  } else if (name == "</DL>") {
    s.defListLevel = std::max(s.defListLevel - 1, 0);
    s.indent =
        s.defListLevel == 0 ? s.defListBase : (s.defListLevel - 1) * kListIndent + s.defListBase;
  } else if (name == "<DT>") {
    // A DT outside any definition list stays at the left margin.
    s.indent = std::max(0, (s.defListLevel - 1) * kListIndent + s.defListBase);
  } else if (name == "<DD>") {
    s.indent += kListIndent;
    // Marks these columns as owed back: outside a list no end tag of the list will remove them, so
    // UndoLooseDefinition does.
    if (s.defListLevel == 0) s.looseDefinition = -1;
  } else if (name == "</DD>") {
    s.indent = std::max(s.indent - kListIndent, 0);
  }
}

void RuleTag(Scanner& sc) {
  ParserState& s = sc.s;
  std::string widthText = GetAttribute(sc.tagText, "WIDTH");
  const int previousAlignment = s.alignment;
  // A share is taken of the room the line has: in a list, a quotation or a cell's indented
  // block, a share of the whole width would run past the margin.
  const int room = AvailableWidth(s);
  int length;
  if (!widthText.empty() && widthText.back() == '%') {
    // ReadDecimal stops at the percent sign. With 75 columns of room, 50% gives 37.5, rounded to
    // 38, so 37 characters are drawn.
    length = RoundHalfEven(room * ReadDecimal(widthText) / 100) - 1;
    s.alignment = 1;
  } else {
    length = room - 1;
  }
  // A rule never reaches past the margin, and a share below nothing draws none.
  length = std::clamp(length, 0, std::max(0, room - 1));
  // BlockTag has put out any line with visible text, so only codes can be waiting here. They are
  // held back while the rule is written and then begin the line after it; their links and anchors
  // are moved first, while the line counter still stands before the rule.
  std::string codes = std::move(s.line);
  const bool lineCodes = s.lineCodes;
  if (!codes.empty()) MoveLinksAndAnchors(sc.cx, codes, sc.cx.convert.outputLineCount + 1, 1, true);
  s.line.clear();
  s.lineCodes = false;
  for (int i = 0; i < length; ++i) s.line += '\xC4';
  s.lineLength = length;
  OutputLine(sc.cx, s, sc.output);
  s.line = std::move(codes);
  s.lineCodes = lineCodes;
  s.alignment = previousAlignment;
}

void ListItemTag(ParserState& s) {
  if (s.listLevel <= 0) {
    s.listLevel = 0;
    s.indent = 0;
    s.line += "\xF9 ";
    s.lineLength += 2;
    return;
  }
  int type = 0;
  int value = 0;
  NextListLabel(s.listLevel, s, type, value);
  std::string label;
  switch (type) {
    case 1:
      label = "\xF9";
      break;
    case 2:
      label = "\x10";
      break;
    case 3:
      label = "\xFA";
      break;
    case 4:
      label = ">";
      break;
    // For these two types the value is itself a character code; the default case writes it as a
    // decimal number.
    case -2:
    case -4:
      label = std::string(1, static_cast<char>(value));
      break;
    default:
      label = std::to_string(value);
  }
  // The label ends one column before the text; a marker too narrow for its label (after
  // unbalanced closing tags) is widened to hold it.
  int width = std::max(LayoutIndent(s), static_cast<int>(label.size()) + 2);
  // In a width of 4, counted from 0, the label "7" goes to column 2 and "10" to columns 1 and 2;
  // "100" widens the marker to 5.
  std::string marker(static_cast<std::size_t>(width), ' ');
  marker.replace(static_cast<std::size_t>(width) - 1 - label.size(), label.size(), label);
  s.line += marker;
  s.lineLength += width;
  s.indent = -width;
}

void ListTag(ParserState& s, const Scanner& sc) {
  const std::string_view name = sc.tagName;
  if (name == "<UL>" || name == "<OL>") {
    // At a width of 20 a fourth level still opens (3 * 4 + 4 = 16) but a fifth does not (20), as
    // far as kMaxListLevel allows. A refused start tag changes nothing.
    if (s.listLevel < kMaxListLevel && s.listLevel * kListIndent + kListIndent < s.width) {
      ++s.listLevel;
      StartListLevel(sc.tagText.starts_with("<UL") ? 1 : -1, s.listLevel, s);
      s.indent += kListIndent;
    }
  } else {
    // Either end tag closes the innermost level, whichever kind opened it; surplus ones stop at 0.
    if (s.listLevel > 0) --s.listLevel;
    s.indent = std::max(s.indent - kListIndent, 0);
  }
}

}  // namespace

void PushColour(Scanner& sc, int colour) {
  sc.s.colour = colour;
  AppendCode(sc.s, ColourCode(1, sc.s));
}

void PopColour(Scanner& sc) {
  AppendCode(sc.s, ColourCode(-1, sc.s));
}

// Callers put the pending line out first, so the text of the DD keeps its indent. Clearing the
// mark makes a repeated call do nothing.
void UndoLooseDefinition(ParserState& s) {
  if (s.looseDefinition != -1) return;
  s.indent = std::max(s.indent - kListIndent, 0);
  s.looseDefinition = 0;
}

int AlignmentOf(const Scanner& sc) {
  std::string align = GetAttribute(sc.tagText, "ALIGN");
  if (align == "CENTER") return 1;
  if (align == "RIGHT") return 2;
  return 0;
}

void LineBreakTag(Scanner& sc) {
  ParserState& s = sc.s;
  // A break right after white space with nothing on the new line yet is ignored.
  if (!s.whiteSpace || sc.runWasPending || !s.line.empty() || s.lineLength != 0) {
    OutputLine(sc.cx, s, sc.output);
    sc.runEnded = true;
    s.whiteSpace = false;
  }
}

void BlockTag(Scanner& sc) {
  ParserState& s = sc.s;
  const std::string_view name = sc.tagName;
  // The colour is closed before the pending line goes out, so that the code stays with the address
  // text; ADDRESS opens its colour after the output, on the new line.
  if (std::string_view(sc.tagText) == "</ADDRESS>") PopColour(sc);
  if (s.lineLength != 0) OutputLine(sc.cx, s, sc.output);
  UndoLooseDefinition(s);
  if (name == "<CENTER>") {
    s.centreAlignment = s.alignment;
    s.alignment = 1;
  } else if (name == "</CENTER>") {
    s.alignment = s.centreAlignment;
  } else if (name == "<HR>") {
    RuleTag(sc);
  } else if (name == "<DL>" || name == "</DL>" || name == "<DT>" || name == "<DD>" ||
             name == "</DD>") {
    DefinitionListTag(s, name);
  } else if (name == "<UL>" || name == "<OL>" || name == "</UL>" || name == "</OL>") {
    ListTag(s, sc);
  } else if (name == "<LI>") {
    ListItemTag(s);
  } else if (name == "<ADDRESS>") {
    PushColour(sc, 8);
  }
  sc.runEnded = true;
}

void HeadingTag(Scanner& sc) {
  ParserState& s = sc.s;
  const std::string_view name = sc.tagName;
  // One blank line is wanted above: it follows pending text once that is put out, or a last line
  // that had text. After a blank line none is added.
  if (s.lineLength != 0) {
    OutputLine(sc.cx, s, sc.output);
    BlankLine(sc.cx, s, sc.output);
  } else if (s.lastLineLength != 0) {
    BlankLine(sc.cx, s, sc.output);
    s.lastLineLength = 0;
  }
  UndoLooseDefinition(s);
  if (name.size() == 4 && name[1] == 'H') {
    s.headingAlignment = s.alignment;
    s.alignment = AlignmentOf(sc);
    PushColour(sc, name[2] - '0');
  } else if (name == "<BLOCKQUOTE>") {
    // While a table is laid out the quotation's indent is a fixed 4, so nested quotations do not
    // add up; elsewhere two nested ones reach 8.
    if (sc.cx.convert.tableActive == -1) {
      s.indent = kListIndent;
      s.quoteIndent = kListIndent;
    } else {
      s.indent += kListIndent;
      s.quoteIndent += kListIndent;
    }
  } else {
    s.textMode = 2;
    s.skipPreBreak = true;
  }
}

void ParagraphTag(Scanner& sc) {
  ParserState& s = sc.s;
  const std::string_view name = sc.tagName;
  const bool closingHeading = name.size() == 5 && name[2] == 'H';
  // The closing code belongs in the heading's last line, so it is appended before that line is put
  // out.
  if (closingHeading && s.colour != 0) PopColour(sc);
  if (s.lineLength != 0) OutputLine(sc.cx, s, sc.output);
  UndoLooseDefinition(s);
  if (name == "<P>") {
    s.alignment = AlignmentOf(sc);
  } else if (closingHeading) {
    // Also closes a style left open inside the heading.
    if (s.colour != 0) PopColour(sc);
    s.alignment = s.headingAlignment;
  } else if (name == "</P>") {
    s.alignment = 0;
  } else if (name == "</BLOCKQUOTE>") {
    OutputLine(sc.cx, s, sc.output);
    if (sc.cx.convert.tableActive == -1) {
      s.indent = 0;
      s.quoteIndent = 0;
    } else {
      s.indent = std::max(s.indent - kListIndent, 0);
      s.quoteIndent = std::max(s.quoteIndent - kListIndent, 0);
    }
  } else {
    OutputLine(sc.cx, s, sc.output);
    s.textMode = 0;
  }
  // Both lengths are set to 0 below, so "</P><P>" leaves one blank line, not two: the second tag
  // finds nothing to separate.
  if (s.lastLineLength != 0) BlankLine(sc.cx, s, sc.output);
  sc.runEnded = true;
  s.lineLength = 0;
  s.lastLineLength = 0;
}
