#pragma once
// The links and anchors met while a page file is written, kept for its trailer. Each entry
// is a trailer line "n,line,text" in waiting. Once the line an entry stands on can no longer
// change, the entry leaves memory for a scratch file as its ready trailer line, in batches,
// so that converting a page needs the same memory however many links it has. When no
// scratch file can be had, entries simply stay in memory.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/file_table.h"

// One numbered list of the trailer (the links or the anchors): entries 1..Count(), the
// oldest of them perhaps on the scratch file already, the others in memory in number order.
class TrailerEntries {
 public:
  TrailerEntries() = default;
  TrailerEntries(const TrailerEntries&) = delete;
  TrailerEntries& operator=(const TrailerEntries&) = delete;

  int Count() const { return count_; }
  // Adds an entry for page line `line`; returns its number.
  int Add(int line, std::string_view text);
  // The line of entry n; 0 when there is no entry n or it has left memory (its line is final).
  int Line(int n) const;
  // Moves entry n, which must be in memory, on by `by` lines.
  void MoveLine(int n, int by);
  // How many entries memory holds.
  int HeldCount() const { return static_cast<int>(lines_.size()); }

  // The caller promises that no entry on lines up to `finalLine` will move: the entries at
  // the front of memory whose line is one of those leave memory, up to the first that is not
  // (entries of a table row are added out of line order).
  void Spill(dos::FileTable& files, int finalLine);
  // Appends these entries, which must all be in memory, to `to`, their lines moved on by
  // `lineOffset`, and forgets them.
  void MoveTo(TrailerEntries& to, int lineOffset);
  // Writes every entry's trailer line, in number order, to `file`, then forgets them all.
  void WriteLines(dos::FileTable& files, int file);
  // Forgets every entry and closes the scratch file (one is still open only when a
  // conversion ended without its trailer).
  void Clear(dos::FileTable& files);

 private:
  std::string_view Text(std::size_t held) const;
  void WriteBatch(dos::FileTable& files);

  int count_ = 0;
  int first_ = 1;                    // the number of the first entry in memory
  std::vector<int> lines_;           // the lines of entries first_..count_
  std::string texts_;                // their texts, one after another
  std::vector<std::uint32_t> ends_;  // where each of them ends in texts_
  // Trailer lines that left the entries but are not on the scratch file yet (for good,
  // after a failed write).
  std::string batch_;
  int scratch_ = 0;  // the scratch file's number; 0 until the first entry leaves memory
  std::int64_t scratchBytes_ = 0;  // bytes written to it for certain
  bool spilling_ = true;           // false once the scratch file could not be opened or written
};

// The link table (`hrefCount`, `hrefLine`, `hrefTarget`) and the anchor table (`anchorCount`,
// `anchorLine`, `anchorName`) of the page being written.
struct LinkRecord {
  int hrefCount() const { return links.Count(); }
  int anchorCount() const { return anchors.Count(); }
  // Page lines up to `finalLine` are final: their links and anchors may leave memory.
  void Spill(dos::FileTable& files, int finalLine);
  void Clear(dos::FileTable& files);

  TrailerEntries links;
  TrailerEntries anchors;
  // False for a segment converted ahead: its entries stay in memory until the page's own
  // record takes them over.
  bool spills = true;
};
