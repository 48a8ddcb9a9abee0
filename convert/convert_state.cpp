#include "convert/convert_state.h"

#include <algorithm>

#include "convert/progress.h"
#include "convert/table_layout.h"

// Beyond six, taking the segments over keeps the page's own thread busy and more threads
// gain nothing.
int SegmentThreads(int processors) {
  return std::clamp(processors - 1, 0, 6);
}

ConvertState::ConvertState() : layoutTable(LayoutTable) {}
ConvertState::~ConvertState() = default;
