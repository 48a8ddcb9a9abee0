/*
 * Keeps three parallel lists in step: the full path of each row, its depth, and the name handed to
 * the ListBox. Refresh rebuilds them all from path_, which SetPath replaces only once
 * ResolveDirectory has accepted the new path. SelectedPath and Display then look rows up by
 * position. A double click feeds the highlighted row's path back into SetPath, so the mouse and
 * calling code open a directory by the same route.
 */
#include "platform/forms/dir_list_box.h"

#include "platform/forms/dos_lists.h"

namespace forms {

DirListBox::DirListBox(std::string listName, dos::DosSystem& dos, int listIndex)
    : ListBox(std::move(listName), listIndex), dos_(dos), path_(dos.CurrentDirectory()) {
  Refresh();
}

dos::Error DirListBox::SetPath(const std::string& path) {
  std::string resolved;
  dos::Error error = ResolveDirectory(dos_, path, resolved);
  if (error != dos::Error::None) return error;
  bool changed = resolved != path_;
  path_ = resolved;
  Refresh();
  if (changed) RaiseChange();
  return dos::Error::None;
}

void DirListBox::Refresh() {
  paths_.clear();
  depth_.clear();
  std::vector<std::string> shown;
  // "C:\A\B": the root, then each folder on the way.
  std::string root = path_.substr(0, 3);
  paths_.push_back(root);
  depth_.push_back(0);
  shown.push_back(root);
  std::size_t start = 3;
  std::string sofar = root;
  // For "C:\A\B" this adds "C:\A" at depth 1 and "C:\A\B" at depth 2; for "C:\" it does not run,
  // as the root row is already there.
  while (start < path_.size()) {
    std::size_t end = path_.find('\\', start);
    if (end == std::string::npos) end = path_.size();
    std::string name = path_.substr(start, end - start);
    sofar = JoinPath(sofar, name);
    paths_.push_back(sofar);
    depth_.push_back(static_cast<int>(depth_.size()));
    shown.push_back(name);
    start = end + 1;
  }
  currentRow_ = static_cast<int>(paths_.size()) - 1;
  int childDepth = static_cast<int>(depth_.size());
  for (const std::string& name : ListNames(dos_, path_, "*.*", dos::kDirectory)) {
    paths_.push_back(JoinPath(path_, name));
    depth_.push_back(childDepth);
    shown.push_back(name);
  }
  ReplaceItems(std::move(shown), currentRow_);
}

std::string DirListBox::SelectedPath() const {
  int row = ListIndex();
  return row >= 0 && row < static_cast<int>(paths_.size()) ? paths_[row] : path_;
}

std::string DirListBox::Display(int position) const {
  // The folders from the root to the current one are marked open (■).
  std::string marker = position <= currentRow_ ? "\xFE" : " ";
  // depth_ is indexed unchecked, so Refresh must give it one entry for each item it passes to
  // ReplaceItems.
  return std::string(static_cast<std::size_t>(depth_[position]), ' ') + marker + List(position);
}

void DirListBox::HandleMouse(const MouseInput& mouse, int x, int y) {
  ListBox::HandleMouse(mouse, x, y);
  if (mouse.action == MouseAction::kDoubleClick && mouse.button == kLeftButton)
    SetPath(SelectedPath());
}

}  // namespace forms
