#pragma once
// A menu item: caption with "&" before the access letter and, after a tab, the shortcut
// ("Browse &Intranet\tF5"); "-" makes a separator. An item with children is a menu or a
// submenu; an item on the bar without children is a command of its own. Items of a menu
// control array share a name and carry their index.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/event.h"

namespace forms {

class MenuItem {
 public:
  explicit MenuItem(std::string name, std::string caption = {}, int index = 0);
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  std::string name;
  int index = 0;
  std::string tag;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  std::function<void()> onClick;

  const std::string& Caption() const { return caption_; }
  // Sets the caption; a tab splits off the shortcut text, which sets the shortcut key.
  void SetCaption(std::string caption);
  // The caption before the tab, "&" markers removed (a "&&" stays one "&").
  std::string Text() const;
  std::string ShortcutText() const;
  // The upper-case access letter, 0 when the caption has none.
  char AccessLetter() const;
  // Position of the access letter in Text(), -1 when there is none.
  int AccessPosition() const;
  bool IsSeparator() const { return caption_ == "-"; }
  // Whether a key is this item's shortcut.
  bool MatchesShortcut(const KeyInput& key) const;

  // Children: items of this menu. Add returns the new item (placed after `after` when
  // given, else at the end).
  MenuItem& Add(std::string childName, std::string childCaption = {}, int childIndex = 0);
  MenuItem& InsertAfter(const MenuItem& after, std::string childName, std::string childCaption,
                        int childIndex);
  void Remove(const MenuItem& child);
  void RemoveIf(const std::function<bool(const MenuItem& child)>& condition);
  const std::vector<std::unique_ptr<MenuItem>>& Children() const { return children_; }
  bool HasChildren() const { return !children_.empty(); }
  MenuItem* Parent() const { return parent_; }
  // The child with a name and index, null when there is none.
  MenuItem* Find(std::string_view childName, int childIndex = 0) const;

  // Visible and enabled, and so are the menus above it.
  bool Available() const;
  // Raises Click when the item is available.
  bool Choose();

 private:
  std::string caption_;
  KeyInput shortcut_{};
  MenuItem* parent_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> children_;
};

// Parses shortcut texts ("F5", "Ctrl+O", "Ctrl+Shift+F1", "Alt+X"); keyAscii and keyCode 0
// when the text names no key.
KeyInput ParseShortcut(std::string_view text);

}  // namespace forms
