// Taking a target apart: its path, anchor and parameters, and the directory it lies in.

#include <cctype>
#include <functional>

#include "core/browser.h"
#include "core/navigate.h"
#include "files/browse.h"
#include "platform/dos/dos_names.h"

namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

bool IsDriveLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x80 && std::isalpha(byte) != 0;
}

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Exists(Browser& b, const std::string& path) {
  return b.dos.GetAttributes(TrimBlanks(path)) != -1;
}

// Where the "#" of a target's anchor is, npos when it has none. A "#" may belong to a name
// ("a#b.txt", "C# Notes"): it starts an anchor only when what stands before it is not
// already the whole target. A target that names an existing file or directory has no
// anchor; otherwise the anchor follows the last "#" whose part before it exists, else the
// first "#". A "#" in front always starts one: it is a place in the page on screen.
std::size_t AnchorMark(const std::string& target,
                       const std::function<bool(const std::string&)>& exists) {
  const std::size_t first = target.find('#');
  if (first == std::string::npos || first == 0) return first;
  if (exists(target)) return std::string::npos;
  for (std::size_t hash = target.rfind('#'); hash > first; hash = target.rfind('#', hash - 1))
    if (exists(target.substr(0, hash))) return hash;
  return first;
}

// What follows "///" in a file URL: a drive ("C|/DOCS" or "C:/DOCS") or a host path
// ("home/u/a.html" stands for /home/u/a.html), which becomes its DOS form.
std::string FromFileUrl(Browser& b, std::string rest) {
  if (rest.size() >= 2 && IsDriveLetter(rest[0]) && (rest[1] == '|' || rest[1] == ':')) {
    rest[1] = ':';
    return rest;
  }
  const std::string host = "/" + rest;
  const std::size_t hash =
      AnchorMark(host, [&](const std::string& part) { return Exists(b, b.dos.TypedPath(part)); });
  if (hash == std::string::npos) return b.dos.TypedPath(host);
  return b.dos.TypedPath(host.substr(0, hash)) + host.substr(hash);
}

// The same for a DOS target. A listing has no anchors: a "#" in a listing request belongs
// to a directory's name.
std::size_t AnchorMark(Browser& b, const std::string& target) {
  if (IsListingRequest(target)) return std::string::npos;
  return AnchorMark(target, [&](const std::string& part) { return Exists(b, part); });
}

}  // namespace

void SplitTarget(Browser& b, std::string& target, std::string& path, std::string& anchor,
                 std::string& params) {
  const std::size_t slashes = target.find("///");
  if (slashes != std::string::npos) target = FromFileUrl(b, target.substr(slashes + 3));
  const std::size_t hash = AnchorMark(b, target);
  if (hash == std::string::npos) {
    path = target;
    anchor.clear();
  } else {
    if (hash > 0) path = target.substr(0, hash);
    anchor = target.substr(hash + 1);
  }
  path = TrimBlanks(path);
  params.clear();
  const std::size_t dot = path.find('.');
  if (dot == std::string::npos) return;
  const std::size_t blank = path.find(' ', dot);
  // "tool.exe /x" is a program and its parameters; "notes.v2 final.txt" is a file.
  // A listing request names its directory after the request's byte.
  const std::size_t name = IsListingRequest(path) ? 1 : 0;
  if (blank == std::string::npos || b.dos.GetAttributes(path.substr(name)) != -1) return;
  // The path is trimmed, so a word follows the blank.
  params = path.substr(path.find_first_not_of(' ', blank));
  path.resize(blank);
}

std::string StripAnchor(Browser& b, const std::string& target) {
  return target.substr(0, AnchorMark(b, target));
}

void ChangeToFileDir(Browser& b, const std::string& path) {
  if (path.size() >= 2 && path[1] == ':' && dos::FoldByte(path[0]) != b.dos.CurrentDrive())
    b.dos.ChangeDrive(path[0]);
  const std::size_t end = StripAnchor(b, path).size();
  for (std::size_t i = end; i-- > 0;) {
    if (IsSeparator(path[i])) {
      // The separator of a root ("C:\", or "\" alone) stays: it is the root's own name.
      const bool root = i == 0 || path[i - 1] == ':';
      const std::string directory = b.dos.FullPath(path.substr(0, root ? i + 1 : i));
      // A page of the current directory (the usual link) needs no change.
      if (directory != b.dos.CurrentDirectoryOf(directory[0])) b.dos.ChangeDirectory(directory);
      return;
    }
    if (path[i] == ':') {
      b.dos.ChangeDirectory(path.substr(0, i + 1) + "\\");
      return;
    }
  }
}
