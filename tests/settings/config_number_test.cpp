/*
 * Checks how configuration text becomes numbers and upper case: the number at the start of a text
 * is read as a double, then rounded to an int, and text without one gives 0.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "settings/config_text.h"

namespace {

struct NumberCase {
  std::string text;
  double read;
  int rounded;
};

TEST(ConfigNumber, ReadsLikeTheRunTime) {
  const NumberCase cases[] = {
      {"9", 9, 9},     {"  12", 12, 12},   {"2.5", 2.5, 2},  // halves go to the even neighbour
      {"3.5", 3.5, 4}, {"-2.5", -2.5, -2}, {"0.5", 0.5, 0},   {"1.5", 1.5, 2},   {"2.51", 2.51, 3},
      {"7abc", 7, 7},  {"abc", 0, 0},      {"", 0, 0},        {"   ", 0, 0},     {"+4", 4, 4},
      {"-", 0, 0},     {".5", 0.5, 0},     {"5.", 5, 5},      {"1e2", 100, 100}, {"1e", 1, 1},
      {"1e+", 1, 1},   {"2E-1", 0.2, 0},   {"12 34", 12, 12}, {"0.3", 0.3, 0},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.read);
    EXPECT_EQ(RoundedNumber(c.text), c.rounded);
  }
}

TEST(ConfigNumber, HugeAndTinyNumbersStayInRange) {
  // 1e20 fits a double but not an int, while 1e400 is too large even for a double; both stop at
  // the int limits.
  EXPECT_EQ(RoundedNumber("99999999999999999999"), INT_MAX);
  EXPECT_EQ(RoundedNumber("-99999999999999999999"), INT_MIN);
  EXPECT_EQ(RoundedNumber("1e400"), INT_MAX);
  EXPECT_EQ(RoundedNumber("-1e400"), INT_MIN);
  EXPECT_EQ(RoundedNumber("1e-400"), 0);
  EXPECT_EQ(RoundedNumber("0." + std::string(400, '0') + "1"), 0);
}

TEST(ConfigNumber, UpperCasesAsciiOnly) {
  // The byte 0x84 lies outside ASCII and passes through unchanged.
  EXPECT_EQ(UpperAscii("bgcolor=\x84"), "BGCOLOR=\x84");
}

}  // namespace
