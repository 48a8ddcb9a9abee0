#pragma once
// The Linux command line: words that begin with "--" are handled before start-up and never
// start the windows; every other word goes, in CP437, into the command tail.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/browser.h"

// Runs a "--" command (--help, --version, ...) when the first word is one, in `environment`;
// its exit code, or nullopt when the words are for the browser itself.
std::optional<int> RunOptionCommand(const std::vector<std::string>& words,
                                    const BrowserEnvironment& environment, std::ostream& out,
                                    std::ostream& err);

// The command tail of the browser's words: each converted to CP437, a host absolute path
// ("/" first, not a "/U=" switch) rewritten to its DOS form first.
std::string CommandTail(const std::vector<std::string>& words, const dos::DriveTable& drives);

// The environment of a real start: the host's working directory, executable, variables and
// processors.
BrowserEnvironment HostBrowserEnvironment(const std::vector<std::string>& words);
