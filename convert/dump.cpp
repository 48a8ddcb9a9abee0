#include "convert/dump.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "convert/htmparse.h"
#include "core/browser.h"
#include "core/command_line.h"
#include "core/startup.h"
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

bool PrintableByte(unsigned char byte) {
  return byte >= 0x20 && byte < 0x7F;
}

// Where the printable ASCII from `i` on ends, sixteen bytes at a time where the processor
// can.
std::size_t PrintableEnd(const char* p, std::size_t i, std::size_t n) {
#if defined(__SSE2__)
  while (i + 16 <= n) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
    const __m128i high = _mm_cmpeq_epi8(_mm_max_epu8(v, _mm_set1_epi8(0x7F)), v);
    const int others = _mm_movemask_epi8(_mm_or_si128(control, high));
    if (others != 0)
      return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(others)));
    i += 16;
  }
#endif
  while (i < n && PrintableByte(static_cast<unsigned char>(p[i]))) ++i;
  return i;
}

// The UTF-8 text of every byte's glyph, at most four bytes.
struct Glyph {
  std::array<char, 4> bytes{};
  std::size_t length = 0;
};
using GlyphTable = std::array<Glyph, 256>;

GlyphTable MakeGlyphTable() {
  GlyphTable table;
  for (int byte = 0; byte < 256; ++byte) {
    std::string text;
    cp437::AppendUtf8(text, cp437::Glyph(static_cast<unsigned char>(byte)));
    table[byte].length = std::min(text.size(), table[byte].bytes.size());
    std::copy_n(text.begin(), table[byte].length, table[byte].bytes.begin());
  }
  return table;
}

constexpr std::size_t kBlock = 32;

// The page lines straight from the file's bytes, read in large pieces: a line ends at its CR
// (an LF right after it is skipped), a code is left out up to its "»" or the line's end, and
// every other byte that is not printable ASCII becomes its glyph. A last line without its
// CR is no page line.
class LinePrinter {
 public:
  LinePrinter(int lines, std::ostream& out) : linesLeft_(lines), out_(out) {
    printed_.resize(2 * kPiece);
  }

  bool Done() const { return linesLeft_ <= 0; }

  void Take(std::string_view piece) {
    const char* p = piece.data();
    const std::size_t n = piece.size();
    std::size_t i = 0;
    while (i < n && linesLeft_ > 0) {
      if (skipLineFeed_) {
        skipLineFeed_ = false;
        if (p[i] == '\n') {
          ++i;
          continue;
        }
      }
      if (inCode_) {
        while (i < n && p[i] != '\xAF' && p[i] != '\r') ++i;
        if (i == n) break;
        inCode_ = false;
        if (p[i] == '\xAF') {
          ++i;
          continue;
        }
      }
      const std::size_t start = i;
      i = PrintableEnd(p, i, n);
      PutRun(p + start, i - start, p + n);
      if (i == n) break;
      const unsigned char byte = static_cast<unsigned char>(p[i++]);
      if (byte == '\r') {
        EndLine();
      } else if (byte == 0xAE) {
        inCode_ = true;
      } else {
        PutGlyph(glyphs_[byte]);
      }
    }
  }

  // Prints the finished lines; an unfinished one is dropped.
  void Finish() {
    out_.write(printed_.data(), static_cast<std::streamsize>(lineStart_));
    used_ = 0;
    lineStart_ = 0;
  }

 private:
  // The printed text is gathered in a buffer of its own that only grows for a very long line.
  void Put(const char* bytes, std::size_t count) {
    if (used_ + count > printed_.size()) printed_.resize(2 * (used_ + count));
    std::memcpy(printed_.data() + used_, bytes, count);
    used_ += count;
  }

  // Most runs are short: they are copied as one block of 32 bytes where that much can be
  // read and written, which costs less than a copy of the exact length.
  void PutRun(const char* bytes, std::size_t count, const char* end) {
    if (count <= kBlock && end - bytes >= static_cast<std::ptrdiff_t>(kBlock) &&
        used_ + kBlock <= printed_.size()) {
      std::memcpy(printed_.data() + used_, bytes, kBlock);
      used_ += count;
      return;
    }
    Put(bytes, count);
  }

  void PutGlyph(const Glyph& glyph) {
    if (used_ + glyph.bytes.size() > printed_.size()) printed_.resize(2 * printed_.size());
    std::memcpy(printed_.data() + used_, glyph.bytes.data(), glyph.bytes.size());
    used_ += glyph.length;
  }

  void EndLine() {
    Put("\n", 1);
    --linesLeft_;
    skipLineFeed_ = true;
    lineStart_ = used_;
    if (used_ >= kPiece) Finish();
  }

  const GlyphTable glyphs_ = MakeGlyphTable();
  int linesLeft_;
  std::ostream& out_;
  std::string printed_;
  std::size_t used_ = 0;       // bytes of printed_ in use
  std::size_t lineStart_ = 0;  // where the line being printed began
  bool inCode_ = false;
  bool skipLineFeed_ = false;
};

void PrintPageLines(Browser& b, std::ostream& out) {
  LinePrinter printer(b.page.pageLineCount, out);
  std::string piece;
  while (!printer.Done()) {
    piece.clear();
    if (b.dos.Files().Read(1, kPiece, piece) != dos::Error::None || piece.empty()) break;
    printer.Take(piece);
  }
  printer.Finish();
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
  MakeFirstHistoryEntry(b, source);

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
