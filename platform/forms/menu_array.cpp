#include "platform/forms/menu_array.h"

#include <stdexcept>

namespace forms {

MenuArray::MenuArray(MenuItem& menu, std::string name, std::string caption)
    : menu_(menu), name_(std::move(name)) {
  Wire(menu_.Add(name_, std::move(caption), 1));
}

MenuItem& MenuArray::operator[](int index) {
  MenuItem* item = menu_.Find(name_, index);
  if (!item) throw std::out_of_range(name_ + "(" + std::to_string(index) + ") does not exist");
  return *item;
}

bool MenuArray::Exists(int index) const {
  return menu_.Find(name_, index) != nullptr;
}

int MenuArray::UBound() const {
  int highest = 0;
  for (const auto& child : menu_.Children())
    if (child->name == name_ && child->index > highest) highest = child->index;
  return highest;
}

MenuItem& MenuArray::Add(int index) {
  if (index < 1 || Exists(index))
    throw std::invalid_argument(name_ + "(" + std::to_string(index) + ") already exists");
  const MenuItem* before = nullptr;
  for (const auto& child : menu_.Children())
    if (child->name == name_ && child->index < index) before = child.get();
  const MenuItem& first = *menu_.Find(name_, 1);
  MenuItem& item = menu_.InsertAfter(*before, name_, first.Caption(), index);
  item.visible = first.visible;
  item.enabled = first.enabled;
  Wire(item);
  return item;
}

void MenuArray::Remove(int index) {
  if (index == 1) throw std::invalid_argument(name_ + "(1) cannot be removed");
  menu_.Remove((*this)[index]);
}

void MenuArray::Wire(MenuItem& item) {
  int itemIndex = item.index;
  item.onClick = [this, itemIndex] {
    if (onClick) onClick(itemIndex);
  };
}

}  // namespace forms
