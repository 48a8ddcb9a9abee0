/*
 * Helpers for configuration values: ASCII upper-casing, blanking of control characters and number
 * reading that copes with arbitrary text. ReadNumber first finds how far the number reaches, then
 * has from_chars convert just that part; RoundedNumber rounds the result and clamps it.
 */
#include <charconv>
#include <climits>
#include <cmath>

#include "settings/config_text.h"

std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string WithoutControls(std::string value) {
  for (char& c : value) {
    // Compared as unsigned, since a signed char would make bytes from 128 up negative and blank
    // them too.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = ' ';
  }
  return value;
}

double ReadNumber(const std::string& text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  const std::size_t start = i;
  auto digits = [&](std::size_t from) {
    std::size_t to = from;
    while (to < text.size() && text[to] >= '0' && text[to] <= '9') ++to;
    return to;
  };
  if (text[i] == '+' || text[i] == '-') ++i;
  std::size_t end = digits(i);
  bool any = end > i;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fraction = digits(end + 1);
    any = any || fraction > end + 1;
    end = fraction;
  }
  // A lone sign or point has no digit and gives 0, while ".5" and "5." pass.
  if (!any) return 0;
  // An exponent counts only with a digit in it: "12E+" reads as 12, "1.5E3x" as 1500.
  if (end < text.size() && (text[end] == 'E' || text[end] == 'e')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = digits(exponent);
    if (exponentEnd > exponent) end = exponentEnd;
  }
  // from_chars reads the C locale's form whatever locale the terminal library chose, and
  // does not take a leading "+".
  if (text[start] == '+') return ReadNumber(text.substr(start + 1));
  double value = 0;
  const auto [rest, error] = std::from_chars(text.data() + start, text.data() + end, value);
  if (error != std::errc::result_out_of_range) return value;
  // Out of range is either too large or too small to hold: a negative exponent or a zero
  // integer part make it tiny.
  const std::string number = text.substr(start, end - start);
  const std::size_t mark = number.find_first_of("Ee");
  const bool tiny = (mark != std::string::npos && number.find('-', mark) != std::string::npos) ||
                    number.find_first_not_of("-0") == number.find('.');
  // So "1E-999" gives 0 and "-1E999" gives -HUGE_VAL.
  if (tiny) return 0;
  return number[0] == '-' ? -HUGE_VAL : HUGE_VAL;
}

int RoundedNumber(const std::string& text) {
  const double value = std::nearbyint(ReadNumber(text));
  // Clamped before the cast, because converting a double outside the range of int is undefined
  // behaviour.
  if (!(value > INT_MIN)) return INT_MIN;
  if (!(value < INT_MAX)) return INT_MAX;
  return static_cast<int>(value);
}
