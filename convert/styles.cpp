// The three-slot style stack and the FONT SIZE mapping: styles become colour codes, and
// closing a style returns to the colour of the one around it.

#include <algorithm>

#include "convert/convert_util.h"
#include "convert/htmparse.h"
#include "page/line_codes.h"

std::string ColourCode(int operation, ParserState& state) {
  if (operation == 1) {
    state.styleDepth = std::min(state.styleDepth + 1, 3);
    state.styleStack[state.styleDepth] = state.colour;
  } else if (operation == -1) {
    state.styleDepth = std::max(state.styleDepth - 1, 0);
    state.colour = state.styleDepth >= 1 ? state.styleStack[state.styleDepth] : 0;
  }
  return ColourCodeText(state.colour);
}

std::string FontSizeColour(int& colour, const std::string& sizeText) {
  int relative = 0;
  int size;
  if (sizeText.size() == 2) {
    if (sizeText[0] == '+') relative = 1;
    if (sizeText[0] == '-') relative = -1;
    size = RoundHalfEven(ReadDecimal(std::string_view(sizeText).substr(1)));
  } else {
    size = RoundHalfEven(ReadDecimal(sizeText));
  }
  int base = colour != 0 ? colour : 3;
  if (relative == 1) size = size + base;
  if (relative == -1) size = base - size;
  size = std::clamp(size, 1, 7);
  static constexpr int kColourOfSize[8] = {0, 6, 5, 0, 4, 3, 2, 1};
  colour = kColourOfSize[size];
  return ColourCodeText(colour);
}
