#pragma once
// The state of the line builder that lives from one ParseChunk call to the next: one for a
// document, and one per table column while a table is laid out (it is copied as a whole).
// Besides the layout fields it carries the scanner's own small state (the line being built,
// a run that goes on, the white-space flag, a CR whose LF may open the next text), so that
// the place where the source is cut into chunks never changes the page.

#include <string>

#include "platform/one_based.h"

inline constexpr int kPageWidth = 78;
inline constexpr int kMaxListLevel = 9;

struct ParserState {
  int textMode = 0;        // 0 normal text; 1 inside a comment; 2 preformatted
  int chunkKind = 0;       // 0 more input follows; 1 last text of the document; 2 table cell
  int lastLineLength = 0;  // visible length of the last line output; -1 after a table
  int lineLength = 0;      // visible length of the line being built
  int width = kPageWidth;
  int indent = 0;  // a negative -n marks a list item's first line whose marker fills n columns
  int quoteIndent = 0;
  int alignment = 0;  // 0 left, 1 centred, 2 right
  int inLink = 0;     // -1 while an anchor with a target is open
  int colour = 0;
  int styleDepth = 0;
  OneBased<int> styleStack = OneBased<int>(3);
  int defListLevel = 0;
  int defListBase = 0;
  int looseDefinition = 0;
  int listLevel = 0;
  OneBased<int> listType = OneBased<int>(kMaxListLevel);
  OneBased<int> listCounter = OneBased<int>(kMaxListLevel);

  // The line being built, codes included (its visible length is lineLength).
  std::string line;
  // The line may hold codes; a line without is output without looking for them.
  bool lineCodes = false;
  // Text is copied run by run; a run that was still open when the text ran out goes on at
  // the start of the next text.
  bool runPending = false;
  bool whiteSpace = false;
  bool skipLineFeed = false;      // the last character taken was a CR
  bool skipPreBreak = false;      // a line break right after <PRE> is not part of the block
  bool wrapCheckPending = false;  // the width was reached; the "</" test needs more text
  int commentEnd = 0;             // in textMode 1: what ends the hidden text (HiddenKind)
  int modeBeforeComment = 0;
  bool runAfterComment = false;  // a run was pending when the comment began
  // The colour and the link the last line output left open: the next line starts with
  // their codes, and a line ends by closing them.
  std::string colourOpening;
  std::string linkOpening;
  // Alignments remembered at <CENTER> and at a heading.
  int centreAlignment = 0;
  int headingAlignment = 0;
  // How much of a held-back unfinished tag has been searched already.
  std::size_t heldSearched = 0;

  bool operator==(const ParserState&) const = default;
};
