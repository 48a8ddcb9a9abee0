// Tags inside the flow of text: styles, link starts and ends, named anchors, images, and the
// COMMENT blocks, scripts and style sheets that hide their text.

#include "convert/convert_util.h"
#include "convert/tags.h"
#include "page/line_codes.h"

namespace {

constexpr int kEmphasisColour = 8;
constexpr int kBoldColour = 7;
constexpr int kRaisedColour = 4;
constexpr int kBigColour = 3;
constexpr int kSmallColour = 6;

}  // namespace

void PhraseTag(Scanner& sc) {
  ParserState& s = sc.s;
  const std::string_view name = sc.tagName;
  // The emphasis and bold lists are tested with the whole tag text: a style tag with
  // attributes sets no colour, except the two texts "<EM U>" and "<EM B>" the lists hold.
  const bool plain = std::string_view(sc.tagText) == name;
  if (sc.tagFlags & kPopsStyle) {
    PopColour(sc);
  } else if ((plain && (sc.tagFlags & kEmphasis)) || std::string_view(sc.tagText) == "<EM U>") {
    PushColour(sc, kEmphasisColour);
  } else if ((plain && (sc.tagFlags & kBold)) || std::string_view(sc.tagText) == "<EM B>") {
    PushColour(sc, kBoldColour);
  } else if (name == "</A>") {
    if (s.inLink == -1) {
      AppendCode(s, LinkCodeText(0));
      s.inLink = 0;
      AppendCode(s, ColourCode(0, s));
    }
  } else if (sc.tagFlags & kRaised) {
    PushColour(sc, kRaisedColour);
  } else if (name == "<FONT>") {
    std::string size = GetAttribute(sc.tagText, "SIZE");
    if (!size.empty()) {
      AppendCode(s, FontSizeColour(s.colour, size));
      ColourCode(1, s);
    }
  } else if (name == "<BIG>") {
    PushColour(sc, kBigColour);
  } else if (name == "<SMALL>") {
    PushColour(sc, kSmallColour);
  }
}

void AnchorTag(Scanner& sc) {
  ParserState& s = sc.s;
  LinkRecord& record = sc.cx.convert.linkRecord;
  const int lineNumber = sc.cx.convert.outputLineCount + 1;
  const std::string_view target = AttributeValue(sc.tagText, "HREF");
  if (!target.empty()) {
    s.inLink = -1;
    AppendCode(s, LinkCodeText(record.links.Add(lineNumber, target)));
  }
  const std::string_view name = AttributeValue(sc.tagText, "NAME");
  if (!name.empty()) record.anchors.Add(lineNumber, name);
}

void ImageTag(Scanner& sc) {
  ParserState& s = sc.s;
  s.line += '\xE8';
  ++s.lineLength;
  std::string alt = GetAttribute(sc.tagText, "ALT=");
  if (alt.empty()) return;
  // A long ALT text wraps like words: in a narrow cell it must keep within its column.
  alt.insert(alt.begin(), ' ');
  alt += ' ';
  AppendTagText(sc, alt);
}

void CommentTag(Scanner& sc) {
  EnterComment(sc, kCommentBlock, sc.runWasPending);
  sc.runEnded = true;
}

void HiddenTag(Scanner& sc) {
  EnterComment(sc, sc.tagName == "<SCRIPT>" ? kScriptBlock : kStyleBlock, sc.runWasPending);
  sc.runEnded = true;
}
