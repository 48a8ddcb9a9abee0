#pragma once
// How the program ends: the code that ends it throws ProgramExit after closing files and
// leaving the screen, and main() returns the code. Unwinding instead of exit() lets every
// object clean up and lets tests run the ending paths and look at what they left.

struct ProgramExit {
  int code = 0;
};
