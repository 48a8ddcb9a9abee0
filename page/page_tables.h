#pragma once
// A page file's title, size and tables, as its trailer holds them: while a page is written
// they are built here, and a reader loads them back from the trailer.

#include <cstdint>
#include <string>

#include "page/string_table.h"
#include "platform/dos/file_table.h"
#include "platform/one_based.h"

struct PageTables {
  // The version of the page file the tables were read from; unknown while they are built.
  dos::FileIdentity source;
  std::string pageTitle;
  int pageLineCount = 0;
  int pageMaxWidth = 0;
  int packCount = 0;
  OneBased<std::int64_t> packOffset;
  int hrefCount = 0;
  OneBased<int> hrefLine;
  // Whether the links start in the order of their numbers (a table can put a later link on
  // an earlier line), so that the links near a line can be found by halving.
  bool hrefLinesAscending = false;
  StringTable hrefTarget;
  int anchorCount = 0;
  OneBased<int> anchorLine;
  StringTable anchorName;
};
