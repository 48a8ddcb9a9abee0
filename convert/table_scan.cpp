// The scan of a table portion. The text is walked once; cells keep their raw HTML for the
// line builder, and each column's measures come from the words and lines of its cells.

#include "convert/table_scan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "convert/convert_util.h"
#include "convert/htmparse.h"
#include "page/line_codes.h"

namespace {

constexpr std::string_view kCommentOpen = "<!--";
constexpr std::string_view kCommentClose = "-->";
constexpr std::string_view kCaptionEnd = "</CAPTION>";

// Tags that end a measured line inside a cell, by name.
constexpr std::array<std::string_view, 14> kLineEndingNames{
    "<BR>",  "<P>",   "<HR>",  "</P>", "<DL>",          "<DD>",  "<DT>",
    "</DL>", "</DD>", "</DT>", "<LI>", "</BLOCKQUOTE>", "</UL>", "</OL>"};
// ... and by their first three characters (headings, lists and quotations with attributes).
constexpr std::string_view kLineEndingStarts = "<H1<H2<H3<H4<H5<H6<UL<OL<BL<P ";

// A tag's characters as its upper-cased text has them: line breaks and TABs are blanks.
char TagChar(char c) {
  return (c == '\r' || c == '\n' || c == '\t') ? ' ' : UpperAscii(c);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\r' || c == '\n';
}

// The code brackets "«" and "»", which a page shows as two characters each.
bool IsBracket(char c) {
  return c == kCodeStart || c == kCodeEnd;
}

// The first "<", blank, CR, LF or code bracket of `text` from `from` on, or its size.
std::size_t WordEnd(std::string_view text, std::size_t from) {
#if defined(__SSE2__)
  for (; from + 16 <= text.size(); from += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
    // The brackets, 0xAE and 0xAF, are the only bytes that give 0xAF with their lowest bit set.
    const __m128i brackets =
        _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(1)), _mm_set1_epi8(kCodeEnd));
    const __m128i stops = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('<')), _mm_cmpeq_epi8(v, _mm_set1_epi8(' '))),
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')),
                                  _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                     brackets));
    const unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(stops));
    if (hits != 0) return from + static_cast<std::size_t>(std::countr_zero(hits));
  }
#endif
  while (from < text.size() && text[from] != '<' && !IsBlank(text[from]) && !IsBracket(text[from]))
    ++from;
  return from;
}

int AlignmentOf(std::string_view value, int otherwise) {
  if (value == "LEFT") return 0;
  if (value == "CENTER") return 1;
  if (value == "RIGHT") return 2;
  return otherwise;
}

class PortionScanner {
 public:
  explicit PortionScanner(const ScanInput& input) : in_(input), text_(input.text) {}

  PortionScan Run();

 private:
  void Restore(const ScanCarry& carry);
  // One step at pos_; false when the scan must stop here (the text ends too soon).
  bool Step();
  // Hidden text from pos_ on, up to `close`: false when its end is not in the text yet.
  bool TakeHidden(std::string_view close);
  // Hidden text that opens at `at` and whose end is looked for from `from` on.
  bool TakeHiddenFrom(std::size_t at, std::size_t from, std::string_view close);
  bool TakeLess();
  // The tag from pos_ to `gt`, whose name is in name_.
  void TakeTag(std::size_t gt);
  void OrdinaryInCell();
  void StartText(std::size_t at) {
    if (cellOpen_ && textStart_ == std::string::npos) textStart_ = at;
  }
  // Appends the open cell's text up to `at` (the cell stays open).
  void KeepText(std::size_t at);
  void FinishCell(std::size_t at);
  void OpenRow(std::size_t at, bool continued);
  void OpenCell(const std::string& tagText, bool header);
  ColumnMeasure& Column(int column);
  void EndMeasuredLine();
  void Finish();
  // The first "</CAPTION>" from `from` on, npos when there is none.
  std::size_t CaptionEnd(std::size_t from);

  const ScanInput& in_;
  std::string_view text_;
  PortionScan out_;
  std::size_t pos_ = 0;
  std::size_t stop_ = std::string::npos;  // where the scan stopped for want of text

  bool newRow_ = true;
  int rowsCompleted_ = 0;
  std::vector<std::size_t> rowStarts_;
  std::size_t nextRowStart_ = 0;
  int rowAlignment_ = 0;

  bool cellOpen_ = false;
  std::size_t cellTag_ = 0;  // where the open cell's tag begins
  int measuredColumns_ = 0;  // columns with a finished cell
  bool header_ = false;
  int cellAlignment_ = 0;
  int column_ = 0;
  std::size_t textStart_ = std::string::npos;
  int word_ = 0;
  int line_ = 0;
  bool whiteSpace_ = false;
  // The end of the comment, script or style sheet the portion began inside, empty if none.
  std::string_view hiddenEnd_;
  std::size_t captionAt_ = 0;
  // The last search for a caption's end: searches only move forward, so its answer stands
  // until the scan passes it (many CAPTION tags without an end cost one search).
  bool captionSearched_ = false;
  std::size_t captionEnd_ = std::string::npos;
  // The last place where the text may be cut inside a row: after a tag or at white space.
  std::size_t lastSafe_ = 0;
  std::string tagText_;
  TagNameBuffer nameBuffer_;
  std::string_view name_;
};

void PortionScanner::Restore(const ScanCarry& carry) {
  rowAlignment_ = carry.rowAlignment;
  hiddenEnd_ = carry.hiddenEnd;
  if (!carry.inRow) return;
  OpenRow(0, true);
  if (!carry.inCell) {
    // Cells already written stand empty in this part of the row.
    out_.rows.back().cells.resize(static_cast<std::size_t>(carry.column));
    column_ = carry.column;
    return;
  }
  TableRow& row = out_.rows.back();
  row.cells.resize(static_cast<std::size_t>(carry.column - 1));
  row.cells.push_back(TableCell{carry.header ? "<B>" : "", carry.cellAlignment});
  column_ = carry.column;
  Column(column_);
  cellOpen_ = true;
  header_ = carry.header;
  cellAlignment_ = carry.cellAlignment;
  whiteSpace_ = true;
}

ColumnMeasure& PortionScanner::Column(int column) {
  if (static_cast<int>(out_.columns.size()) < column)
    out_.columns.resize(static_cast<std::size_t>(column));
  return out_.columns[static_cast<std::size_t>(column - 1)];
}

void PortionScanner::EndMeasuredLine() {
  ColumnMeasure& m = Column(column_);
  m.preferred = std::max(m.preferred, line_);
  m.shortest = std::max(m.shortest, word_);
  word_ = 0;
  line_ = 0;
}

void PortionScanner::KeepText(std::size_t at) {
  if (!cellOpen_ || textStart_ == std::string::npos || at < textStart_) return;
  std::string_view piece = text_.substr(textStart_, at - textStart_);
  std::size_t lead = piece.find_first_not_of(" \r\n");
  if (lead != std::string_view::npos) out_.rows.back().cells.back().text.append(piece.substr(lead));
  textStart_ = std::string::npos;
}

void PortionScanner::FinishCell(std::size_t at) {
  if (!cellOpen_) return;
  KeepText(at);
  if (header_) out_.rows.back().cells.back().text += "</B>";
  if (column_ > 0) EndMeasuredLine();
  measuredColumns_ = std::max(measuredColumns_, column_);
  cellOpen_ = false;
}

void PortionScanner::OpenRow(std::size_t at, bool continued) {
  rowsCompleted_ = static_cast<int>(out_.rows.size());
  out_.rows.push_back(TableRow{{}, continued});
  // Most rows have as many cells as the rows before them.
  out_.rows.back().cells.reserve(
      std::max<std::size_t>(out_.columns.size(), static_cast<std::size_t>(in_.knownColumns)));
  rowStarts_.push_back(at);
  column_ = 0;
  newRow_ = false;
}

void PortionScanner::OpenCell(const std::string& tagText, bool header) {
  ++out_.cellsFound;
  cellOpen_ = true;
  header_ = header;
  cellAlignment_ = header ? 1 : rowAlignment_;
  cellAlignment_ = AlignmentOf(AttributeValue(tagText, " ALIGN"), cellAlignment_);
  ++column_;
  ColumnMeasure& m = Column(column_);
  const std::string_view width = AttributeValue(tagText, "WIDTH");
  if (!width.empty() && width.back() == '%' && m.percentage < 0.05) {
    double share = ReadDecimal(width) / 100;
    m.percentage = share < 0.05 ? 0 : share;
  }
  // White space right after the cell tag is no part of the cell's text, but it is measured
  // like any white space that does not follow other white space.
  out_.rows.back().cells.push_back(TableCell{header ? "<B>" : "", cellAlignment_});
}

void PortionScanner::OrdinaryInCell() {
  if (!cellOpen_) return;
  StartText(pos_);
  ++word_;
  ++line_;
}

bool PortionScanner::TakeHidden(std::string_view close) {
  std::size_t end =
      close == kCommentClose ? text_.find(close, pos_) : FindNoCase(text_, close, pos_);
  if (end == std::string_view::npos) {
    if (!in_.sourceEnds) return false;
    pos_ = text_.size();  // the hidden text runs to the end of the document
    return true;
  }
  hiddenEnd_ = {};
  pos_ = end + close.size();
  lastSafe_ = pos_;
  return true;
}

bool PortionScanner::TakeHiddenFrom(std::size_t at, std::size_t from, std::string_view close) {
  // Hidden text is cell text (the line builder drops it later); its tags are not the
  // table's, and it measures nothing.
  StartText(at);
  pos_ = from;
  if (TakeHidden(close)) return true;
  // At the start of a portion the hidden text is longer than the portion: it is dropped as
  // it goes by.
  if (at == 0) hiddenEnd_ = close;
  pos_ = at;
  return false;
}

bool PortionScanner::TakeLess() {
  // The "-->" may begin right after "<!".
  if (text_.substr(pos_, kCommentOpen.size()) == kCommentOpen)
    return TakeHiddenFrom(pos_, pos_ + 2, kCommentClose);
  std::size_t end = pos_ + 1;
  while (end < text_.size() && text_[end] != '>' && text_[end] != '<') ++end;
  // A tag longer than a whole portion is no tag.
  if (end == text_.size() && !in_.sourceEnds && pos_ > 0) return false;
  if (end == text_.size() || text_[end] == '<') {
    OrdinaryInCell();  // a "<" that is no tag
    ++pos_;
    return true;
  }
  name_ = TableTagName(text_.substr(pos_, end - pos_ + 1), nameBuffer_);
  if (name_ == "<SCRIPT>") return TakeHiddenFrom(pos_, end + 1, kScriptEnd);
  if (name_ == "<STYLE>") return TakeHiddenFrom(pos_, end + 1, kStyleEnd);
  TakeTag(end);
  return true;
}

std::size_t PortionScanner::CaptionEnd(std::size_t from) {
  if (!captionSearched_ || (captionEnd_ != std::string::npos && captionEnd_ < from)) {
    captionEnd_ = FindNoCase(text_, kCaptionEnd, from);
    captionSearched_ = true;
  }
  return captionEnd_;
}

void PortionScanner::TakeTag(std::size_t gt) {
  const std::size_t lt = pos_;
  const std::string_view raw = text_.substr(lt, gt - lt + 1);
  const std::string_view name = name_;
  // Only the table's own tags need their attributes.
  const bool table = name.starts_with("<TABLE");
  const bool caption = name.starts_with("<CAPTION");
  // A row's or cell's tag that is its name alone ("<TD>", "<td/>") has none.
  const bool cellOrRow = name == "<TR>" || name == "<TD>" || name == "<TH>";
  const bool attributes = table || caption || (cellOrRow && raw.size() > name.size() + 1);
  if (attributes) {
    tagText_.assign(raw);
    for (char& c : tagText_) c = TagChar(c);
  } else {
    tagText_.clear();
  }
  pos_ = gt + 1;
  lastSafe_ = pos_;
  bool structure = true;
  if (table) {
    if (!(in_.startsTable && lt == 0)) out_.nested = true;
    std::size_t at = tagText_.find("BORDER");
    out_.border = at != std::string::npos && GetAttribute(tagText_, "BORDER") != "0";
    // Text before a nested table stays in its cell.
    KeepText(lt);
  } else if (caption && CaptionEnd(gt + 1) != std::string_view::npos) {
    std::size_t end = CaptionEnd(gt + 1);
    std::string_view inner = text_.substr(gt + 1, end - gt - 1);
    // Blanks are trimmed, line breaks are not: one at the end is the blank it becomes.
    std::size_t first = inner.find_first_not_of(" \t");
    std::size_t last = inner.find_last_not_of(" \t");
    TableCaption caption;
    if (first != std::string_view::npos) caption.text = inner.substr(first, last - first + 1);
    // ALIGN is asked for with its blank, as for rows and cells: bare, it is found inside
    // VALIGN, and <CAPTION VALIGN=BOTTOM ALIGN=LEFT> would lose its LEFT.
    const std::string_view align = AttributeValue(tagText_, " ALIGN");
    if (GetAttribute(tagText_, "VALIGN") == "BOTTOM" || align == "BOTTOM") caption.position = -1;
    if (align == "LEFT") caption.alignment = 0;
    if (align == "RIGHT") caption.alignment = 2;
    out_.caption = std::move(caption);
    captionAt_ = lt;
    KeepText(lt);
    pos_ = end + kCaptionEnd.size();
    lastSafe_ = pos_;
  } else if (name == "<TR>") {
    FinishCell(lt);
    rowAlignment_ = AlignmentOf(AttributeValue(tagText_, " ALIGN"), 0);
    OpenRow(lt, false);
  } else if (name == "</TR>") {
    FinishCell(lt);
    column_ = 0;
    newRow_ = true;
    rowsCompleted_ = static_cast<int>(out_.rows.size());
    nextRowStart_ = pos_;
  } else if (name == "<TH>" || name == "<TD>") {
    FinishCell(lt);
    // A row with more cells than a table may have columns goes on in a new row.
    if (newRow_ || column_ >= kMaxTableColumns) OpenRow(lt, false);
    cellTag_ = lt;
    OpenCell(tagText_, name == "<TH>");
  } else if (name == "</TH>" || name == "</TD>") {
    FinishCell(lt);
  } else if (name == "</TABLE>") {
    FinishCell(lt);
    rowsCompleted_ = static_cast<int>(out_.rows.size());
    out_.tableEnd = true;
    out_.afterTable = pos_;
  } else {
    structure = false;
    if (cellOpen_) {
      const char start[3] = {'<', TagChar(raw[1]), raw.size() > 2 ? TagChar(raw[2]) : '>'};
      if (std::find(kLineEndingNames.begin(), kLineEndingNames.end(), name) !=
              kLineEndingNames.end() ||
          kLineEndingStarts.find(std::string_view(start, 3)) != std::string_view::npos)
        EndMeasuredLine();
      StartText(lt);
    }
  }
  if (structure) textStart_ = std::string::npos;
}

bool PortionScanner::Step() {
  if (!hiddenEnd_.empty()) return TakeHidden(hiddenEnd_);
  const char c = text_[pos_];
  if (c == '<') return TakeLess();
  if (IsBlank(c)) {
    if (cellOpen_ && !whiteSpace_) {
      ++line_;
      whiteSpace_ = true;
      ColumnMeasure& m = Column(column_);
      m.shortest = std::max(m.shortest, word_);
      word_ = 0;
    }
    lastSafe_ = pos_;
    ++pos_;
    return true;
  }
  // A stretch of ordinary characters; a bracket can only be its first, and takes two columns.
  const std::size_t end = WordEnd(text_, pos_ + 1);
  if (cellOpen_) {
    StartText(pos_);
    const int columns = static_cast<int>(end - pos_) + (IsBracket(c) ? 1 : 0);
    word_ += columns;
    line_ += columns;
  }
  whiteSpace_ = false;
  pos_ = end;
  return true;
}

void PortionScanner::Finish() {
  const std::size_t end = std::min(stop_, text_.size());
  if (out_.tableEnd || in_.sourceEnds) {
    // The table ends here: every row is complete, the last one without its </TR> too.
    FinishCell(end);
    return;
  }
  if (rowsCompleted_ > 0) {
    out_.rows.resize(static_cast<std::size_t>(rowsCompleted_));
    out_.cut = rowsCompleted_ < static_cast<int>(rowStarts_.size())
                   ? rowStarts_[static_cast<std::size_t>(rowsCompleted_)]
                   : std::max(nextRowStart_, rowStarts_.back());
    out_.carry.rowAlignment = rowAlignment_;
    if (captionAt_ >= out_.cut) out_.caption.reset();
    return;
  }
  // No row was completed: the portion ends inside the one row, which goes on in the next
  // portion. The cut is made where no tag or word is broken when the text allows.
  std::size_t cut = end;
  if (stop_ == std::string::npos && lastSafe_ >= end / 2) cut = lastSafe_;
  if (stop_ == 0) {
    // Inside hidden text longer than a portion: keep only what may begin its end.
    cut = text_.size() - std::min<std::size_t>(text_.size(), hiddenEnd_.size() - 1);
    out_.carry.hiddenEnd = hiddenEnd_;
    textStart_ = std::string::npos;
  }
  cut = std::min(std::max<std::size_t>(cut, 1), text_.size());
  if (cellOpen_ && cellTag_ > 0 && column_ > std::max(measuredColumns_, in_.knownColumns)) {
    // A cell that opens a new column goes whole to the next portion, where it is measured
    // whole: the width of its column must not come from a part of its text.
    cut = cellTag_;
    out_.rows.back().cells.pop_back();
    out_.columns.resize(static_cast<std::size_t>(column_ - 1));
    cellOpen_ = false;
    --column_;
    // A row that has nothing left here starts in the next portion.
    if (out_.rows.back().cells.empty()) out_.rows.pop_back();
  }
  out_.cut = cut;
  ScanCarry& carry = out_.carry;
  carry.rowAlignment = rowAlignment_;
  if (out_.rows.empty()) return;
  carry.inRow = true;
  carry.column = column_;
  carry.inCell = cellOpen_;
  carry.header = header_;
  carry.cellAlignment = cellAlignment_;
  if (cellOpen_) {
    KeepText(cut);
    if (header_) out_.rows.back().cells.back().text += "</B>";
    EndMeasuredLine();
  }
  if (captionAt_ >= cut) out_.caption.reset();
}

PortionScan PortionScanner::Run() {
  Restore(in_.carry);
  std::size_t nextReport = 500;
  while (pos_ < text_.size() && !out_.tableEnd) {
    if (!Step()) {
      stop_ = pos_;
      break;
    }
    if (in_.progress && pos_ >= nextReport) {
      in_.progress(static_cast<int>(std::lround(1000.0 * pos_ / text_.size())));
      nextReport = pos_ + 500;
    }
  }
  Finish();
  return std::move(out_);
}

}  // namespace

std::string_view TableTagName(std::string_view rawTag, TagNameBuffer& buffer) {
  std::size_t end = 0;
  while (end < rawTag.size() && end + 1 < buffer.size()) {
    const char c = TagChar(rawTag[end]);
    if (c == '>' || (end >= 2 && c == ' ')) break;
    buffer[end++] = c;
  }
  // A name longer than the buffer holds is cut short, without its ">".
  if (end < rawTag.size() && end + 1 >= buffer.size() && rawTag[end] != '>' &&
      TagChar(rawTag[end]) != ' ')
    return std::string_view(buffer.data(), end);
  if (end < rawTag.size() && rawTag[end] == '>' && end > 2 && buffer[end - 1] == '/') --end;
  buffer[end++] = '>';
  return std::string_view(buffer.data(), end);
}

PortionScan ScanPortion(const ScanInput& input) {
  return PortionScanner(input).Run();
}
