#pragma once
// The families of tags and their handlers (called by HandleTag with the tag in the scanner).

#include "convert/scanner.h"

enum class Family {
  kNone,  // dropped without effect
  kLineBreak,
  kBlock,
  kHeading,  // headings, quotations, preformatted text
  kParagraph,
  kPhrase,
  kAnchor,
  kImage,
  kFrame,
  kComment,
  kCommentEnd,
  kHidden,  // SCRIPT and STYLE: their text up to their end tag is no part of the page
};

// What the name lists of the phrase family say about a name (Scanner::tagFlags).
inline constexpr int kPopsStyle = 1;  // a closing style
inline constexpr int kEmphasis = 2;   // colour 8
inline constexpr int kBold = 4;       // colour 7
inline constexpr int kRaised = 8;     // SUP, SUB, FNOTE: colour 4

void LineBreakTag(Scanner& sc);
void BlockTag(Scanner& sc);
void HeadingTag(Scanner& sc);
void ParagraphTag(Scanner& sc);
void PhraseTag(Scanner& sc);
void AnchorTag(Scanner& sc);
void ImageTag(Scanner& sc);
void FrameTag(Scanner& sc);
// A COMMENT block: everything up to "</COMMENT>" is dropped.
void CommentTag(Scanner& sc);
// A script or a style sheet: everything up to its end tag is dropped.
void HiddenTag(Scanner& sc);

// Shared steps of the handlers.
void PushColour(Scanner& sc, int colour);
void PopColour(Scanner& sc);
void UndoLooseDefinition(ParserState& s);
// ALIGN of a heading or paragraph: "CENTER" 1, "RIGHT" 2, else 0.
int AlignmentOf(const Scanner& sc);
