#include "convert/convert_state.h"

#include "convert/progress.h"

ConvertState::ConvertState() = default;
ConvertState::~ConvertState() = default;
