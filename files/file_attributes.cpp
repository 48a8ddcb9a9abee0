/*
 * Forwards the query to the DOS layer and returns its answer unchanged.
 */
#include "core/browser.h"
#include "files/files.h"

int GetFileAttributes(Browser& b, const std::string& name) {
  return b.dos.GetAttributes(name);
}
