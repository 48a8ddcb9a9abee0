#pragma once
// The working state of one ParseChunk call, shared by the line builder, the line output and
// the tag handler.

#include <string>

#include "convert/htmparse.h"

inline constexpr std::size_t kNoRun = std::string::npos;
// A "<" without a ">" within this many characters is no tag.
inline constexpr std::size_t kMaxTagLength = std::size_t{1} << 21;
// Indentation never leaves fewer columns than this for the text.
inline constexpr int kMinTextWidth = 10;

struct Scanner {
  ConversionContext& cx;
  ParserState& s;
  std::string& output;
  const std::string& text;
  bool final;                     // the text ends where the document (or cell) ends
  std::size_t runStart = kNoRun;  // start of the text not yet copied into the line
  bool runWasPending = false;     // for a tag: a run was pending when it was met
  bool runEnded = false;          // the tag's handler ended the run
  bool tableStart = false;        // the tag starts a table
  // Where the pending run's line feeds (between words) may lie: from the first to the last.
  std::size_t runFirstLineFeed = kNoRun;
  std::size_t runLastLineFeed = 0;
  std::string_view tagText{};  // the tag, upper-cased, line breaks as blanks
  std::string tagBuffer{};     // where tagText is made when it is not a family name itself
  std::string_view tagName{};  // in tagText, or in tagNameText when it differs from its start
  std::string tagNameText{};
  int tagFlags = 0;  // what the family lists say about the name
};

// Copies the pending run up to (not including) `upTo` into the line; the run ends.
void CopyRun(Scanner& sc, std::size_t upTo);
// Appends text that a tag puts on the line (an image's ALT text, without the run pending),
// wrapping it as the same text in the source would wrap: a line that is full is cut at its
// last blank, a word longer than the room at the margin. The last character is left for
// the wrap after the tag.
void AppendTagText(Scanner& sc, std::string_view text);
// Handles the tag text[lt..gt]. On return the run restarts after the tag if it was pending
// and the handler did not end it.
void HandleTag(Scanner& sc, std::size_t lt, std::size_t gt);
// Text that is hidden up to an end marker (ParserState::commentEnd).
enum HiddenKind : int {
  kCommentHidden = 1,  // "<!--" up to "-->"
  kCommentBlock = 2,   // a COMMENT block up to "</COMMENT>"
  kScriptBlock = 3,    // a script up to "</SCRIPT>"
  kStyleBlock = 4,     // a style sheet up to "</STYLE>"
};
// Enters hidden text of `kind`; the run restarts after it when one was pending before it.
void EnterComment(Scanner& sc, int kind, bool runWasPending);

// The indentation and quotation indentation as they are laid out (never leaving fewer than
// kMinTextWidth columns), and the width left for text.
int LayoutIndent(const ParserState& s);
int LayoutQuoteIndent(const ParserState& s);
int ClampedAvailableWidth(const ParserState& s);
inline int AvailableWidth(const ParserState& s) {
  const int indent = s.indent < 0 ? 0 : s.indent;
  if (s.quoteIndent >= 0 && indent + s.quoteIndent <= s.width - kMinTextWidth)
    return s.width - indent - s.quoteIndent;
  return ClampedAvailableWidth(s);
}

// A blank line: an empty page line (blanks in a table cell). Codes on the line being built
// stay there for the next line, and the links and anchors met on it move along.
void BlankLine(ConversionContext& cx, ParserState& s, std::string& output);
// Adds a finished line of its own (codes included, without CR LF) to the output and counts
// it; `width` is its visible width.
void AddFinishedLine(ConversionContext& cx, const ParserState& s, std::string& output,
                     std::string_view line, int width);
// Appends a code to the line being built.
inline void AppendCode(ParserState& s, std::string_view code) {
  s.line += code;
  s.lineCodes = true;
}
// Moves the links whose first code stands in `line`, recorded for page line `lineNumber`,
// on by `by` lines, and with `anchorsToo` the anchors recorded for that line.
void MoveLinksAndAnchors(ConversionContext& cx, std::string_view line, int lineNumber, int by,
                         bool anchorsToo);
