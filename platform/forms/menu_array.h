#pragma once
// A menu control array: items sharing one name inside one menu, element 1 made at design
// time, more added and removed at run time. The elements stand in index order: a new one
// appears after the element with the next lower index (after the last one when it is the
// highest) and starts as a copy of element 1 (caption, visible, enabled). Clicks reach one
// handler with the element's index.

#include <functional>
#include <string>

#include "platform/forms/menu_item.h"

namespace forms {

class MenuArray {
 public:
  // Makes element 1 in `menu`, at its end.
  MenuArray(MenuItem& menu, std::string name, std::string caption);
  MenuArray(const MenuArray&) = delete;
  MenuArray& operator=(const MenuArray&) = delete;

  std::function<void(int index)> onClick;

  MenuItem& operator[](int index);
  bool Exists(int index) const;
  // Highest index in use.
  int UBound() const;
  // Makes element `index`; throws std::invalid_argument when it exists already.
  MenuItem& Add(int index);
  // Removes element `index` (element 1 cannot be removed: throws std::invalid_argument).
  void Remove(int index);
  // Removes every element but element 1.
  void RemoveAllButFirst();
  const std::string& Name() const { return name_; }

 private:
  void Wire(MenuItem& item);

  MenuItem& menu_;
  std::string name_;
};

}  // namespace forms
