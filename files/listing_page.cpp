// The listing page of a drive or directory: a title line with the time, a rule, the drives
// or the parent directory, the subdirectories joined on wrapped lines, and the files one a
// line, each HTML file followed by its title.

#include <algorithm>
#include <string_view>

#include "convert/convert_util.h"
#include "convert/htmparse.h"
#include "convert/page_conversion.h"
#include "convert/page_writer.h"
#include "core/browser.h"
#include "core/page_title.h"
#include "files/browse.h"
#include "files/files.h"
#include "page/line_codes.h"
#include "page/page_file.h"

namespace {

constexpr int kRuleWidth = 78;
// A line of subdirectories ends after the name that takes it past this width.
constexpr int kWrapColumn = 65;
// HTML file names are padded with dots to this width before their titles.
constexpr int kTitleColumn = 15;

// Text as a line shows it: control bytes would break the line or end the file.
std::string WithoutControls(std::string_view text) {
  std::string shown(text);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 32) c = '?';
  return shown;
}

// A name as the line shows it: besides control bytes, the code brackets and the end marker
// would change what the page file means, so they show as "?" (the link keeps the real name).
std::string Shown(std::string_view name) {
  std::string shown = WithoutControls(name);
  for (char& c : shown)
    if (c == kCodeStart || c == kCodeEnd) c = '?';
  for (std::size_t at = shown.find(kEndMarker); at != std::string::npos;
       at = shown.find(kEndMarker, at + 1))
    shown[at] = '?';
  return shown;
}

// The page lines of a listing, written through the converter's pending output in the
// page's conversion context, so that packs and links are counted as for every page file.
class ListingWriter {
 public:
  explicit ListingWriter(Browser& b) : page_(b), cx_(page_.Context()) { StartPageTables(cx_, 0); }

  void Text(std::string_view text) {
    line_ += text;
    width_ += static_cast<int>(text.size());
  }
  void Link(const std::string& target, std::string_view name) {
    const int n = cx_.convert.linkRecord.links.Add(cx_.convert.outputLineCount + 1, target);
    line_ += LinkCodeText(n);
    Text(Shown(name));
    line_ += LinkCodeText(0);
  }
  // Text of an HTML title: its code brackets become "<<" and ">>" as in every page.
  void Title(std::string_view title) { width_ += AppendPageText(line_, WithoutControls(title)); }
  // A name in a colour (the title names the directory).
  void ColourName(int colour, std::string_view name) {
    line_ += ColourCodeText(colour);
    Text(Shown(name));
    line_ += ColourCodeText(0);
  }
  void EndLine() {
    ConvertState& c = cx_.convert;
    c.output += line_;
    c.output += kCrLf;
    CountPageLine(cx_, c.output);
    if (c.output.size() >= kPageLinesBatch) WritePageLines(cx_, c.output);
    widest_ = std::max(widest_, width_);
    line_.clear();
    width_ = 0;
  }
  void Rule() {
    Text(std::string(kRuleWidth, '\xC4'));
    EndLine();
  }
  // Writes what is pending and the trailer, then closes file 1.
  void Finish() {
    ConvertState& c = cx_.convert;
    WritePageLines(cx_, c.output);
    cx_.page.pageLineCount = c.outputLineCount + 1;
    cx_.page.pageMaxWidth = widest_;
    WriteTrailer(cx_);
  }

 private:
  PageConversion page_;
  ConversionContext& cx_;
  std::string line_;
  int width_ = 0;
  int widest_ = 0;
};

// "C:\DOCS" as the platform reports it; a drive root "C:\" as "C:".
std::string CurrentListed(Browser& b) {
  std::string current = b.dos.CurrentDirectory();
  if (current.size() == 3 && current[2] == '\\') current.pop_back();
  return current;
}

void WriteDrives(ListingWriter& out) {
  out.Text("Possible Drives: ");
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    out.Link(std::string(1, kListingRequest) + letter + ":\\", std::string(1, letter));
    out.Text(" ");
  }
  out.EndLine();
}

void WriteParent(ListingWriter& out, const std::string& current) {
  std::string parent = current.substr(0, current.find_last_of("\\:"));
  if (parent.size() == 2) parent += '\\';
  out.Text("Parent Directory: ");
  out.Link(kListingRequest + parent, parent);
  out.EndLine();
}

void WriteSubdirectories(ListingWriter& out, const std::string& current,
                         const OneBased<std::string>& directories) {
  if (directories.Empty()) return;
  out.Text("Subdirectories: ");
  int column = 16;
  for (int i = 1; i <= directories.Count(); ++i) {
    const std::string& name = directories[i];
    out.Link(kListingRequest + current + "\\" + name, name);
    column += static_cast<int>(name.size());
    if (column > kWrapColumn) {
      out.EndLine();
      column = 0;
    } else if (i < directories.Count()) {
      out.Text(" * ");
      column += 3;
    }
  }
  if (column != 0) out.EndLine();
  out.Rule();
}

void WriteFiles(Browser& b, ListingWriter& out, const std::string& current,
                const OneBased<std::string>& files) {
  if (files.Empty()) return;
  out.Text("Files in directory:");
  out.EndLine();
  for (const std::string& name : files) {
    // The full path: a name that begins with a byte of 128 or more is still a file.
    out.Link(current + "\\" + name, name);
    if (FindNoCase(name, ".HTM") != std::string::npos) {
      out.Text(std::string(std::max<int>(1, kTitleColumn - static_cast<int>(name.size())), '.'));
      out.Title(ReadHtmlTitle(b, name));
    }
    out.EndLine();
  }
  out.Rule();
}

}  // namespace

void WriteListingPage(Browser& b, std::string& request) {
  if (request.empty()) request = kListingRequest + b.dos.CurrentDirectory();
  const std::string current = CurrentListed(b);
  ListingWriter out(b);
  const std::string title = "Listing of " + current;
  SetPageTitle(b, title);

  out.ColourName(7, title);
  out.Text("....");
  out.Text(ListingTime(dos::Now()));
  out.EndLine();
  out.Rule();
  if (current.size() <= 3)
    WriteDrives(out);
  else
    WriteParent(out, current);
  OneBased<std::string> directories, files;
  ListDirectoriesAndFiles(b, "*.*", directories, files);
  SortNames(directories);
  SortNames(files);
  WriteSubdirectories(out, current, directories);
  WriteFiles(b, out, current, files);
  out.Finish();
}
