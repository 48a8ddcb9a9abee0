#pragma once
// Small text helpers of the converter.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::string_view kCrLf = "\r\n";
// Scripts and style sheets are no text: a SCRIPT or STYLE start tag hides everything up to
// its own end tag, found ignoring case.
inline constexpr std::string_view kScriptEnd = "</SCRIPT>";
inline constexpr std::string_view kStyleEnd = "</STYLE>";

constexpr char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// Where `needle` (upper case) occurs in `text` from `from` on, ignoring case; npos if not.
std::size_t FindNoCase(std::string_view text, std::string_view needle, std::size_t from = 0);

// A decimal number read as the platform reads one: blanks, a sign, digits, a fraction; it
// stops at the first character that does not fit.
double ReadDecimal(std::string_view text);
// To the nearest integer, halves to the even neighbour (as the platform rounds).
int RoundHalfEven(double value);

// Appends text to a page line; the bytes of the page codes' brackets ("«" 174, "»" 175)
// become "<<" and ">>", so that text can never pass for a code. Returns the visible length
// appended.
int AppendPageText(std::string& line, std::string_view text);

// The columns that AppendPageText would give `text`.
int PageTextWidth(std::string_view text);
