#pragma once
// The files of the launch loop, named after the user's initials in one place for the
// wrapper, the launch and the resume alike. The initials are upper-cased in the names: the
// plain start keeps the case it found in USER, the wrapped runs get them upper-cased from
// the command line, and on Linux the two must still name the same files. Names are host
// names (UTF-8).

#include <string>

struct Browser;

std::string WrapperFileName(const std::string& initials);   // QV0ABC.BAT
std::string LaunchFileName(const std::string& initials);    // qv$ABC.bat
std::string PositionFileName(const std::string& initials);  // qv$ABC.POS
std::string LockFileName(const std::string& initials);      // QV0ABC.LCK

// A loop file's host path in the loop's directory.
std::string LoopFilePath(const Browser& b, const std::string& name);

// The variables the wrapper sets for each round of the loop.
inline constexpr char kWrappedVariable[] = "QUORVANE_WRAPPED";
inline constexpr char kLoopDirVariable[] = "QUORVANE_LOOP_DIR";
inline constexpr char kLockDescriptorVariable[] = "QUORVANE_LOCK_FD";
// Where a plain start tells the runs under its wrapper which directory the user started in.
inline constexpr char kStartDirVariable[] = "QUORVANE_START_DIR";
