#include "convert/convert_state.h"

#include <algorithm>
#include <thread>

#include "convert/progress.h"
#include "convert/table_layout.h"

namespace {

// Threads for segments beside the page's own, a few at most: more than three gain nothing,
// as taking the segments over then keeps the page's own thread busy.
int SegmentThreads() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, 3);
}

}  // namespace

ConvertState::ConvertState() : segmentThreads(SegmentThreads()), layoutTable(LayoutTable) {}
ConvertState::~ConvertState() = default;
