// Finding a page's stockpile copy for navigation, and whether this user may use it or build
// it again.

#include "core/browser.h"
#include "core/page_store.h"
#include "core/stockpile.h"
#include "core/stockpile_copy.h"
#include "core/stockpile_index.h"
#include "files/files.h"

std::string LookUpStockpileCopy(Browser& b, const std::string& path) {
  const std::string copy = FindStockpileCopy(b, path);
  if (copy.empty()) return copy;
  // Copies are made by other users too: a damaged one is never shown.
  if (b.dos.FileExists(copy) && IsNotOlder(b, path, copy) == -1 && IsSoundPageFile(b, copy))
    return copy;
  // Built again under its name only where the copy could be made today: from a source that
  // other users may read, by a user who may put a file in its place.
  if (CopyAccess(b, path).Shared() && b.dos.MayReplace(copy)) return "+" + copy;
  return std::string();
}
