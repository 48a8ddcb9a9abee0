#include "core/stockpile.h"

// The stockpile's copying is not built yet: the step asks nothing and copies nothing, so
// every caller goes on with its command.
void StockpileCurrentPage(Browser&, int&) {}
