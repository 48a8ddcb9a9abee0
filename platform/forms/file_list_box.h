#pragma once
// A file list box: the files of its path that match its pattern ("*.htm;*.txt" allowed),
// hidden and system files left out, sorted ignoring case. PathChange and PatternChange are
// raised when those change. SetFileName interprets typed text the way the file open dialog
// needs: a drive or directory part moves the path, a part with "*" or "?" becomes the
// pattern, the name of a subdirectory moves the path there, and the name of an existing
// file raises DblClick: it counts as chosen (the selection is left alone, so the caller
// keeps the name as it was typed).

#include <functional>
#include <string>

#include "platform/dos/dos_system.h"
#include "platform/forms/list_box.h"

namespace forms {

class FileListBox : public ListBox {
 public:
  // Starts in the current directory of the current drive, pattern "*.*".
  FileListBox(std::string name, dos::DosSystem& dos, int index = 0);

  std::function<void()> onPathChange;
  std::function<void()> onPatternChange;

  const std::string& Path() const { return path_; }
  dos::Error SetPath(const std::string& path);
  const std::string& Pattern() const { return pattern_; }
  void SetPattern(const std::string& pattern);
  // The selected file's name, empty when none is selected.
  std::string FileName() const { return Text(); }
  dos::Error SetFileName(const std::string& text);
  // Reads the directory again.
  void Refresh();

 private:
  dos::DosSystem& dos_;
  std::string path_;
  std::string pattern_ = "*.*";
};

}  // namespace forms
