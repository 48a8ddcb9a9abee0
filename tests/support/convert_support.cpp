/*
 * Runs a document through the converter inside a test browser and hands back what it wrote to
 * page.pg in forms a test can compare. ConvertDocument goes through ConvertSourceFile and checks
 * the result, while ConvertWithDriver opens the DOS files itself and calls one driver directly.
 * Both set the browser's convert state first and close the DOS files before and after. Readable
 * and Shown then turn page lines into text.
 */
#include "tests/support/convert_support.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "convert/convert_state.h"
#include "convert/htmparse.h"
#include "platform/cp437.h"

Converted ConvertDocument(TestBrowser& t, const std::string& source, std::size_t chunkSize,
                          const std::string& name) {
  Converted result;
  t.dir.Write(name, source);
  Browser& b = *t;
  b.convert.chunkSize = chunkSize;
  b.convert.showProgress = false;
  b.dos.Files().CloseAll();
  std::filesystem::remove(t.dir.Path() / "page.pg");  // a failed conversion leaves none
  result.ok = ConvertSourceFile(b, t.Dos(name), t.Dos("page.pg"));
  b.dos.Files().CloseAll();
  // With no page file there, the read gives an empty string, and the check runs on that.
  result.bytes = testing_support::ReadFileBytes(t.dir.Path() / "page.pg");
  result.check = CheckPageFile(result.bytes);
  result.title = b.page.pageTitle;
  // A copy, so check.pageLines keeps its empty last lines: "a", "", "b", "" gives a body of "a",
  // "", "b".
  std::vector<std::string> lines = result.check.pageLines;
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  result.body = Readable(lines);
  return result;
}

std::string ConvertWithDriver(TestBrowser& t, const std::string& name, bool html,
                              std::size_t chunkSize) {
  Browser& b = *t;
  b.convert.chunkSize = chunkSize;
  b.convert.showProgress = false;
  b.dos.Files().CloseAll();
  // The drivers get no file numbers as arguments: 1 is the page, 2 the source. ASSERT needs a void
  // function, so a failed open is reported and the run goes on.
  EXPECT_EQ(b.dos.Open(1, t.Dos("page.pg"), dos::OpenMode::Output), dos::Error::None);
  EXPECT_EQ(b.dos.Open(2, t.Dos(name), dos::OpenMode::BinaryRead), dos::Error::None);
  if (html)
    ConvertHtml(b, t.Dos(name));
  else
    ConvertText(b, t.Dos(name));
  b.dos.Files().CloseAll();
  return testing_support::ReadFileBytes(t.dir.Path() / "page.pg");
}

std::string Readable(const std::string& line) {
  std::string out;
  for (char c : line) {
    // Without the cast, 0xAE in a signed char would be -82 and match no case.
    switch (static_cast<unsigned char>(c)) {
      case 0xAE:
        out += '{';
        break;
      case 0xAF:
        out += '}';
        break;
      case 0xC4:
        out += '-';
        break;
      case 0xF9:
        out += '*';
        break;
      case 0x10:
        out += '@';
        break;
      case 0xFA:
        out += '.';
        break;
      case 0xE8:
        out += '#';
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::vector<std::string> Readable(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(Readable(line));
  return out;
}

std::vector<std::string> Shown(const Converted& page) {
  std::vector<std::string> lines;
  for (const std::string& line : page.check.pageLines) lines.push_back(cp437::ToUtf8(line));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

const std::vector<std::size_t>& SmallChunkSizes() {
  static const std::vector<std::size_t> sizes{1, 2, 3, 5, 7, 11, 64};
  return sizes;
}
