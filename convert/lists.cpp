// List markers: nested lists cycle through bullet styles and numbering styles.

#include "convert/htmparse.h"

namespace {

// NextListLabel adds one before it hands a value out, so the start lies one below the first label:
// 0 gives 1 and 64 gives 65, which is "A".
int InitialCounter(int type) {
  switch (type) {
    case -1:
    case -3:
      return 0;
    case -2:
      return 64;  // the first item gets "A"
    case -4:
      return 96;  // the first item gets "a"
    default:
      return 1;
  }
}

}  // namespace

// Only the plain types 1 and -1 cycle: the nearest outer level of the same sign sets the style,
// one step on, and levels of the other sign are passed over. Inside a -2 list, -1 becomes -3;
// after -4 it starts again at -1.
void StartListLevel(int type, int level, ParserState& state) {
  int chosen = type;
  for (int outer = level - 1; outer >= 1; --outer) {
    int outerType = state.listType[outer];
    if (type == 1 && outerType > 0) {
      chosen = outerType + 1 == 5 ? 1 : outerType + 1;
      break;
    }
    if (type == -1 && outerType < 0) {
      chosen = outerType - 1 == -5 ? -1 : outerType - 1;
      break;
    }
  }
  state.listType[level] = chosen;
  state.listCounter[level] = InitialCounter(chosen);
}

void NextListLabel(int level, ParserState& state, int& type, int& value) {
  type = state.listType[level];
  int counter = state.listCounter[level] + 1;
  // Numbers run from 1 to 99 and then start over.
  if ((type == -1 || type == -3) && counter > 99) counter = 1;
  if (type == -2 && counter > 'Z') counter = 'A';
  if (type == -4 && counter > 'z') counter = 'a';
  state.listCounter[level] = counter;
  value = counter;
}
