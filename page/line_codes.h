#pragma once
// The codes inside page lines: "«", a lower-case letter, a decimal number, "»" («c7» bold,
// «h12» the start of link 12, «h0» the end of a link). Every reader takes them apart here,
// by one rule: a code runs from its "«" to the next "»", or to the end of its line when no
// "»" follows; its letter is the byte after the "«", its number the digits right after the
// letter (clamped, so no reading overflows). Every code takes no column; only finished codes
// of the letters c and h mean something ("«t" is reserved, a "«" without "»" is damage).

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr char kCodeStart = '\xAE';  // «
inline constexpr char kCodeEnd = '\xAF';    // »
// A code's number never reads as more than this.
inline constexpr int kMaxCodeNumber = 999999999;

struct LineCode {
  std::size_t start = 0;      // where its "«" stands
  std::size_t end = 0;        // just past its "»", or the end of its line without one
  char letter = '\0';         // the byte after the "«"; '\0' when the code ends there
  std::size_t digits = 0;     // where its digits begin (right after the letter)
  std::size_t digitsEnd = 0;  // and where they end
  int number = 0;             // their value, at most kMaxCodeNumber; 0 without digits
  bool closed = false;        // a "»" ends it

  // A finished code of the letter `which`.
  bool Is(char which) const { return closed && letter == which; }
};

// Where a code whose text goes on at `from` ends: just past its "»" (`closed` set), or at
// the end of its line, a CR or the end of `text`, when no "»" comes first.
inline std::size_t CodeEnd(std::string_view text, std::size_t from, bool& closed) {
  std::size_t at = from;
  while (at < text.size() && text[at] != kCodeEnd && text[at] != '\r') ++at;
  closed = at < text.size() && text[at] == kCodeEnd;
  return closed ? at + 1 : at;
}

// The code whose "«" stands at `start` of `line`.
inline LineCode CodeAt(std::string_view line, std::size_t start) {
  LineCode code;
  code.start = start;
  code.end = CodeEnd(line, start + 1, code.closed);
  const std::size_t last = code.closed ? code.end - 1 : code.end;  // where the text ends
  if (start + 1 < last) code.letter = line[start + 1];
  code.digits = code.digitsEnd = std::min(start + 2, last);
  while (code.digitsEnd < last && line[code.digitsEnd] >= '0' && line[code.digitsEnd] <= '9') {
    const int digit = line[code.digitsEnd++] - '0';
    code.number =
        code.number > (kMaxCodeNumber - digit) / 10 ? kMaxCodeNumber : code.number * 10 + digit;
  }
  return code;
}

// The first code of `line` at or after `from`; nothing when none is left.
inline std::optional<LineCode> NextCode(std::string_view line, std::size_t from = 0) {
  const std::size_t start = line.find(kCodeStart, from);
  if (start == std::string_view::npos) return std::nullopt;
  return CodeAt(line, start);
}

// The visible width of a page line: the characters outside its codes.
inline int VisibleWidth(std::string_view line) {
  int visible = 0;
  std::size_t at = 0;
  for (auto code = NextCode(line); code; code = NextCode(line, at)) {
    visible += static_cast<int>(code->start - at);
    at = code->end;
  }
  return visible + static_cast<int>(line.size() - at);
}

// The visible text of a page line: the line without its codes.
inline std::string VisibleText(std::string_view line) {
  std::string text;
  std::size_t at = 0;
  for (auto code = NextCode(line); code; code = NextCode(line, at)) {
    text.append(line, at, code->start - at);
    at = code->end;
  }
  return text.append(line, at, std::string_view::npos);
}

// A code's text, made in one piece (it fits a short string's own room).
inline std::string CodeText(char letter, int number) {
  char code[16];
  code[0] = kCodeStart;
  code[1] = letter;
  char* end = std::to_chars(code + 2, code + sizeof code - 1, number).ptr;
  *end++ = kCodeEnd;
  return std::string(code, end);
}
inline std::string ColourCodeText(int colour) {
  return CodeText('c', colour);
}
inline std::string LinkCodeText(int link) {
  return CodeText('h', link);
}
