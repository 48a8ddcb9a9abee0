/*
 * Holds a path and a pattern and rebuilds the list through ListNames whenever either is set or
 * Refresh is called. SetFileName sorts out typed text in a fixed order: the directory part goes to
 * SetPath first, and the rest is then taken as a pattern, a subdirectory or a file relative to the
 * new path.
 */
#include "platform/forms/file_list_box.h"

#include <cctype>

#include "platform/forms/dos_lists.h"

namespace forms {

FileListBox::FileListBox(std::string listName, dos::DosSystem& dos, int listIndex)
    : ListBox(std::move(listName), listIndex), dos_(dos), path_(dos.CurrentDirectory()) {
  Refresh();
}

void FileListBox::Refresh() {
  ReplaceItems(ListNames(dos_, path_, pattern_, 0), -1);
}

dos::Error FileListBox::SetPath(const std::string& path) {
  std::string resolved;
  dos::Error error = ResolveDirectory(dos_, path, resolved);
  if (error != dos::Error::None) return error;
  bool changed = resolved != path_;
  path_ = resolved;
  Refresh();
  // Raised after Refresh, so the handler sees the new path and its files together.
  if (changed && onPathChange) onPathChange();
  return dos::Error::None;
}

void FileListBox::SetPattern(const std::string& pattern) {
  std::string wanted = pattern.empty() ? "*.*" : pattern;
  bool changed = wanted != pattern_;
  pattern_ = wanted;
  Refresh();
  if (changed && onPatternChange) onPatternChange();
}

dos::Error FileListBox::SetFileName(const std::string& text) {
  // Split into a directory part (up to the last separator, or a bare "X:") and a name.
  std::size_t cut = text.find_last_of("\\/");
  // "DOCS\*.TXT" splits into "DOCS\" and "*.TXT"; "D:A.TXT" into "D:" and "A.TXT".
  std::string directory, name;
  if (cut != std::string::npos) {
    directory = text.substr(0, cut + 1);
    name = text.substr(cut + 1);
  } else if (text.size() >= 2 && text[1] == ':' &&
             std::isalpha(static_cast<unsigned char>(text[0]))) {
    directory = text.substr(0, 2);
    name = text.substr(2);
  } else {
    name = text;
  }
  if (!directory.empty()) {
    // A relative part is joined to path_ because ResolveDirectory would count it from the drive's
    // current directory, which can differ from the path of this box.
    bool absolute = directory[0] == '\\' || directory[0] == '/' ||
                    (directory.size() >= 2 && directory[1] == ':');
    dos::Error error = SetPath(absolute ? directory : JoinPath(path_, directory));
    if (error != dos::Error::None) return error;
  }
  if (name.find_first_of("*?") != std::string::npos) {
    SetPattern(name);
    return dos::Error::None;
  }
  if (name.empty()) return dos::Error::None;
  std::string full = JoinPath(path_, name);
  int attributes = dos_.GetAttributes(full);
  if (attributes < 0) return dos::Error::None;  // no such file: the caller says so
  if (attributes & dos::kDirectory) return SetPath(full);
  RaiseDblClick();
  return dos::Error::None;
}

}  // namespace forms
