#pragma once
// The trailers of the pages left lately, kept with the identity of the page file they were
// read from: Back to a long page takes its tables from here instead of reading a trailer
// of thousands of lines again, so it costs the same for any length of page.

#include <deque>
#include <optional>

#include "page/page_tables.h"

class KeptTrailers {
 public:
  static constexpr std::size_t kCapacity = 4;

  // Keeps the tables of a page left. Tables that were not read from a page file (or whose
  // file was not known) are not kept; the oldest go beyond kCapacity.
  void Keep(PageTables&& tables);
  // The tables kept for this very version of a page file, which leave the keeping.
  std::optional<PageTables> Take(const dos::FileIdentity& identity);

 private:
  std::deque<PageTables> kept_;  // the latest first
};
