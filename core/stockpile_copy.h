#pragma once
// Adding a page to the stockpile: its copy is written whole under a scratch name in permDir,
// then, under the index's exclusive lock, it gets the next free number and its record. Two
// users who add pages at the same moment take turns at the lock, so no number is given
// twice and no record is lost.

#include <string>

#include "core/stockpile_index.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/shared_files.h"

struct Browser;

// What an index says about adding a copy of a source: the highest copy number in it, and
// whether a record for the source is there already (the first record for a path is the one
// every lookup uses, so a second one would never be). A record is the source's when the
// lookup would take it for the source (SameSource): a file whose name differs only in case
// is another file.
struct StockpileFacts {
  int highest = 0;
  bool recorded = false;
  bool Full() const { return highest >= kStockpileMaxCopies; }
  // Takes one record into account; always goes on to the next.
  bool Count(Browser& b, const StockpileRecord& record, const std::string& source);
};

// The read access a stockpile copy of a source gets: the source's own for the group and
// for others (none when it cannot be read).
dos::ReadAccess CopyAccess(Browser& b, const std::string& sourcePath);

// Writes a copy of the file open as `from` into a new scratch file in `directory`, with
// `access` and the last-write time of the original, checked to hold every byte (and, for a
// page file, its end marker); `scratch` names it. Nothing is left behind on failure.
dos::Error WriteScratchCopy(Browser& b, int from, const std::string& directory,
                            const dos::ReadAccess& access, bool pageFile, std::string& scratch);

enum class Added { kCopied, kRecorded, kFull, kFailed };

// Adds the page open as file 1 (the page on screen) to the stockpile as a copy of `source`
// with `access`: `copy` names the new copy when it is kCopied. kRecorded and kFull when
// another user's record got there first; kFailed with `error` when the copy or its record
// could not be written (nothing is left behind then: no copy, no record).
Added AddPageToStockpile(Browser& b, const std::string& source, const dos::ReadAccess& access,
                         std::string& copy, dos::Error& error);
