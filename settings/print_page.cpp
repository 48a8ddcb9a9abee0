// Printing the page on screen, as it is shown but without colours and link marks.

#include <memory>
#include <string_view>

#include "core/browser.h"
#include "core/cues.h"
#include "page/line_codes.h"
#include "platform/forms/application.h"
#include "settings/page_on_screen.h"
#include "settings/print_output.h"
#include "settings/qvxtra.h"

namespace {

// An output line holds at most this many characters; a longer page line goes on in the next.
constexpr std::size_t kOutputWidth = 250;

void ReportFailure(Browser& b, int mode) {
  PlayCue(b, kErrorCue);
  b.forms->MsgBox(mode == kPrintToPrinter
                      ? "Error printing to LPT1 printer. Check status and try again."
                      : "Error printing to file. Check file name and try again.",
                  forms::kOkOnly, "");
}

// The output file the user names; empty when there is none or the user would rather not
// replace the file that is there.
std::string AskForPrintFile(Browser& b, const std::string& defaultName) {
  const std::string name = b.forms->InputBox(
      "Enter name of output file where you want to save the text", "Output File Name", defaultName);
  if (name.empty() || !b.dos.FileExists(name)) return name;
  if (b.forms->MsgBox("Replace existing file?", forms::kYesNo, "") != forms::kAnswerYes) return "";
  return name;
}

// Whether a file name names the page file being printed, which emptying would destroy.
bool IsPageFile(Browser& b, const std::string& name) {
  const auto printed = b.dos.HostPath(name);
  return printed && printed == b.dos.HostPath(b.page.pageFile);
}

std::unique_ptr<PrintOutput> OpenOutput(Browser& b, int mode, const std::string& name) {
  if (mode == kPrintToPrinter) return OpenPrinter(b);
  if (IsPageFile(b, name)) return nullptr;
  return OpenPrintFile(b, name);
}

// Writes the page lines without their codes; returns how many output lines did not arrive
// (a failing line is lost and printing goes on with the next).
int WritePageLines(Browser& b, PrintOutput& output) {
  int failed = 0;
  ForEachPageLine(b, [&](const std::string& line) {
    const std::string text = VisibleText(line);
    std::string_view rest = text;
    do {
      const std::string_view piece = rest.substr(0, kOutputWidth);
      if (!output.WriteLine(piece)) ++failed;
      rest.remove_prefix(piece.size());
    } while (!rest.empty());
  });
  return failed;
}

}  // namespace

void PrintPage(Browser& b, int mode, const std::string& defaultName) {
  if (!RequirePage(b)) return;
  std::string name;
  if (mode == kPrintToFile) {
    name = AskForPrintFile(b, defaultName);
    if (name.empty()) return;
  }
  std::unique_ptr<PrintOutput> output = OpenOutput(b, mode, name);
  if (!output) {
    ReportFailure(b, mode);
    return;
  }
  const int failed = WritePageLines(b, *output);
  const bool closed = output->Close();
  if (failed == 0 && closed)
    PlayCue(b, kSuccessCue);
  else
    ReportFailure(b, mode);
}

void PrintToPrinter(Browser& b) {
  PrintPage(b, kPrintToPrinter, "");
}

void PrintToFile(Browser& b) {
  if (!RequirePage(b)) return;
  PrintPage(b, kPrintToFile, ProposedPrintName(b, CurrentTarget(b)));
}
