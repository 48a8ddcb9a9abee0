#include "convert/convert_state.h"

#include <algorithm>
#include <thread>

#include "convert/progress.h"
#include "convert/table_layout.h"

namespace {

// Threads for segments beside the page's own, a few at most: beyond six, taking the
// segments over keeps the page's own thread busy and more gain nothing.
int SegmentThreads() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, 6);
}

}  // namespace

ConvertState::ConvertState() : segmentThreads(SegmentThreads()), layoutTable(LayoutTable) {}
ConvertState::~ConvertState() = default;
