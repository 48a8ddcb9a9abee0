// The head of a document: where the body starts, and the page title.

#include <algorithm>

#include "convert/convert_util.h"
#include "convert/htmparse.h"

namespace {

constexpr std::string_view kNoTitle = "No Title";

std::string_view TrimBlanks(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Keeps the characters 32 to 122; a line break (CR LF, LF or CR) becomes one blank unless
// the title already ends with one; blanks are trimmed, then references are replaced (so a
// reference for a blank at either end stays).
std::string CleanTitle(std::string_view raw) {
  std::string kept;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(raw[i]);
    if (c >= 32 && c <= 122) {
      kept += static_cast<char>(c);
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
      if (kept.empty() || kept.back() != ' ') kept += ' ';
    }
  }
  return ReplaceEntities(std::string(TrimBlanks(kept)));
}

std::string TitleOf(std::string_view head) {
  std::size_t open = FindNoCase(head, "<TITLE>");
  std::size_t close = FindNoCase(head, "</TITLE>");
  if (open == std::string_view::npos || close == std::string_view::npos || open > close)
    return std::string(kNoTitle);
  std::string title = CleanTitle(TrimBlanks(head.substr(open + 7, close - open - 7)));
  return title.empty() ? std::string(kNoTitle) : title;
}

}  // namespace

std::string ReadHead(ConversionContext& cx, int file, std::string& title) {
  SourceReader frameReader;
  // The source document is file 2; a frame's document is read by a reader of its own.
  SourceReader& reader = file == 2 ? cx.convert.source : frameReader;
  reader.Start(cx.files, file);
  std::string chunk;
  ReadSourceChunk(cx, reader, kHeadWindow, chunk);

  std::string_view head = chunk;
  std::string body;
  std::size_t end = FindNoCase(chunk, "</HEAD>");
  if (end != std::string::npos) {
    head = std::string_view(chunk).substr(0, end);
    body = chunk.substr(end + 7);
  } else {
    std::size_t start = FindNoCase(chunk, "<BODY");
    std::size_t word = 5;
    if (start == std::string::npos) {
      start = FindNoCase(chunk, "<FRAMESET");
      word = 9;
    }
    if (start == std::string::npos) {
      body = chunk;
    } else {
      std::size_t close = chunk.find('>', start);
      if (close == std::string::npos) {
        ReadSourceChunk(cx, reader, kHeadWindow, chunk);
        close = chunk.find('>', start);
      }
      head = std::string_view(chunk).substr(0, start);
      // A body tag that never closes: the body starts after its name.
      body = chunk.substr(close != std::string::npos ? close + 1 : start + word);
    }
  }
  title = TitleOf(head);
  cx.effects.Title(title);
  return body;
}
