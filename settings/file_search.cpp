/*
 * Runs SearchFile for its verdict alone and drops the name found.
 */
#include "settings/file_search.h"

FileSearch SearchForFile(Browser& b, const std::string& path) {
  std::string found;
  return SearchFile(b, path, found);
}
