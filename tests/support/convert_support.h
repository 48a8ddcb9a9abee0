#pragma once
// Converting documents in a test browser: the source is written to a file, converted as
// navigation converts it (with a chosen chunk size) and the page file read back and checked.

#include <string>
#include <vector>

#include "convert/convert_state.h"
#include "page/page_check.h"
#include "tests/support/test_browser.h"

struct Converted {
  bool ok = false;                // ConvertSourceFile's answer
  std::string bytes;              // the page file
  PageCheck check;                // its check
  std::vector<std::string> body;  // the page lines without the empty last ones, readable
  std::string title;
};

// The chunk size that reads any test document in one piece.
inline constexpr std::size_t kWhole = std::size_t{1} << 30;

// Converts `source` (named `name` in the test directory) with `chunkSize`.
Converted ConvertDocument(TestBrowser& t, const std::string& source, std::size_t chunkSize = kWhole,
                          const std::string& name = "doc.htm");
// Converts the test directory's file `name` with the HTML driver (`html`) or the text driver,
// whatever its first bytes look like, and returns the page file.
std::string ConvertWithDriver(TestBrowser& t, const std::string& name, bool html,
                              std::size_t chunkSize);
// Page codes and the converter's special characters in a form a test can spell: "«" as "{",
// "»" as "}", "─" as "-", "∙" as "*", the triangle (16) as "@", "·" as ".", "Φ" as "#".
std::string Readable(const std::string& line);
std::vector<std::string> Readable(const std::vector<std::string>& lines);
// The page lines as the screen shows them (box lines and codes as their glyphs, in UTF-8),
// without the empty lines at the end.
std::vector<std::string> Shown(const Converted& page);
// Chunk sizes that put boundaries everywhere in a small document (inside tags, references,
// comments and words).
const std::vector<std::size_t>& SmallChunkSizes();
