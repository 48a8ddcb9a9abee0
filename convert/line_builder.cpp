// The line builder's scan: white space, runs of text, references, comments and tags, and
// wrapping at the last blank. The scan stops where the text ends inside something it cannot
// finish yet (a tag, a reference, a comment's end, the look past a full line) and picks up
// there with the next chunk, so that the page never depends on where chunks begin.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "convert/convert_util.h"
#include "convert/scanner.h"
#include "page/line_codes.h"

namespace {

enum CharClass : unsigned char { kOrdinary, kNul, kBlank, kBreak, kTab, kLess, kAmp, kBracket };

constexpr std::array<unsigned char, 256> MakeClasses() {
  std::array<unsigned char, 256> classes{};
  classes[0] = kNul;
  classes[' '] = kBlank;
  classes['\r'] = kBreak;
  classes['\n'] = kBreak;
  classes['\t'] = kTab;
  classes['<'] = kLess;
  classes['&'] = kAmp;
  classes[0xAE] = kBracket;
  classes[0xAF] = kBracket;
  return classes;
}
constexpr std::array<unsigned char, 256> kClasses = MakeClasses();

bool Ordinary(std::string_view text, std::size_t at) {
  return kClasses[static_cast<unsigned char>(text[at])] == kOrdinary;
}

#if defined(__SSE2__)
__m128i Load16(const char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}
__m128i Equal16(__m128i bytes, char c) {
  return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c));
}
#endif

// Where a stretch of ordinary characters from `end` stops, at `limit` at the latest. A blank
// followed by an ordinary character belongs to it, and in preformatted text (not
// `collapsing`) also one followed by another blank. Outside preformatted text so does a
// line feed between two words, the line break of most source lines: it collapses to the
// blank that CopyRun puts in its place; and a blank before anything else is the stretch's
// last character, kept in the run as white space after a word is.
// The line feeds it takes widen [firstLineFeed, lastLineFeed] (line feeds just past it may
// widen it too, but none before the first that it takes).
std::size_t StretchEnd(std::string_view text, std::size_t end, std::size_t limit, bool collapsing,
                       std::size_t& firstLineFeed, std::size_t& lastLineFeed) {
  const std::size_t size = text.size();
  while (end < limit) {
#if defined(__SSE2__)
    // Sixteen characters at a time (bit i of a mask for character i), while the one after
    // them can be looked at too; a stretch that reaches past `limit` ends there. The quick
    // test takes control characters, "<", "&" and the code brackets for stops; the full rule
    // below lets the ordinary ones among them pass.
    while (end + 16 < size) {
      const __m128i v = Load16(text.data() + end);
      const __m128i belowBang = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(' ')), v);
      const __m128i brackets = Equal16(_mm_or_si128(v, _mm_set1_epi8(1)), '\xAF');
      const __m128i special = _mm_or_si128(_mm_or_si128(belowBang, brackets),
                                           _mm_or_si128(Equal16(v, '<'), Equal16(v, '&')));
      const unsigned ordinary = ~static_cast<unsigned>(_mm_movemask_epi8(special)) & 0xFFFFu;
      const unsigned blanks = static_cast<unsigned>(_mm_movemask_epi8(Equal16(v, ' ')));
      const unsigned breaks =
          collapsing ? static_cast<unsigned>(_mm_movemask_epi8(Equal16(v, '\n'))) : 0;
      const unsigned nextOrdinary = (ordinary >> 1) | (Ordinary(text, end + 16) ? 0x8000u : 0);
      const unsigned nextBlank = (blanks >> 1) | (text[end + 16] == ' ' ? 0x8000u : 0);
      const unsigned goesOn = ordinary | ((blanks | breaks) & nextOrdinary) |
                              (collapsing ? 0 : blanks & nextBlank);
      if (const unsigned feeds = breaks & goesOn; feeds != 0) {
        firstLineFeed = std::min(firstLineFeed, end + std::countr_zero(feeds));
        lastLineFeed = std::max(lastLineFeed, end + 31 - std::countl_zero(feeds));
      }
      const std::size_t taken = static_cast<std::size_t>(std::countr_zero(~goesOn));
      end += taken;
      if (end >= limit) return limit;
      if (taken < 16) break;
    }
#endif
    // The character the quick test could not pass, by the full rule.
    const unsigned char k = kClasses[static_cast<unsigned char>(text[end])];
    const bool lineFeed = collapsing && text[end] == '\n';
    if (k == kOrdinary ||
        ((k == kBlank || lineFeed) && end + 1 < size &&
         (Ordinary(text, end + 1) || (!collapsing && text[end + 1] == ' ')))) {
      if (lineFeed) {
        firstLineFeed = std::min(firstLineFeed, end);
        lastLineFeed = std::max(lastLineFeed, end);
      }
      ++end;
    } else {
      // A blank before anything else ends the stretch, as white space after a word would.
      if (collapsing && k == kBlank) ++end;
      break;
    }
  }
  return end;
}

// The first ">" or "<" from `from` on, or `limit`.
std::size_t TagEnd(std::string_view text, std::size_t from, std::size_t limit) {
#if defined(__SSE2__)
  while (from + 16 <= limit) {
    const __m128i v = Load16(text.data() + from);
    const int hits = _mm_movemask_epi8(_mm_or_si128(Equal16(v, '>'), Equal16(v, '<')));
    if (hits != 0)
      return from + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(hits)));
    from += 16;
  }
#endif
  while (from < limit && text[from] != '>' && text[from] != '<') ++from;
  return from;
}

// How a step of the scan ended.
enum class Step {
  kNext,  // go on with the next character
  kWait,  // the text ends too soon: stop here until more comes
  kStop,  // stop after this character (a table starts)
};

// The scan ends with the document when the character just taken was the last one.
bool AtLastCharacter(const Scanner& sc, std::size_t current) {
  return sc.final && current + 1 >= sc.text.size();
}

void StartRunAt(Scanner& sc, std::size_t at) {
  if (sc.runStart == kNoRun) sc.runStart = at;
}

// Steps 3 to 6 of a wrap: the line is cut after its last blank and the rest carried on.
void CutLine(Scanner& sc, bool runWasPending, std::size_t restartAt) {
  ParserState& s = sc.s;
  std::string& line = s.line;
  // Codes hold no blanks, so the last blank of the line is the one to cut after; the
  // characters after it are counted without the codes among them.
  std::size_t blank = line.rfind(' ');
  int counted = 0;
  std::string carried;
  if (blank != std::string::npos) {
    carried.assign(line, blank + 1);
    line.resize(blank + 1);
    counted = VisibleWidth(carried);
    s.lineLength -= counted;
    // Links whose first code moves on start on the next line.
    if (counted != static_cast<int>(carried.size()))
      MoveLinksAndAnchors(sc.cx, carried, sc.cx.convert.outputLineCount + 1, 1, false);
  }
  const bool carriedCodes = s.lineCodes && carried.find(kCodeStart) != std::string::npos;
  OutputLine(sc.cx, s, sc.output);
  // A line cut where it has no blank carries nothing and leaves no run, so white space
  // right after it is white space at the start of a line: it disappears.
  sc.runStart = runWasPending && blank != std::string::npos ? restartAt : kNoRun;
  s.line = std::move(carried);
  s.lineCodes = carriedCodes;
  s.lineLength = counted;
  // A list item's first line is cut after its marker when its first word fills the rest;
  // that word has the whole width of the later lines, so it is a full line of its own (one
  // more character would stand past the margin), cut like a line without a blank.
  if (counted > 0 && counted >= AvailableWidth(s)) {
    OutputLine(sc.cx, s, sc.output);
    sc.runStart = kNoRun;
  }
}

// The last blank of the pending run before `end` (a line feed in it stands for one), or
// kNoRun when it has none.
std::size_t LastBlankOfRun(const Scanner& sc, std::size_t end) {
  for (std::size_t at = end; at > sc.runStart;) {
    const char c = sc.text[--at];
    if (c == ' ' || (c == '\n' && sc.runFirstLineFeed != kNoRun)) return at;
  }
  return kNoRun;
}

// A wrap whose last blank is in the pending run: the line is cut there before the run is
// copied, and the run goes on after the blank. It holds no codes, so what it carries is all
// visible and moves no link. The page is the one CutLine makes.
bool CutInRun(Scanner& sc, std::size_t next) {
  if (sc.runStart == kNoRun) return false;
  const std::size_t blank = LastBlankOfRun(sc, next);
  if (blank == kNoRun) return false;
  ParserState& s = sc.s;
  CopyRun(sc, blank + 1);
  const int carried = static_cast<int>(next - (blank + 1));
  s.lineLength -= carried;
  OutputLine(sc.cx, s, sc.output);
  s.lineLength = carried;
  sc.runStart = blank + 1;
  return true;
}

// Text of several columns that is never split (a code bracket shown as a pair, a reference
// such as "(c)"): where the line has too few columns left, it wraps before the text as it
// would after a full line. The word carried to a list item's later lines, which are
// narrower, may still leave no room: it is cut again.
void MakeRoomFor(Scanner& sc, std::size_t at, int columns) {
  ParserState& s = sc.s;
  while (s.lineLength != 0 && s.lineLength + columns > AvailableWidth(s)) {
    const bool runWasPending = sc.runStart != kNoRun;
    if (CutInRun(sc, at)) continue;
    CopyRun(sc, at);
    CutLine(sc, runWasPending, at);
  }
}

}  // namespace

void AppendTagText(Scanner& sc, std::string_view text) {
  ParserState& s = sc.s;
  for (const char c : text) {
    // A line that is full wraps before the next character, as after one in the source.
    if (s.lineLength >= AvailableWidth(s)) CutLine(sc, false, sc.runStart);
    // White space at the start of a line disappears.
    if (c == ' ' && s.lineLength == 0) continue;
    if (c == kCodeStart || c == kCodeEnd) MakeRoomFor(sc, sc.runStart, 2);
    s.lineLength += AppendPageText(s.line, std::string_view(&c, 1));
  }
}

namespace {

// After a character: the width reached wraps the line (unless a closing tag follows).
Step AfterCharacter(Scanner& sc, std::size_t current) {
  ParserState& s = sc.s;
  if (AtLastCharacter(sc, current)) return Step::kNext;
  if (s.lineLength < AvailableWidth(s)) return Step::kNext;
  bool runWasPending = sc.runStart != kNoRun;
  const std::string& text = sc.text;
  std::size_t next = current + 1;
  if (next + 2 > text.size() && !sc.final && (next == text.size() || text[next] == '<')) {
    CopyRun(sc, next);
    s.wrapCheckPending = true;
    if (runWasPending) sc.runStart = next;
    return Step::kWait;
  }
  if (next + 1 < text.size() && text[next] == '<' && text[next + 1] == '/') {
    // A closing tag and its codes stay on the line with the word they close.
    CopyRun(sc, next);
    sc.runStart = next;
    return Step::kNext;
  }
  if (CutInRun(sc, next)) return Step::kNext;
  CopyRun(sc, next);
  CutLine(sc, runWasPending, next);
  return Step::kNext;
}

// White space outside preformatted text collapses to one blank. Where no run is pending it
// is dropped and leaves the white-space flag as it was: a <BR> after the line feed and
// indentation that follow another <BR> still makes its empty line.
void TakeWhiteSpace(Scanner& sc, std::size_t at, char c) {
  ParserState& s = sc.s;
  if (sc.runStart == kNoRun) return;
  if (s.whiteSpace) {
    CopyRun(sc, at);
  } else if (c == ' ') {
    ++s.lineLength;
  } else {
    CopyRun(sc, at);
    s.line += ' ';
    ++s.lineLength;
  }
  s.whiteSpace = true;
}

void TakePreformattedBreak(Scanner& sc, std::size_t at) {
  CopyRun(sc, at);
  OutputLine(sc.cx, sc.s, sc.output);
}

// "&": a reference of at most eight characters that the table knows, else an ordinary "&".
Step TakeReference(Scanner& sc, std::size_t at, std::size_t& last) {
  const std::string& text = sc.text;
  std::size_t limit = std::min(text.size(), at + 8);
  const void* semi = std::memchr(text.data() + at + 1, ';', limit - at - 1);
  if (semi == nullptr) {
    if (limit < at + 8 && !sc.final) return Step::kWait;
    return Step::kNext;  // an ordinary character
  }
  std::size_t end = static_cast<const char*>(semi) - text.data();
  char byte = 0;
  const std::optional<std::string_view> decoded =
      DecodeReference(std::string_view(text).substr(at, end - at + 1), byte);
  if (!decoded) return Step::kNext;
  ParserState& s = sc.s;
  const int columns = PageTextWidth(*decoded);
  if (columns > 1) MakeRoomFor(sc, at, columns);
  CopyRun(sc, at);
  s.lineLength += AppendPageText(s.line, *decoded);
  s.whiteSpace = false;
  sc.runStart = end + 1;
  last = end;
  return Step::kStop;  // taken: the caller goes on after `last`
}

// "<": a comment, a tag (a ">" follows before any other "<"), or an ordinary "<".
Step TakeLess(Scanner& sc, std::size_t at, std::size_t& last) {
  const std::string& text = sc.text;
  ParserState& s = sc.s;
  std::size_t left = text.size() - at;
  static constexpr std::string_view kCommentOpen = "<!--";
  if (left < kCommentOpen.size() && !sc.final &&
      kCommentOpen.starts_with(std::string_view(text).substr(at)))
    return Step::kWait;
  if (std::string_view(text).substr(at, kCommentOpen.size()) == kCommentOpen) {
    bool runWasPending = sc.runStart != kNoRun;
    CopyRun(sc, at);
    last = at + 1;  // the "-->" may begin right after "<!"
    EnterComment(sc, kCommentHidden, runWasPending);
    return Step::kStop;
  }
  std::size_t from = at + 1;
  if (at == 0 && s.heldSearched > 1) from = s.heldSearched;
  s.heldSearched = 0;
  std::size_t limit = std::min(text.size(), at + kMaxTagLength);
  std::size_t end = from;
  end = TagEnd(text, end, limit);
  if (end == limit) {
    if (limit < at + kMaxTagLength && !sc.final) {
      s.heldSearched = end - at;
      return Step::kWait;
    }
    return Step::kNext;
  }
  if (text[end] == '<') return Step::kNext;
  HandleTag(sc, at, end);
  last = end;
  return Step::kStop;
}

}  // namespace

void CopyRun(Scanner& sc, std::size_t upTo) {
  if (sc.runStart == kNoRun) return;
  if (upTo > sc.runStart) {
    std::string& line = sc.s.line;
    const std::size_t from = line.size() - sc.runStart;  // line[from + i] is text[i]
    line.append(sc.text.data() + sc.runStart, upTo - sc.runStart);
    // A line feed in a run stands between two words (no other line break joins a run); the
    // scan noted where they lie, the first one exactly.
    if (sc.runFirstLineFeed < upTo) {
      line[from + sc.runFirstLineFeed] = ' ';
      const std::size_t last = std::min(sc.runLastLineFeed, upTo - 1);
      for (std::size_t at = sc.runFirstLineFeed + 1; at <= last;) {
        char* start = line.data() + (from + at);
        char* feed = static_cast<char*>(std::memchr(start, '\n', last + 1 - at));
        if (feed == nullptr) break;
        *feed = ' ';
        at += static_cast<std::size_t>(feed - start) + 1;
      }
    }
  }
  sc.runStart = kNoRun;
  sc.runFirstLineFeed = kNoRun;
  sc.runLastLineFeed = 0;
}

void EnterComment(Scanner& sc, int kind, bool runWasPending) {
  ParserState& s = sc.s;
  s.runAfterComment = runWasPending;
  sc.runStart = kNoRun;
  s.modeBeforeComment = s.textMode;
  s.textMode = 1;
  s.commentEnd = kind;
}

namespace {

// The end marker of hidden text; the end tags are found ignoring case.
std::string_view HiddenEnd(int kind) {
  switch (kind) {
    case kCommentBlock:
      return "</COMMENT>";
    case kScriptBlock:
      return kScriptEnd;
    case kStyleBlock:
      return kStyleEnd;
    default:
      return "-->";
  }
}

// Inside a comment, script or style sheet: everything up to its end is dropped; after it the
// run restarts as after a tag.
Step SkipComment(Scanner& sc, std::size_t at, std::size_t& last) {
  ParserState& s = sc.s;
  std::string_view text = sc.text;
  std::string_view end = HiddenEnd(s.commentEnd);
  std::size_t found =
      s.commentEnd == kCommentHidden ? text.find(end, at) : FindNoCase(text, end, at);
  if (found == std::string_view::npos) {
    if (sc.final) {
      last = text.size() - 1;
      return Step::kStop;
    }
    // Keep what may be the start of the end marker.
    last = std::max(at, text.size() >= end.size() - 1 ? text.size() - (end.size() - 1) : 0);
    return Step::kWait;
  }
  last = found + end.size() - 1;
  s.textMode = s.modeBeforeComment;
  s.commentEnd = 0;
  if (s.runAfterComment) sc.runStart = last + 1;
  s.runAfterComment = false;
  return Step::kNext;
}

std::size_t ScanText(Scanner& sc) {
  ParserState& s = sc.s;
  const std::string& text = sc.text;
  const std::size_t size = text.size();
  std::size_t pos = 0;

  if (s.wrapCheckPending) {
    if (size == 0 || (size == 1 && text[0] == '<')) {
      if (!sc.final) return 0;
    }
    s.wrapCheckPending = false;
    bool closingTag = size >= 2 && text[0] == '<' && text[1] == '/';
    if (closingTag) {
      sc.runStart = 0;
    } else if (size > 0) {
      CutLine(sc, s.runPending, 0);
    }
  }

  while (pos < size) {
    const char c = text[pos];
    if (s.skipLineFeed || s.skipPreBreak) {
      bool lineFeed = c == '\n';
      bool skip = (s.skipLineFeed && lineFeed) || (s.skipPreBreak && (lineFeed || c == '\r'));
      s.skipLineFeed = s.skipPreBreak && c == '\r';
      s.skipPreBreak = false;
      if (skip) {
        if (sc.runStart == pos) sc.runStart = pos + 1;
        ++pos;
        continue;
      }
    }
    std::size_t last = pos;
    if (s.textMode == 1) {
      Step step = SkipComment(sc, pos, last);
      if (step == Step::kWait) return last;
      if (step == Step::kStop) return size;
    } else {
      switch (kClasses[static_cast<unsigned char>(c)]) {
        case kOrdinary: {
          // A stretch of ordinary characters, as far as the line has room.
          s.whiteSpace = false;
          StartRunAt(sc, pos);
          int room = AvailableWidth(s) - s.lineLength;
          std::size_t end = pos + 1;
          std::size_t limit = room > 1 ? std::min(size, pos + static_cast<std::size_t>(room)) : end;
          // A blank between two words stays in the run and counts like a character (in
          // preformatted text every blank does).
          const bool collapsing = s.textMode == 0;
          end = StretchEnd(text, end, limit, collapsing, sc.runFirstLineFeed, sc.runLastLineFeed);
          s.lineLength += static_cast<int>(end - pos);
          last = end - 1;
          if (collapsing && (text[last] == ' ' || text[last] == '\n')) s.whiteSpace = true;
          break;
        }
        case kNul: {
          // Ignored: it takes no column, so it is left out of the line.
          bool runWasPending = sc.runStart != kNoRun;
          CopyRun(sc, pos);
          if (runWasPending) sc.runStart = pos + 1;
          break;
        }
        case kBracket:
          MakeRoomFor(sc, pos, 2);
          CopyRun(sc, pos);
          s.lineLength += AppendPageText(s.line, std::string_view(text).substr(pos, 1));
          s.whiteSpace = false;
          sc.runStart = pos + 1;
          break;
        case kBlank:
          if (s.textMode == 2) {
            StartRunAt(sc, pos);
            ++s.lineLength;
          } else {
            TakeWhiteSpace(sc, pos, c);
          }
          break;
        case kBreak:
          if (s.textMode == 2) {
            TakePreformattedBreak(sc, pos);
          } else {
            TakeWhiteSpace(sc, pos, c);
          }
          if (c == '\r') s.skipLineFeed = true;
          break;
        case kTab:
          if (s.textMode == 2) {
            CopyRun(sc, pos);
            s.line += '\t';
            ++s.lineLength;
            sc.runStart = pos + 1;
          } else {
            // Elsewhere a TAB is white space like a blank: copied, it would glue two words
            // together and take a column that the line's length does not count.
            TakeWhiteSpace(sc, pos, c);
          }
          break;
        case kAmp: {
          Step step = TakeReference(sc, pos, last);
          if (step == Step::kWait) return pos;
          if (step == Step::kNext) {
            s.whiteSpace = false;
            StartRunAt(sc, pos);
            ++s.lineLength;
          }
          break;
        }
        case kLess: {
          Step step = TakeLess(sc, pos, last);
          if (step == Step::kWait) return pos;
          if (step == Step::kNext) {
            s.whiteSpace = false;
            StartRunAt(sc, pos);
            ++s.lineLength;
          }
          if (sc.tableStart) return pos;
          break;
        }
      }
    }
    pos = last + 1;
    if (s.textMode == 1) continue;
    if (AfterCharacter(sc, last) == Step::kWait) return pos;
  }
  return size;
}

}  // namespace

ChunkEnd ParseChunk(ConversionContext& cx, std::string& text, std::string& output, ParserState& s) {
  Scanner sc{cx, s, output, text, s.chunkKind != 0};
  if (s.runPending && s.textMode != 1) sc.runStart = 0;
  std::size_t consumed = ScanText(sc);
  s.runPending = sc.runStart != kNoRun;
  CopyRun(sc, consumed);
  if (sc.tableStart) {
    text.erase(0, consumed);
    return ChunkEnd::kTable;
  }
  if (!sc.final) {
    text.erase(0, consumed);
    return ChunkEnd::kDone;
  }
  // The text is done: the line being built is finished too.
  if (!s.line.empty()) OutputLine(cx, s, output);
  s.runPending = false;
  s.wrapCheckPending = false;
  s.skipLineFeed = false;
  s.skipPreBreak = false;
  s.heldSearched = 0;
  text.clear();
  return ChunkEnd::kDone;
}
