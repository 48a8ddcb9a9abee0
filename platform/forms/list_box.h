#pragma once
// A list box: CP437 items, one selected entry (ListIndex, -1 for none) and the first shown
// row (TopIndex). Arrows, PgUp/PgDn, Home/End and a typed first letter move the selection; a
// click selects, a double click raises DblClick. Click is raised whenever the selection
// changes, by the user or by code, and for every click on an item, also on the one already
// selected (a colour list applies the clicked colour again). When the items do not fit, the
// right column shows a scroll bar that the mouse can use.

#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class ListBox : public Control {
 public:
  explicit ListBox(std::string name, int index = 0);

  void AddItem(std::string item);
  void RemoveItem(int position);
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int position) const;
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int position);
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int position);
  // The selected item's text, empty when nothing is selected.
  std::string Text() const;

  void Paint(Canvas& canvas) override;
  bool Focusable() const override { return true; }
  bool HandleKey(const KeyInput& key) override;
  void HandleMouse(const MouseInput& mouse, int x, int y) override;
  bool HandleWheel(int steps) override;

 protected:
  // What a row shows for an item (a directory list indents its entries).
  virtual std::string Display(int position) const { return items_[position]; }
  void ReplaceItems(std::vector<std::string> items, int selected);
  void EnsureVisible();
  bool HasScrollBar() const { return ListCount() > height; }

 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
  int topIndex_ = 0;
};

}  // namespace forms
