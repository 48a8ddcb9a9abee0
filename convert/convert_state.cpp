#include "convert/convert_state.h"

#include "convert/progress.h"
#include "convert/table_layout.h"

ConvertState::ConvertState() : layoutTable(LayoutTable) {}
ConvertState::~ConvertState() = default;
