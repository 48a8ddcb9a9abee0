#pragma once
// Writing the page file of a conversion: the finished page lines in batches, counted into
// packs, then the trailer. The page's tables are built in the context's page tables as
// they go.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/dos/shared_files.h"

struct Browser;
struct ConversionContext;

// Finished page lines are written once this many bytes of them are pending (and before a
// table and at the end).
inline constexpr std::size_t kPageLinesBatch = 1 << 16;

// Writes finished page lines (to file 1, or to the converter's consumer of page lines) and
// empties `lines`.
void WritePageLines(ConversionContext& cx, std::string& lines);
// The 1-based page file position where the next page line written will begin.
std::int64_t NextPageLinePosition(const ConversionContext& cx);
// Counts a page line of the document just appended to `output`, the pending output: every
// hundredth line starts a new pack.
void CountPageLine(ConversionContext& cx, const std::string& output);

// Writes the empty line, the end marker and the trailer (the title and the tables of the
// page, the links and anchors the conversion met) to file 1, then closes file 1; how that
// went is the converter's page file error.
void WriteTrailer(ConversionContext& cx);

// Writes a page file whole or not at all: `write` writes the page lines and the trailer to
// file 1, which is open for output on a scratch file beside `pageFile`; the scratch file
// replaces `pageFile` only when every byte of it was written. Otherwise the message names
// `pageFile` and the reason, false is returned and `pageFile` is as it was. A page file that
// other users share (a stockpile copy) gets exactly the read access `shared`.
bool WritePageFile(Browser& b, const std::string& pageFile, const std::function<void()>& write,
                   const std::optional<dos::ReadAccess>& shared = std::nullopt);
