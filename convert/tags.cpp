// The tag handler's entry: the tag text and name, the family the name belongs to, and the
// handler of that family.

#include <algorithm>

#include "convert/convert_util.h"
#include "convert/scanner.h"
#include "convert/tags.h"
#include "core/browser.h"

namespace {

struct Entry {
  std::string_view name;
  Family family;
};

// Every name of the family lists, in byte order; the lists hold complete names only, so a
// name belongs to a family exactly when it is one of its entries.
constexpr Entry kFamilies[] = {
    {"</A>", Family::kPhrase},
    {"</ADDRESS>", Family::kBlock},
    {"</B>", Family::kPhrase},
    {"</BIG>", Family::kPhrase},
    {"</BLINK>", Family::kPhrase},
    {"</BLOCKQUOTE>", Family::kParagraph},
    {"</CENTER>", Family::kBlock},
    {"</CITE>", Family::kPhrase},
    {"</CODE>", Family::kPhrase},
    {"</COMMENT>", Family::kCommentEnd},
    {"</DD>", Family::kBlock},
    {"</DFN>", Family::kPhrase},
    {"</DL>", Family::kBlock},
    {"</EM>", Family::kPhrase},
    {"</FNOTE>", Family::kPhrase},
    {"</FONT>", Family::kPhrase},
    {"</H1>", Family::kParagraph},
    {"</H2>", Family::kParagraph},
    {"</H3>", Family::kParagraph},
    {"</H4>", Family::kParagraph},
    {"</H5>", Family::kParagraph},
    {"</H6>", Family::kParagraph},
    {"</I>", Family::kPhrase},
    {"</KBD>", Family::kPhrase},
    {"</LISTING>", Family::kParagraph},
    {"</OL>", Family::kBlock},
    {"</P>", Family::kParagraph},
    {"</PRE>", Family::kParagraph},
    {"</SAMP>", Family::kPhrase},
    {"</SMALL>", Family::kPhrase},
    {"</STRONG>", Family::kPhrase},
    {"</SUB>", Family::kPhrase},
    {"</SUP>", Family::kPhrase},
    {"</U>", Family::kPhrase},
    {"</UL>", Family::kBlock},
    {"</VAR>", Family::kPhrase},
    {"</XMP>", Family::kParagraph},
    {"<A>", Family::kAnchor},
    {"<ADDRESS>", Family::kBlock},
    {"<B>", Family::kPhrase},
    {"<BIG>", Family::kPhrase},
    {"<BLINK>", Family::kPhrase},
    {"<BLOCKQUOTE>", Family::kHeading},
    {"<BR>", Family::kLineBreak},
    {"<CENTER>", Family::kBlock},
    {"<CITE>", Family::kPhrase},
    {"<CODE>", Family::kPhrase},
    {"<COMMENT>", Family::kComment},
    {"<DD>", Family::kBlock},
    {"<DFN>", Family::kPhrase},
    {"<DL>", Family::kBlock},
    {"<DT>", Family::kBlock},
    {"<EM>", Family::kPhrase},
    {"<FNOTE>", Family::kPhrase},
    {"<FONT>", Family::kPhrase},
    {"<FRAME>", Family::kFrame},
    {"<H1>", Family::kHeading},
    {"<H2>", Family::kHeading},
    {"<H3>", Family::kHeading},
    {"<H4>", Family::kHeading},
    {"<H5>", Family::kHeading},
    {"<H6>", Family::kHeading},
    {"<HR>", Family::kBlock},
    {"<I>", Family::kPhrase},
    {"<IMG>", Family::kImage},
    {"<KBD>", Family::kPhrase},
    {"<LI>", Family::kBlock},
    {"<LISTING>", Family::kHeading},
    {"<OL>", Family::kBlock},
    {"<P>", Family::kParagraph},
    {"<PRE>", Family::kHeading},
    {"<SAMP>", Family::kPhrase},
    {"<SMALL>", Family::kPhrase},
    {"<STRONG>", Family::kPhrase},
    {"<SUB>", Family::kPhrase},
    {"<SUP>", Family::kPhrase},
    {"<U>", Family::kPhrase},
    {"<UL>", Family::kBlock},
    {"<VAR>", Family::kPhrase},
    {"<XMP>", Family::kHeading},
};
static_assert(std::is_sorted(std::begin(kFamilies), std::end(kFamilies),
                             [](const Entry& a, const Entry& b) { return a.name < b.name; }));

Family FamilyOf(std::string_view name) {
  auto it = std::lower_bound(std::begin(kFamilies), std::end(kFamilies), name,
                             [](const Entry& e, std::string_view n) { return e.name < n; });
  return it != std::end(kFamilies) && it->name == name ? it->family : Family::kNone;
}

// The tag upper-cased; each line break (a CR LF pair once) and TAB becomes one blank, so that
// no attribute value can hold a line break.
void PrepareTagText(std::string_view raw, std::string& tagText) {
  tagText.clear();
  for (std::size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (c == '\r' || c == '\n' || c == '\t') {
      if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
      tagText += ' ';
    } else {
      tagText += UpperAscii(c);
    }
  }
}

// "<", the characters from the second up to the first blank or ">" after it, and ">"; a "/"
// right before the ">" is no part of the name ("<BR/>" is "<BR>").
void PrepareTagName(const std::string& tagText, std::string& name) {
  std::size_t end = 2;
  while (end < tagText.size() && tagText[end] != ' ' && tagText[end] != '>') ++end;
  if (end < tagText.size() && tagText[end] == '>' && end > 2 && tagText[end - 1] == '/') --end;
  name.assign(tagText, 0, std::min(end, tagText.size()));
  name += '>';
}

}  // namespace

void HandleTag(Scanner& sc, std::size_t lt, std::size_t gt) {
  sc.runWasPending = sc.runStart != kNoRun;
  sc.runEnded = false;
  CopyRun(sc, lt);
  PrepareTagText(std::string_view(sc.text).substr(lt, gt - lt + 1), sc.tagText);
  PrepareTagName(sc.tagText, sc.tagName);
  if (sc.tagText.starts_with("<TABLE") && sc.s.chunkKind != 2 && sc.b.convert.layoutTable) {
    sc.tableStart = true;
    return;
  }
  switch (FamilyOf(sc.tagName)) {
    case Family::kLineBreak:
      LineBreakTag(sc);
      break;
    case Family::kBlock:
      BlockTag(sc);
      break;
    case Family::kHeading:
      HeadingTag(sc);
      break;
    case Family::kParagraph:
      ParagraphTag(sc);
      break;
    case Family::kPhrase:
      PhraseTag(sc);
      break;
    case Family::kAnchor:
      AnchorTag(sc);
      break;
    case Family::kImage:
      ImageTag(sc);
      break;
    case Family::kFrame:
      FrameTag(sc);
      break;
    case Family::kComment:
      CommentTag(sc);
      break;
    case Family::kCommentEnd:
      sc.s.textMode = 0;
      sc.runEnded = true;
      break;
    case Family::kNone:
      break;
  }
  if (sc.runWasPending && !sc.runEnded) sc.runStart = gt + 1;
}
