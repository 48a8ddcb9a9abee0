#pragma once
// The HTML and plain-text converter (module HTMPARSE): character references and the style
// stack, the tag handler, the line builder and the conversion drivers. The converters read
// the source open as file 2 and write the page file open for output as file 1. The entry
// points take the browser; what runs inside them takes a conversion context
// (convert/conversion.h), so that a segment of a document can be converted on a thread of
// its own.

#include <optional>
#include <string>
#include <string_view>

#include "convert/conversion.h"
#include "convert/convert_state.h"
#include "convert/parser_state.h"
#include "platform/dos/shared_files.h"

struct Browser;
namespace dos {
class DosSystem;
}

// --- Character references and the style stack ---

// Replaces one reference ("&" to ";") by its CP437 text; `recognised` becomes -1, or 0 when
// the reference is unknown (the text then stays as it was).
void DecodeEntity(std::string& text, int& recognised);
// The same decoding as a view: the text a reference stands for (a character made from its
// number is kept in `byte`, which the view then shows), or nothing when it is unknown.
std::optional<std::string_view> DecodeReference(std::string_view reference, char& byte);
// The string with every recognised reference replaced (page titles).
std::string ReplaceEntities(const std::string& text);
// Pushes (1) the colour just set in `state.colour`, pops (-1) or keeps it (0); returns the
// code of the colour in force afterwards.
std::string ColourCode(int operation, ParserState& state);
// Maps a FONT SIZE value to a colour, stored in `colour`; returns its code.
std::string FontSizeColour(int& colour, const std::string& sizeText);

// --- Tags ---

// The value of an attribute in an upper-cased tag text, or "". The name is found as a plain
// substring (so "ALIGN" is also found inside "VALIGN").
std::string GetAttribute(std::string_view tagText, std::string_view name);
// The same value as a view into the tag text.
std::string_view AttributeValue(std::string_view tagText, std::string_view name);
// Chooses the marker style and first counter of list level `level` (type 1 UL, -1 OL).
void StartListLevel(int type, int level, ParserState& state);
// Advances the counter of list level `level`; returns its type and the new value.
void NextListLabel(int level, ParserState& state, int& type, int& value);
// The title of the document a FRAME names (found through `dos`), read from its head, which
// also makes it the page's title; a fixed text when there is none. The page's own
// conversion gives a FRAME its title so.
std::string ReadFrameTitle(ConversionContext& cx, const dos::DosSystem& dos,
                           const std::string& source);

// --- Line building ---

enum class ChunkEnd {
  kDone,   // the text was converted as far as it can be until more of it comes
  kTable,  // a table starts: the text left over begins with its "<TABLE" tag
};

// Converts HTML text into finished page lines appended to `output`. On return `text` holds
// what could not be converted yet (an unfinished tag, reference or comment end at the end of
// text that goes on), to be put in front of the next chunk; with `chunkKind` 1 or 2 the
// whole text is converted and the line being built is finished too.
ChunkEnd ParseChunk(ConversionContext& cx, std::string& text, std::string& output,
                    ParserState& state);
// Finishes the line being built as a page line (also an empty one).
void OutputLine(ConversionContext& cx, ParserState& state, std::string& output);

// --- Conversion drivers ---

// Reads the next chunk of the source (file 2) into `text` and shows the progress; false
// when every byte had been read.
bool ReadChunk(ConversionContext& cx, std::string& text);
// Reads a chunk of at most `size` bytes through `reader` into `text`; the progress is shown
// for the page's source only (not for a frame's document). False when every byte had been
// read.
bool ReadSourceChunk(ConversionContext& cx, SourceReader& reader, std::size_t size,
                     std::string& text);
// Reads the head of the document open as `file` (the source or a frame's document): sets
// the page title from it and returns the text after the head.
std::string ReadHead(ConversionContext& cx, int file, std::string& title);
// Starts the page's tables, counters and pending output afresh; `maxWidth` is the width the
// page has at least.
void StartPageTables(ConversionContext& cx, int maxWidth);
// Convert the source open as file 2 into the page file open as file 1, then close both.
void ConvertHtml(Browser& b, const std::string& sourcePath);
void ConvertText(Browser& b, const std::string& sourcePath);

// What the first bytes of a file look like: 1 HTML, 2 text, 3 binary (the message has
// been shown then).
int SniffFileType(Browser& b, std::string_view buffer);

// Converts a source file into a page file, as navigation does: an empty, unreadable or
// binary file gives its message and false before anything is written; otherwise
// ConvertHtml or ConvertText writes `pageFile` whole (WritePageFile), or it stays as it was
// and false comes with its message. A page file that other users share gets exactly the
// read access `shared`.
bool ConvertSourceFile(Browser& b, const std::string& dosPath, const std::string& pageFile,
                       const std::optional<dos::ReadAccess>& shared = std::nullopt);

// Shows a message of the converter: a message box, or a line on the message sink when the
// converter runs without windows.
void ConversionMessage(Browser& b, const std::string& text);
