#pragma once
// Where a long document is cut into segments that are converted on several threads. A cut
// lies at the first byte of a line, preferably one that opens with a tag, near a multiple
// of the segment size. A segment converted ahead starts converting a little before its cut
// (its warm-up, from a line start too), so that it reaches the cut in the state the page's
// own conversion most likely has there.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos/file_table.h"

struct SegmentCut {
  std::int64_t start = 0;   // source position of the segment's first byte
  std::int64_t warmUp = 0;  // where its conversion ahead begins
};

// The cuts after source position `from` of the source at the host path `sourcePath`, in
// order, read on a free number of `files`. Segment i runs from cut i to cut i + 1; the
// text before the first cut and after the last is converted by the page itself.
std::vector<SegmentCut> PlanSegments(dos::FileTable& files, const std::string& sourcePath,
                                     std::int64_t from, std::int64_t segmentSize);
