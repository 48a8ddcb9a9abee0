#pragma once
// Local date and time to the second, as the DOS services report them.

#include <cstdint>

namespace dos {

struct DosTime {
  int year = 1980;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend bool operator==(const DosTime&, const DosTime&) = default;
};

// The clock: the current local date and time.
DosTime Now();

// A host time (seconds since 1970, UTC) as local date and time.
DosTime LocalTimeOf(std::int64_t hostSeconds);

}  // namespace dos
