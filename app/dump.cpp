/*
 * Converts one file in a browser without windows and writes the result to a stream. The source is
 * first made the browser's current page, with its drive, directory and history entry set, and is
 * then converted into a scratch page file. For --dump a print thread takes the lines during the
 * conversion; for --page the finished file is read back through file number 1. Both ways end in
 * the same cleanup.
 */
#include "app/dump.h"

#include <ostream>
#include <random>

#include "app/print_thread.h"
#include "convert/convert_state.h"
#include "convert/htmparse.h"
#include "core/browser.h"
#include "core/history.h"
#include "platform/cp437.h"
#include "platform/host.h"

namespace {

constexpr std::size_t kPiece = 1 << 16;

// A page file name in the temporary directory that no other file has.
std::string ScratchPageFile(Browser& b) {
  std::string hostDir = host::Variable("TMPDIR").value_or("/tmp");
  std::string dosDir = b.dos.DosPath(host::Absolute(hostDir)).value_or("C:\\TMP");
  if (!dosDir.empty() && dosDir.back() != '\\') dosDir += '\\';
  std::random_device random;
  for (;;) {
    std::string name = dosDir + "qvdump-" + std::to_string(random()) + ".pg";
    if (!b.dos.FileExists(name)) return name;
  }
}

// Expects the page file to be open already as file number 1. It is copied in pieces of at most
// 65,536 bytes, so memory use does not grow with the page.
void PrintPageFile(Browser& b, std::ostream& out) {
  std::string piece;
  for (;;) {
    piece.clear();
    if (b.dos.Files().Read(1, kPiece, piece) != dos::Error::None || piece.empty()) break;
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  }
}

}  // namespace

int RunDumpCommand(const std::vector<std::string>& args, const BrowserEnvironment& environment,
                   std::ostream& out, std::ostream& err) {
  if (args.size() != 2 || (args[0] != "--dump" && args[0] != "--page")) {
    err << "usage: quorvane --dump FILE | --page FILE\n";
    return 1;
  }
  // No windows: the converter's messages go to `err`.
  Browser b(environment);
  b.convert.showProgress = false;
  b.convert.messageSink = &err;

  const std::string hostPath = host::Absolute(args[1]);
  const std::string source = b.dos.DosPath(hostPath).value_or(cp437::FromUtf8(args[1]));
  if (!host::IsRegularFile(hostPath) || !b.dos.FileExists(source)) {
    err << args[1] << " does not exist.\n";
    return 1;
  }
  // Frames name their documents relative to the page's own directory.
  std::size_t slash = source.rfind('\\');
  // A file in the root keeps its backslash: "D:\A.HTM" has its last one at index 2 and gives
  // "D:\", while "D:\DOC\A.HTM" has it at 6 and gives "D:\DOC".
  b.dos.ChangeDrive(source[0]);
  b.dos.ChangeDirectory(slash <= 2 ? source.substr(0, 3) : source.substr(0, slash));
  PushHistory(b);
  b.history.historyFile[1] = source;

  const std::string pageFile = ScratchPageFile(b);
  int code = 1;
  if (args[0] == "--dump") {
    // The page lines are printed as they are made; the page file keeps the trailer.
    PrintThread printer(out);
    // The callback holds a reference to the local printer, so it is cleared before this block
    // ends. Finish gets 0 after a failed conversion, so no empty lines are added to what was
    // printed.
    b.convert.pageLines = [&printer](std::string& lines) { printer.Take(lines); };
    if (ConvertSourceFile(b, source, pageFile)) code = 0;
    printer.Finish(code == 0 ? b.page.pageLineCount : 0);
    b.convert.pageLines = nullptr;
  } else if (ConvertSourceFile(b, source, pageFile) &&
             b.dos.Open(1, pageFile, dos::OpenMode::BinaryRead) == dos::Error::None) {
    PrintPageFile(b, out);
    code = 0;
  }
  // Reached after success and failure alike; file number 1 may still be open here, so files are
  // closed before the scratch file is removed.
  b.dos.Files().CloseAll();
  b.dos.RemoveFile(pageFile);
  out.flush();
  return code;
}
