// A word that ends right at the margin, one before it and one after it, followed by white
// space and more words, in every context that has a margin of its own: the page lines are
// the ones that reading the text one character at a time by the line builder's rules gives,
// converted whole, in chunks of every small size and in segments on other threads.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "convert/table_layout.h"
#include "tests/support/convert_support.h"

namespace {

constexpr int kPage = 78;
const std::string kBold = "\xAE"
                          "c7\xAF";
const std::string kNormal = "\xAE"
                            "c0\xAF";
const std::string kLinkStart = "\xAEh1\xAF";
const std::string kLinkEnd = "\xAEh0\xAF";
const std::string kBullet = "  \xF9 ";

std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(std::max(n, 0)), ' ');
}
std::string Word(int n) {
  return std::string(static_cast<std::size_t>(n), 'w');
}

// The visible text of the lines that plain words and white space make, read one character at
// a time: white space collapses to one blank and disappears where no run of text is pending;
// a full line is cut after its last blank and the rest goes on on the next line, or, without
// a blank, is output whole with nothing carried and no run pending. `line` is what the first
// line holds before the text (a list item's marker), `firstWidth` the first line's width; a
// word carried after the marker that fills a later line is a line of its own. The
// text's last character wraps nothing: only closing tags follow it, which the wrap waits for.
std::vector<std::string> ReadOneByOne(std::string_view text, std::string line, int firstWidth,
                                      int width) {
  std::vector<std::string> lines;
  int length = static_cast<int>(line.size());
  int available = firstWidth;
  std::size_t run = std::string::npos;
  bool white = false;
  auto copyRun = [&](std::size_t upTo) {
    if (run != std::string::npos) line.append(text.substr(run, upTo - run));
    run = std::string::npos;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' && i > 0 && text[i - 1] == '\r') continue;
    if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
      if (run != std::string::npos) {
        if (white) {
          copyRun(i);
        } else if (c == ' ') {
          ++length;
        } else {
          copyRun(i);
          line += ' ';
          ++length;
        }
        white = true;
      }
    } else {
      white = false;
      ++length;
      if (run == std::string::npos) run = i;
    }
    if (i + 1 == text.size() || length < available) continue;
    const bool pending = run != std::string::npos;
    copyRun(i + 1);
    const std::size_t blank = line.rfind(' ');
    std::string carried = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (blank != std::string::npos) line.resize(blank + 1);
    lines.push_back(line);
    line = carried;
    length = static_cast<int>(carried.size());
    available = width;
    if (pending && blank != std::string::npos) run = i + 1;
    // A word carried from after a list item's marker that fills the later lines' width is
    // a line of its own, cut as a line without a blank is.
    if (length > 0 && length >= available) {
      lines.push_back(line);
      line.clear();
      length = 0;
      run = std::string::npos;
    }
  }
  copyRun(text.size());
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A context with a margin: how the text stands in the document, the width its lines have,
// and what the page makes of the lines the text reads as.
struct Context {
  const char* what;
  int width;
  std::string (*document)(const std::string& text);
  std::vector<std::string> (*page)(const std::string& text);
};

std::vector<std::string> Plain(const std::string& text, int width) {
  return ReadOneByOne(text, "", width, width);
}

// A one-column table whose column is `percent` of the room, with a border.
std::string Cell(const std::string& text, int percent) {
  return "<TABLE BORDER><TR><TD WIDTH=" + std::to_string(percent) + "%>" + text +
         "</TD></TR></TABLE>";
}
std::vector<std::string> CellPage(const std::string& text, int width) {
  const std::string fill(static_cast<std::size_t>(width + 2), '\xC4');
  std::vector<std::string> lines{"\xDA" + fill + "\xBF"};
  for (const std::string& l : Plain(text, width))
    lines.push_back("\xB3 " + l + Blanks(width - static_cast<int>(l.size())) + " \xB3");
  lines.push_back("\xC0" + fill + "\xD9");
  return lines;
}

const std::vector<Context>& Contexts() {
  static const std::vector<Context> contexts{
      {"body", kPage, [](const std::string& t) { return t; },
       [](const std::string& t) { return Plain(t, kPage); }},
      {"indented block", kPage - 8,
       [](const std::string& t) { return "<BLOCKQUOTE>" + t + "</BLOCKQUOTE>"; },
       [](const std::string& t) {
         std::vector<std::string> lines;
         for (const std::string& l : Plain(t, kPage - 8)) lines.push_back("    " + l);
         lines.push_back("    ");
         return lines;
       }},
      {"bold", kPage, [](const std::string& t) { return "<B>" + t + "</B>"; },
       [](const std::string& t) {
         std::vector<std::string> lines;
         for (const std::string& l : Plain(t, kPage)) lines.push_back(kBold + l + kNormal);
         return lines;
       }},
      {"link", kPage, [](const std::string& t) { return "<A HREF=\"next.htm\">" + t + "</A>"; },
       [](const std::string& t) {
         std::vector<std::string> lines;
         for (const std::string& l : Plain(t, kPage))
           lines.push_back(kLinkStart + l + kLinkEnd + kNormal);
         return lines;
       }},
      {"centred line", kPage, [](const std::string& t) { return "<CENTER>" + t + "</CENTER>"; },
       [](const std::string& t) {
         std::vector<std::string> lines;
         for (const std::string& l : Plain(t, kPage))
           lines.push_back(Blanks((kPage - static_cast<int>(l.size())) / 2) + l);
         return lines;
       }},
      // The marker stands on the first line, whose text has the width of the later ones.
      {"list item", kPage - 4, [](const std::string& t) { return "<UL><LI>" + t + "</UL>"; },
       [](const std::string& t) {
         std::vector<std::string> lines = ReadOneByOne(t, kBullet, kPage, kPage - 4);
         for (std::size_t i = 1; i < lines.size(); ++i) lines[i] = "    " + lines[i];
         return lines;
       }},
      {"cell of the whole room", 74, [](const std::string& t) { return Cell(t, 100); },
       [](const std::string& t) { return CellPage(t, 74); }},
      {"cell of half the room", 37, [](const std::string& t) { return Cell(t, 50); },
       [](const std::string& t) { return CellPage(t, 37); }},
      {"cell of a quarter", 18, [](const std::string& t) { return Cell(t, 25); },
       [](const std::string& t) { return CellPage(t, 18); }},
      {"narrow cell", 7, [](const std::string& t) { return Cell(t, 10); },
       [](const std::string& t) { return CellPage(t, 7); }},
  };
  return contexts;
}

struct BoundaryCase {
  std::string what;
  std::string document;
  std::vector<std::string> lines;
};

// Every context, with the word alone on its line or after a short word, ending one before,
// at and one after the margin, followed by each kind of white space.
std::vector<BoundaryCase> BoundaryCases() {
  const std::vector<std::pair<const char*, std::string>> separators{
      {"a blank", " "},         {"CR LF", "\r\n"},
      {"a line feed", "\n"},    {"a TAB", "\t"},
      {"blank, CR LF, blank", " \r\n "},
  };
  std::vector<BoundaryCase> cases;
  for (const Context& context : Contexts()) {
    for (const auto& [name, gap] : separators) {
      for (int lead = 0; lead <= 1; ++lead) {
        for (int off = -1; off <= 1; ++off) {
          const std::string start = lead ? "ab" + gap : "";
          const int first = context.width + off - (lead ? 3 : 0);
          const std::string text = start + Word(first) + gap + Word(9) + gap + Word(3);
          std::ostringstream what;
          what << context.what << ", " << (lead ? "after a short word" : "alone") << ", "
               << (off < 0 ? "one before" : off == 0 ? "at" : "one after") << " the margin, then "
               << name;
          cases.push_back({what.str(), context.document(text), context.page(text)});
        }
      }
    }
  }
  return cases;
}

std::string Document(const std::string& body) {
  return "<HTML><HEAD><TITLE>Margin</TITLE></HEAD><BODY>" + body + "</BODY></HTML>";
}

TEST(WrapBoundary, TheNextLineStartsWithTheNextWordWholeAndInChunks) {
  TestBrowser t;
  t->convert.layoutTable = LayoutTable;
  for (const BoundaryCase& c : BoundaryCases()) {
    const Converted whole = ConvertDocument(t, Document(c.document));
    EXPECT_EQ(whole.body, Readable(c.lines)) << c.what;
    EXPECT_TRUE(whole.check.Sound()) << c.what << ": " << whole.check.problems.front();
    for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}}) {
      const Converted chunked = ConvertDocument(t, Document(c.document), size);
      EXPECT_EQ(chunked.bytes, whole.bytes) << c.what << " in chunks of " << size;
    }
  }
}

TEST(WrapBoundary, SegmentsGiveThePageOfOneConversion) {
  // Each case on lines of its own, the document long enough for many segments.
  std::string body;
  for (int round = 0; round < 3; ++round)
    for (const BoundaryCase& c : BoundaryCases()) body += "<P>\n" + c.document + "\n";
  const std::string source = Document(body);
  TestBrowser t;
  t->convert.layoutTable = LayoutTable;
  const Converted alone = ConvertDocument(t, source, kChunkSize);
  ASSERT_TRUE(alone.check.Sound()) << alone.check.problems.front();
  int taken = 0;
  for (std::int64_t size : {std::int64_t{2000}, std::int64_t{4999}, std::int64_t{16384}}) {
    t->convert.segmentSize = size;
    t->convert.segmentThreads = 3;
    const Converted page = ConvertDocument(t, source, kChunkSize);
    EXPECT_TRUE(page.bytes == alone.bytes) << "segments of " << size;
    taken += t->convert.segmentsTaken;
  }
  EXPECT_GT(taken, 0);
}

}  // namespace
