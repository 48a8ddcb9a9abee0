/*
 * Keeps a numbered family of items inside a menu it does not own. No list of elements is stored
 * here: each lookup searches the menu by name and index, so items of other names may share it.
 */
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
  // Gaps do not matter: elements 1, 2 and 5 give 5.
  int highest = 0;
  for (const auto& child : menu_.Children())
    if (child->name == name_ && child->index > highest) highest = child->index;
  return highest;
}

MenuItem& MenuArray::Add(int index) {
  // The elements stand in index order, so the one to follow is found from the back: at once
  // for a new highest index, which a menu filled in order always adds.
  const MenuItem* before = nullptr;
  const auto& children = menu_.Children();
  for (auto child = children.rbegin(); child != children.rend() && !before; ++child) {
    if ((*child)->name != name_ || (*child)->index > index) continue;
    // Going down in index order, an equal index is met before any lower one, so a duplicate is
    // caught before the place is chosen. Adding 3 to 1, 2, 5 skips 5 and stops at 2.
    if ((*child)->index == index)
      throw std::invalid_argument(name_ + "(" + std::to_string(index) + ") already exists");
    before = child->get();
  }
  if (!before) throw std::invalid_argument(name_ + "(" + std::to_string(index) + ") is below 1");
  const MenuItem& first = *menu_.Find(name_, 1);
  MenuItem& item = menu_.InsertAfter(*before, name_, first.Caption(), index);
  item.visible = first.visible;
  item.enabled = first.enabled;
  Wire(item);
  return item;
}

void MenuArray::Remove(int index) {
  // Element 1 must stay, because Add copies its caption and state. A missing index throws
  // std::out_of_range from operator[].
  if (index == 1) throw std::invalid_argument(name_ + "(1) cannot be removed");
  menu_.Remove((*this)[index]);
}

void MenuArray::RemoveAllButFirst() {
  menu_.RemoveIf([this](const MenuItem& item) { return item.name == name_ && item.index != 1; });
}

void MenuArray::Wire(MenuItem& item) {
  int itemIndex = item.index;
  // The handler is looked up at the click, so onClick may be set or replaced after the items are
  // made. The captured `this` means the array must outlive clicks on its items.
  item.onClick = [this, itemIndex] {
    if (onClick) onClick(itemIndex);
  };
}

}  // namespace forms
