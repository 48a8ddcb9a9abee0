#include "convert/dump.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>

#include "convert/htmparse.h"
#include "convert/page_file.h"
#include "core/browser.h"
#include "core/command_line.h"
#include "platform/cp437.h"
#include "platform/forms/application.h"
#include "platform/host.h"
#include "platform/terminal/headless_terminal.h"
#include "ui/main_window.h"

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

// Each byte as its glyph in UTF-8; printable ASCII is its own glyph.
// Whether none of eight bytes is below 0x20, 0x7F or above it.
bool PrintableAscii(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  std::uint64_t below = (word - kOnes * 0x20) & ~word & kHigh;
  std::uint64_t del = word ^ (kOnes * 0x7F);
  std::uint64_t isDel = (del - kOnes) & ~del & kHigh;
  return ((word & kHigh) | below | isDel) == 0;
}

// The UTF-8 text of every byte's glyph.
using GlyphTable = std::array<std::string, 256>;

GlyphTable MakeGlyphTable() {
  GlyphTable table;
  for (int byte = 0; byte < 256; ++byte)
    cp437::AppendUtf8(table[byte], cp437::Glyph(static_cast<unsigned char>(byte)));
  return table;
}

void AppendGlyphs(std::string_view line, const GlyphTable& glyphs, std::string& printed) {
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < line.size()) {
    std::uint64_t word;
    if (i + 8 <= line.size() && (std::memcpy(&word, line.data() + i, 8), PrintableAscii(word))) {
      i += 8;
      continue;
    }
    unsigned char byte = static_cast<unsigned char>(line[i]);
    if (byte < 0x20 || byte >= 0x7F) {
      printed.append(line, start, i - start);
      printed += glyphs[byte];
      start = i + 1;
    }
    ++i;
  }
  printed.append(line, start);
}

// The visible text of a page line, appended as glyphs: the codes left out.
void AppendVisibleGlyphs(const std::string& line, const GlyphTable& glyphs, std::string& printed) {
  std::size_t at = 0;
  for (;;) {
    std::size_t code = line.find('\xAE', at);
    if (code == std::string::npos) break;
    AppendGlyphs(std::string_view(line).substr(at, code - at), glyphs, printed);
    std::size_t end = line.find('\xAF', code);
    if (end == std::string::npos) return;
    at = end + 1;
  }
  AppendGlyphs(std::string_view(line).substr(at), glyphs, printed);
}

void PrintPageLines(Browser& b, std::ostream& out) {
  const GlyphTable glyphs = MakeGlyphTable();
  std::string printed;
  int state = kReaderRestart;
  for (int line = 1; line <= b.page.pageLineCount; ++line) {
    std::string text = ReadPageLine(b, 1, state);
    if (state == kReaderEnd) break;
    AppendVisibleGlyphs(text, glyphs, printed);
    printed += '\n';
    if (printed.size() >= kPiece) {
      out << printed;
      printed.clear();
    }
  }
  out << printed;
}

void PrintPageFile(Browser& b, std::ostream& out) {
  std::string piece;
  for (;;) {
    piece.clear();
    if (b.dos.Files().Read(1, kPiece, piece) != dos::Error::None || piece.empty()) break;
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  }
}

}  // namespace

std::string WithoutCodes(const std::string& line) {
  std::string text;
  std::size_t at = 0;
  for (;;) {
    std::size_t code = line.find('\xAE', at);
    text.append(line, at, code == std::string::npos ? std::string::npos : code - at);
    if (code == std::string::npos) break;
    std::size_t end = line.find('\xAF', code);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return text;
}

int RunDumpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2 || (args[0] != "--dump" && args[0] != "--page")) {
    err << "usage: quorvane --dump FILE | --page FILE\n";
    return 1;
  }
  // A window that nobody sees holds the page title, as the main window's caption does.
  forms::HeadlessTerminal terminal;
  Browser b(HostBrowserEnvironment({}));
  b.forms = std::make_unique<forms::Application>(terminal);
  CreateMainWindow(b);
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
  b.dos.ChangeDrive(source[0]);
  b.dos.ChangeDirectory(slash <= 2 ? source.substr(0, 3) : source.substr(0, slash));
  HistoryState& history = b.history;
  history.historyCount = history.historyIndex = 1;
  history.historyFile.Redim(1);
  history.historyTitle.Redim(1);
  history.historyTop.Redim(1);
  history.historyLink.Redim(1);
  history.historyFile[1] = source;

  const std::string pageFile = ScratchPageFile(b);
  int code = 1;
  if (b.dos.Open(1, pageFile, dos::OpenMode::Output) != dos::Error::None) {
    err << "quorvane: the page file cannot be written in the temporary directory\n";
    return 1;
  }
  if (ConvertSourceFile(b, source) &&
      b.dos.Open(1, pageFile, dos::OpenMode::BinaryRead) == dos::Error::None) {
    if (args[0] == "--dump")
      PrintPageLines(b, out);
    else
      PrintPageFile(b, out);
    code = 0;
  }
  b.dos.Files().CloseAll();
  b.dos.RemoveFile(pageFile);
  out.flush();
  return code;
}
