#pragma once
// The page file: display lines with in-line codes, an end marker and a trailer of tables.
// The browser's readers take page lines through ReadPageLine (the --dump printer splits
// the converter's lines by the same rules, as they come); every writer ends with WriteTrailer.

#include <cstdint>
#include <functional>
#include <string>

struct Browser;

// The line that separates the page lines from the trailer.
inline constexpr char kEndMarker[] = "<[{--EOF--}]>";
inline constexpr int kEndMarkerLength = 13;

// Reader states: -99 restarts a read at the file's position, -999 reports the end.
inline constexpr int kReaderRestart = -99;
inline constexpr int kReaderEnd = -999;

// Finished page lines are written once this many bytes of them are pending (and before a
// table and at the end).
inline constexpr std::size_t kPageLinesBatch = 1 << 16;

// Writes finished page lines (to file 1, or to the converter's consumer of page lines) and
// empties `lines`.
void WritePageLines(Browser& b, std::string& lines);
// The 1-based page file position where the next page line written will begin.
std::int64_t NextPageLinePosition(const Browser& b);
// Counts a page line of the document just appended to `output`, the pending output: every
// hundredth line starts a new pack.
void CountPageLine(Browser& b, const std::string& output);

// Writes the empty line, the end marker and the trailer (title from the main window's
// caption, the tables from the page state) to file 1, then closes file 1.
void WriteTrailer(Browser& b);

// Writes a page file whole or not at all: `write` writes the page lines and the trailer to
// file 1, which is open for output on a scratch file beside `pageFile`; the scratch file
// replaces `pageFile` only when every byte of it was written. Otherwise the message names
// `pageFile` and the reason, false is returned and `pageFile` is as it was.
bool WritePageFile(Browser& b, const std::string& pageFile, const std::function<void()>& write);

// The next line of an open file without its CR LF, read in 4096-byte pieces. A final Ctrl-Z
// is dropped. With readerState -999 the returned text is not a line.
std::string ReadPageLine(Browser& b, int file, int& readerState);

// A number as trailers print it: a leading blank (or minus sign) and a trailing blank.
std::string FramedNumber(long long value);
