// Trailer values: what counts as a number and how it is rounded.

#include "page/trailer.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseTrailerNumber, BlankFramedDecimalsRoundedHalfToEven) {
  struct Case {
    const char* text;
    std::optional<long long> value;
  } cases[] = {
      {" 57 ", 57}, {"57", 57}, {"-5 ", -5}, {"  0", 0}, {" 57.5 ", 58}, {"56.5", 56},
      {"2.4", 2},   {"", std::nullopt}, {"   ", std::nullopt}, {"five", std::nullopt},
      {"12abc", std::nullopt}, {"1 2", std::nullopt}, {"-", std::nullopt},
      {"1234567890123456789012", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTrailerNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
