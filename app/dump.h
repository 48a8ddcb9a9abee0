#pragma once
// The --dump and --page commands: a file converted as navigation would convert it, printed
// as text (--dump: the page lines without codes, each byte as its glyph in UTF-8) or as the
// page file itself (--page: byte for byte, codes and trailer included).

#include <iosfwd>
#include <string>
#include <vector>

struct BrowserEnvironment;

// `args` is the command and the file ("--dump", "doc.htm"), converted in a browser of
// `environment` without windows. Returns the exit code: 0, or 1 with the message on `err`
// for a missing, empty, unreadable or binary file. The page file is written in the
// temporary directory under a name of its own and removed afterwards; --dump prints the
// page lines as the converter makes them, so its page file keeps only the trailer.
int RunDumpCommand(const std::vector<std::string>& args, const BrowserEnvironment& environment,
                   std::ostream& out, std::ostream& err);
