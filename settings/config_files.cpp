/*
 * Reads and rewrites line-based text files on top of the DOS file layer. Reading takes the whole
 * file under a shared lock and splits it afterwards; writing goes through ReplaceFile, whose
 * callback gets the current text and fills in the new one. Failures come back as dos::Error, and
 * ReadSharedLines then leaves the caller's lines as they were.
 */
#include "core/browser.h"
#include "settings/config_text.h"

namespace {

// The lines of a text: CR LF, a lone LF or a lone CR ends each; a last line without an ending
// counts too.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // "A", CR LF, CR LF, "B" gives three lines, the middle one empty. A text that ends in CR LF gets
  // no extra empty line, because start then equals the size.
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace

dos::Error ReadSharedBytes(Browser& b, const std::string& path, std::string& bytes) {
  dos::FileTable& files = b.dos.Files();
  const int number = files.FreeFile();
  if (number == 0) return dos::Error::TooManyFiles;
  dos::Error error = b.dos.Open(number, path, dos::OpenMode::BinaryRead);
  if (error != dos::Error::None) return error;
  // From here on the file is open, so both outcomes must reach Close; a failed lock skips the read
  // and the unlock.
  error = files.Lock(number, false);
  if (error == dos::Error::None) {
    error = files.Read(number, static_cast<std::size_t>(files.Length(number)), bytes);
    files.Unlock(number);
  }
  files.Close(number);
  return error;
}

dos::Error ReadSharedLines(Browser& b, const std::string& path, std::vector<std::string>& lines) {
  std::string bytes;
  const dos::Error error = ReadSharedBytes(b, path, bytes);
  if (error == dos::Error::None) lines = SplitLines(bytes);
  return error;
}

dos::Error RewriteLines(Browser& b, const std::string& path,
                        const std::function<void(std::vector<std::string>&)>& change,
                        unsigned newMode) {
  return b.dos.ReplaceFile(
      path,
      [&change](const std::string& current, std::string& replacement) {
        std::vector<std::string> lines = SplitLines(current);
        change(lines);
        for (const std::string& line : lines) replacement += line + "\r\n";
        return dos::Error::None;
      },
      newMode);
}

dos::Error ReplaceLines(Browser& b, const std::string& path, const std::vector<std::string>& lines,
                        unsigned newMode) {
  return RewriteLines(
      b, path, [&lines](std::vector<std::string>& current) { current = lines; }, newMode);
}
