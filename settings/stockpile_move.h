#pragma once
// Moving the stockpile to another directory without losing a page: the new directory gets
// the copies it lacks and then the index.

#include <string>

#include "platform/dos/dos_error.h"

struct Browser;

// Copies the stockpile of directory `from` into directory `to`: every copy the index names
// that `to` lacks, then the index itself. A directory that has an index of its own already
// keeps its stockpile as it is. None on success (also when there is nothing to copy).
dos::Error CopyStockpile(Browser& b, const std::string& from, const std::string& to);
