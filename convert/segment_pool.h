#pragma once
// Threads that convert the segments of a long document ahead of the page's own conversion,
// each in a conversion context of its own (its own converter state, tables, file table and
// effects) with its own view of the source. A segment is converted from its warm-up on, and
// what it makes from its cut to the next is kept: the page takes it over when it reaches
// that cut in the very state the segment started from, and converts the segment itself
// otherwise. At most a few segments wait, so memory stays bounded however long the document
// is.

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "convert/conversion.h"
#include "convert/parser_state.h"
#include "convert/segment_plan.h"
#include "page/link_record.h"

// A segment converted ahead: the state it started from, the page lines it made (its links
// numbered from 1, its lines counted from 1), their links and anchors, and the state at
// its end.
struct Segment {
  bool usable = false;
  ParserState start;
  ParserState end;
  std::string lines;
  int lineCount = 0;
  // Where in `lines` each link code begins (not the closing codes), and where each line
  // ends: the page renumbers the links and finds its packs without a search.
  std::vector<std::uint32_t> linkCodes;
  std::vector<std::uint32_t> lineEnds;
  int maxWidth = 0;
  LinkRecord record;
};

class SegmentPool {
 public:
  // Starts converting the segments of `cuts` for the page that `cx` converts from its source
  // (file 2).
  SegmentPool(const ConversionContext& cx, std::vector<SegmentCut> cuts);
  // Stops the threads; segments still being converted are dropped.
  ~SegmentPool();
  SegmentPool(const SegmentPool&) = delete;
  SegmentPool& operator=(const SegmentPool&) = delete;

  // The page has reached the start of segment `i` (in order): the segment as converted
  // ahead, once it is done, or nothing when no thread took it (then none will).
  std::unique_ptr<Segment> Reached(int i);
  // Hands back a segment's lines for their room, which the next segment fills.
  void GiveBack(std::string lines);

 private:
  // What a thread needs of the page's conversion, copied before the threads start.
  struct Setup {
    std::string sourcePath;  // a host path
    bool utf8 = false;
    int charsetFlag = 0;
    std::size_t chunkSize = 0;
  };

  void Run();
  // The next segment to convert, or -1 when the thread is to stop.
  int Claim();

  const Setup setup_;
  const std::vector<SegmentCut> cuts_;
  const int window_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int nextToClaim_ = 0;
  int reached_ = -1;
  int busy_ = 0;               // threads converting a segment
  std::size_t heldBytes_ = 0;  // page lines of the segments done
  bool stopping_ = false;
  std::map<int, std::unique_ptr<Segment>> done_;
  std::vector<std::string> spareLines_;
  std::vector<std::thread> threads_;
};
