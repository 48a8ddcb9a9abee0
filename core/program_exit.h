#pragma once
// How the program ends: the code that ends it throws ProgramExit after closing files and
// leaving the screen, and main() returns the code. Unwinding instead of exit() lets every
// object clean up and lets tests run the ending paths and look at what they left.

// The exit code that asks the wrapper to run the launch script and start the program again.
inline constexpr int kLaunchExitCode = 105;

struct ProgramExit {
  int code = 0;
};
