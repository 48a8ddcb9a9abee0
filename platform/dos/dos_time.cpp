#include "platform/dos/dos_time.h"

#include <ctime>

namespace dos {

DosTime Now() {
  return LocalTimeOf(static_cast<std::int64_t>(std::time(nullptr)));
}

DosTime LocalTimeOf(std::int64_t hostSeconds) {
  const auto seconds = static_cast<std::time_t>(hostSeconds);
  std::tm local{};
  DosTime stamp;
  if (localtime_r(&seconds, &local) == nullptr) return stamp;
  stamp.year = local.tm_year + 1900;
  stamp.month = local.tm_mon + 1;
  stamp.day = local.tm_mday;
  stamp.hour = local.tm_hour;
  stamp.minute = local.tm_min;
  // A leap second is shown as the last second of its minute.
  stamp.second = local.tm_sec > 59 ? 59 : local.tm_sec;
  return stamp;
}

}  // namespace dos
