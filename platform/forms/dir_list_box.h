#pragma once
// A directory list box: the path from the drive root down to the current directory, one
// row each and indented by depth, then the current directory's subdirectories. Arrows move
// the highlight without opening; a double click opens the highlighted directory. Change is
// raised when the path changes, also from code.

#include <string>
#include <vector>

#include "platform/dos/dos_system.h"
#include "platform/forms/list_box.h"

namespace forms {

class DirListBox : public ListBox {
 public:
  // Starts in the current directory of the current drive.
  DirListBox(std::string name, dos::DosSystem& dos, int index = 0);

  const std::string& Path() const { return path_; }
  // "X:" alone means that drive's current directory. Errors leave the path as it was.
  dos::Error SetPath(const std::string& path);
  // The path of the highlighted entry (the current directory when none is highlighted).
  std::string SelectedPath() const;
  // Reads the subdirectories again.
  void Refresh();

  void HandleMouse(const MouseInput& mouse, int x, int y) override;

 protected:
  std::string Display(int position) const override;

 private:
  dos::DosSystem& dos_;
  std::string path_;
  std::vector<std::string> paths_;  // full path of each row
  std::vector<int> depth_;
  int currentRow_ = 0;  // the row of the current directory
};

}  // namespace forms
