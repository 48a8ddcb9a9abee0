#pragma once
// Where a printout goes: the print command, fed UTF-8 lines as a Linux print queue expects
// them, or a file, which keeps the page's code page 437 bytes and CR LF line ends.

#include <memory>
#include <string>
#include <string_view>

struct Browser;

class PrintOutput {
 public:
  virtual ~PrintOutput() = default;
  // Writes one output line; false when it did not arrive.
  virtual bool WriteLine(std::string_view line) = 0;
  // Ends the output; false when something written earlier did not arrive after all.
  virtual bool Close() = 0;
};

// The print command of the environment; null when none can be started.
std::unique_ptr<PrintOutput> OpenPrinter(Browser& b);

// A file created (or emptied) for the printout; null when it cannot be.
std::unique_ptr<PrintOutput> OpenPrintFile(Browser& b, const std::string& dosPath);
