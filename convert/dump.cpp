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

// The page lines straight from the file's bytes, read in large pieces: a line ends at its CR
// (an LF right after it is skipped), a code is left out up to its "»" or the line's end, and
// every other byte that is not printable ASCII becomes its glyph. A last line without its
// CR is no page line.
class LinePrinter {
 public:
  LinePrinter(int lines, std::ostream& out) : linesLeft_(lines), out_(out) {}

  bool Done() const { return linesLeft_ <= 0; }

  void Take(std::string_view piece) {
    const char* p = piece.data();
    const std::size_t n = piece.size();
    // Room for the piece however it turns out: a glyph takes at most three bytes.
    if (printed_.size() < used_ + 3 * n + 16) printed_.resize(2 * (used_ + 3 * n + 16));
    char* out = printed_.data() + used_;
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
      i = CopyPrintable(p, i, n, out);
      if (i == n) break;
      const unsigned char byte = static_cast<unsigned char>(p[i++]);
      if (byte == '\r') {
        *out++ = '\n';
        --linesLeft_;
        skipLineFeed_ = true;
        lineStart_ = static_cast<std::size_t>(out - printed_.data());
        if (lineStart_ >= kPiece) {
          Finish();
          out = printed_.data();
        }
      } else if (byte == 0xAE) {
        inCode_ = true;
      } else {
        std::memcpy(out, glyphs_[byte].bytes.data(), glyphs_[byte].bytes.size());
        out += glyphs_[byte].length;
      }
    }
    used_ = static_cast<std::size_t>(out - printed_.data());
  }

  // Prints the finished lines; an unfinished one is dropped.
  void Finish() {
    out_.write(printed_.data(), static_cast<std::streamsize>(lineStart_));
    used_ = 0;
    lineStart_ = 0;
  }

 private:
  // Copies the printable ASCII from p[i] on to `out` and returns where it ends: sixteen
  // bytes are stored at a time (the buffer has room for them) and `out` moves on by those
  // that count.
  static std::size_t CopyPrintable(const char* p, std::size_t i, std::size_t n, char*& out) {
#if defined(__SSE2__)
    while (i + 16 <= n) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
      const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
      const __m128i high = _mm_cmpeq_epi8(_mm_max_epu8(v, _mm_set1_epi8(0x7F)), v);
      const int others = _mm_movemask_epi8(_mm_or_si128(control, high));
      if (others != 0) {
        const auto taken = static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(others)));
        out += taken;
        return i + taken;
      }
      i += 16;
      out += 16;
    }
#endif
    while (i < n && PrintableByte(static_cast<unsigned char>(p[i]))) *out++ = p[i++];
    return i;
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
