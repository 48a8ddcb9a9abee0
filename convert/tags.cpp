// The tag handler's entry: the tag text and name, the family the name belongs to, and the
// handler of that family.

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "convert/convert_util.h"
#include "convert/name_table.h"
#include "convert/scanner.h"
#include "convert/tags.h"

namespace {

struct Entry {
  std::string_view name;
  Family family;
  int flags;
};

// Every name of the family lists; the lists hold complete names only, so a name belongs to
// a family exactly when it is one of its entries.
constexpr Entry kFamilies[] = {
    {"</A>", Family::kPhrase, 0},
    {"</ADDRESS>", Family::kBlock, 0},
    {"</B>", Family::kPhrase, kPopsStyle},
    {"</BIG>", Family::kPhrase, kPopsStyle},
    {"</BLINK>", Family::kPhrase, kPopsStyle},
    {"</BLOCKQUOTE>", Family::kParagraph, 0},
    {"</CENTER>", Family::kBlock, 0},
    {"</CITE>", Family::kPhrase, kPopsStyle},
    {"</CODE>", Family::kPhrase, kPopsStyle},
    {"</COMMENT>", Family::kCommentEnd, 0},
    {"</DD>", Family::kBlock, 0},
    {"</DFN>", Family::kPhrase, kPopsStyle},
    {"</DL>", Family::kBlock, 0},
    {"</EM>", Family::kPhrase, kPopsStyle},
    {"</FNOTE>", Family::kPhrase, kPopsStyle},
    {"</FONT>", Family::kPhrase, kPopsStyle},
    {"</H1>", Family::kParagraph, 0},
    {"</H2>", Family::kParagraph, 0},
    {"</H3>", Family::kParagraph, 0},
    {"</H4>", Family::kParagraph, 0},
    {"</H5>", Family::kParagraph, 0},
    {"</H6>", Family::kParagraph, 0},
    {"</I>", Family::kPhrase, kPopsStyle},
    {"</KBD>", Family::kPhrase, kPopsStyle},
    {"</LISTING>", Family::kParagraph, 0},
    {"</OL>", Family::kBlock, 0},
    {"</P>", Family::kParagraph, 0},
    {"</PRE>", Family::kParagraph, 0},
    {"</SAMP>", Family::kPhrase, kPopsStyle},
    {"</SMALL>", Family::kPhrase, kPopsStyle},
    {"</STRONG>", Family::kPhrase, kPopsStyle},
    {"</SUB>", Family::kPhrase, kPopsStyle},
    {"</SUP>", Family::kPhrase, kPopsStyle},
    {"</U>", Family::kPhrase, kPopsStyle},
    {"</UL>", Family::kBlock, 0},
    {"</VAR>", Family::kPhrase, kPopsStyle},
    {"</XMP>", Family::kParagraph, 0},
    {"<A>", Family::kAnchor, 0},
    {"<ADDRESS>", Family::kBlock, 0},
    {"<B>", Family::kPhrase, kBold},
    {"<BIG>", Family::kPhrase, 0},
    {"<BLINK>", Family::kPhrase, kEmphasis},
    {"<BLOCKQUOTE>", Family::kHeading, 0},
    {"<BR>", Family::kLineBreak, 0},
    {"<CENTER>", Family::kBlock, 0},
    {"<CITE>", Family::kPhrase, kEmphasis},
    {"<CODE>", Family::kPhrase, kEmphasis},
    {"<COMMENT>", Family::kComment, 0},
    {"<DD>", Family::kBlock, 0},
    {"<DFN>", Family::kPhrase, kEmphasis},
    {"<DL>", Family::kBlock, 0},
    {"<DT>", Family::kBlock, 0},
    {"<EM>", Family::kPhrase, kEmphasis},
    {"<FNOTE>", Family::kPhrase, kRaised},
    {"<FONT>", Family::kPhrase, 0},
    {"<FRAME>", Family::kFrame, 0},
    {"<H1>", Family::kHeading, 0},
    {"<H2>", Family::kHeading, 0},
    {"<H3>", Family::kHeading, 0},
    {"<H4>", Family::kHeading, 0},
    {"<H5>", Family::kHeading, 0},
    {"<H6>", Family::kHeading, 0},
    {"<HR>", Family::kBlock, 0},
    {"<I>", Family::kPhrase, kEmphasis},
    {"<IMG>", Family::kImage, 0},
    {"<KBD>", Family::kPhrase, kEmphasis},
    {"<LI>", Family::kBlock, 0},
    {"<LISTING>", Family::kHeading, 0},
    {"<OL>", Family::kBlock, 0},
    {"<P>", Family::kParagraph, 0},
    {"<PRE>", Family::kHeading, 0},
    {"<SAMP>", Family::kPhrase, kEmphasis},
    {"<SCRIPT>", Family::kHidden, 0},
    {"<SMALL>", Family::kPhrase, 0},
    {"<STRONG>", Family::kPhrase, kBold},
    {"<STYLE>", Family::kHidden, 0},
    {"<SUB>", Family::kPhrase, kRaised},
    {"<SUP>", Family::kPhrase, kRaised},
    {"<U>", Family::kPhrase, kEmphasis},
    {"<UL>", Family::kBlock, 0},
    {"<VAR>", Family::kPhrase, kEmphasis},
    {"<XMP>", Family::kHeading, 0},
};

constexpr NameTable kNames(kFamilies);

// The tag upper-cased; each line break (a CR LF pair once) and TAB becomes one blank, so that
// no attribute value can hold a line break.
constexpr std::array<char, 256> MakeTagCharacters() {
  std::array<char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = UpperAscii(static_cast<char>(c));
  table['\r'] = table['\n'] = table['\t'] = ' ';
  return table;
}
constexpr std::array<char, 256> kTagCharacters = MakeTagCharacters();

void PrepareTagText(std::string_view raw, std::string& tagText) {
  tagText.resize(raw.size());
  char* out = tagText.data();
  std::size_t length = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixteen characters at a time until a CR, which may pair with an LF: lower-case letters
  // lose 32, LF and TAB become blanks.
  while (i + 16 <= raw.size()) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(raw.data() + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))) != 0) break;
    const __m128i lower = _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(v, _mm_set1_epi8('a')), v),
                                        _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8('z')), v));
    const __m128i upper = _mm_sub_epi8(v, _mm_and_si128(lower, _mm_set1_epi8(32)));
    const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')),
                                        _mm_cmpeq_epi8(v, _mm_set1_epi8('\t')));
    const __m128i done =
        _mm_or_si128(_mm_andnot_si128(breaks, upper), _mm_and_si128(breaks, _mm_set1_epi8(' ')));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + length), done);
    length += 16;
    i += 16;
  }
#endif
  for (; i < raw.size(); ++i) {
    const char c = raw[i];
    out[length++] = kTagCharacters[static_cast<unsigned char>(c)];
    if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
  }
  tagText.resize(length);
}

// "<", the characters from the second up to the first blank or ">" after it, and ">"; a "/"
// right before the ">" is no part of the name ("<BR/>" is "<BR>"). A tag without attributes
// is its own name.
void PrepareTagName(Scanner& sc) {
  const std::string_view tagText = sc.tagText;
  std::size_t end = 2;
  while (end < tagText.size() && tagText[end] != ' ' && tagText[end] != '>') ++end;
  if (end < tagText.size() && tagText[end] == '>' && end > 2 && tagText[end - 1] == '/') --end;
  if (end < tagText.size() && tagText[end] == '>') {
    sc.tagName = tagText.substr(0, end + 1);
    return;
  }
  sc.tagNameText.assign(tagText.substr(0, end));
  sc.tagNameText += '>';
  sc.tagName = sc.tagNameText;
}

}  // namespace

void HandleTag(Scanner& sc, std::size_t lt, std::size_t gt) {
  sc.runWasPending = sc.runStart != kNoRun;
  sc.runEnded = false;
  CopyRun(sc, lt);
  const std::string_view raw = std::string_view(sc.text).substr(lt, gt - lt + 1);
  // Most tags are a family name without attributes: the name is then the tag text too.
  const Entry* entry = kNames.FindUpperCased(raw);
  if (entry != nullptr) {
    sc.tagText = sc.tagName = entry->name;
  } else {
    PrepareTagText(raw, sc.tagBuffer);
    sc.tagText = sc.tagBuffer;
    PrepareTagName(sc);
    if (sc.tagText.starts_with("<TABLE") && sc.s.chunkKind != 2 && sc.cx.convert.layoutTable) {
      sc.tableStart = true;
      return;
    }
    entry = kNames.Find(sc.tagName);
  }
  sc.tagFlags = entry != nullptr ? entry->flags : 0;
  switch (entry != nullptr ? entry->family : Family::kNone) {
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
    case Family::kHidden:
      HiddenTag(sc);
      break;
    case Family::kNone:
      break;
  }
  if (sc.runWasPending && !sc.runEnded) sc.runStart = gt + 1;
}
