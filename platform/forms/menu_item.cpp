/*
 * Keeps a tree of menu items and turns their caption text into keys. The caption is stored whole:
 * the shown text, access letter and shortcut text are cut from it on request, while the parsed
 * shortcut key is kept and renewed by SetCaption. A parent owns its children through unique_ptr
 * and they point back with a plain pointer, so an item's address survives changes among its
 * siblings but not its own removal. Available climbs those back pointers, and Choose asks it
 * before running the click handler.
 */
#include "platform/forms/menu_item.h"

#include "platform/forms/access_key.h"

#include <algorithm>
#include <cctype>

namespace forms {

MenuItem::MenuItem(std::string itemName, std::string caption, int itemIndex)
    : name(std::move(itemName)), index(itemIndex) {
  SetCaption(std::move(caption));
}

void MenuItem::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  // Parsed here once, so MatchesShortcut only compares numbers; a caption without a tab gives an
  // empty text and clears an earlier shortcut.
  shortcut_ = ParseShortcut(ShortcutText());
}

namespace {
std::string BeforeTab(const std::string& caption) {
  std::size_t tab = caption.find('\t');
  return tab == std::string::npos ? caption : caption.substr(0, tab);
}
}  // namespace

std::string MenuItem::Text() const {
  return ShownCaption(BeforeTab(caption_));
}

std::string MenuItem::ShortcutText() const {
  std::size_t tab = caption_.find('\t');
  return tab == std::string::npos ? std::string() : caption_.substr(tab + 1);
}

int MenuItem::AccessPosition() const {
  return forms::AccessPosition(BeforeTab(caption_));
}

char MenuItem::AccessLetter() const {
  return forms::AccessLetter(BeforeTab(caption_));
}

bool MenuItem::MatchesShortcut(const KeyInput& key) const {
  // Without this test an item with no shortcut would match a key event whose codes are both 0.
  if (shortcut_.keyAscii == 0 && shortcut_.keyCode == 0) return false;
  // A Ctrl+letter shortcut is held as a control character, which already implies Ctrl, so the
  // shift state is not compared.
  if (shortcut_.keyAscii != 0) return key.keyAscii == shortcut_.keyAscii;
  return key.keyAscii == 0 && key.keyCode == shortcut_.keyCode && key.shift == shortcut_.shift;
}

MenuItem& MenuItem::Add(std::string childName, std::string childCaption, int childIndex) {
  auto item = std::make_unique<MenuItem>(std::move(childName), std::move(childCaption), childIndex);
  item->parent_ = this;
  children_.push_back(std::move(item));
  return *children_.back();
}

MenuItem& MenuItem::InsertAfter(const MenuItem& after, std::string childName,
                                std::string childCaption, int childIndex) {
  auto item = std::make_unique<MenuItem>(std::move(childName), std::move(childCaption), childIndex);
  item->parent_ = this;
  // Searched from the back, where items are added most often.
  auto found = std::find_if(children_.rbegin(), children_.rend(),
                            [&](const auto& child) { return child.get() == &after; });
  // base() of a reverse iterator points one past the element found: with A, B, C and `after` = B
  // it is C's place, so the new item lands between B and C. An unknown `after` appends.
  auto where = found == children_.rend() ? children_.end() : found.base();
  return **children_.insert(where, std::move(item));
}

void MenuItem::Remove(const MenuItem& child) {
  std::erase_if(children_, [&](const auto& item) { return item.get() == &child; });
}

void MenuItem::RemoveIf(const std::function<bool(const MenuItem& child)>& condition) {
  std::erase_if(children_, [&](const auto& item) { return condition(*item); });
}

MenuItem* MenuItem::Find(std::string_view childName, int childIndex) const {
  for (const auto& child : children_)
    if (child->name == childName && child->index == childIndex) return child.get();
  return nullptr;
}

bool MenuItem::Available() const {
  // The loop ends at the item without a parent, so the root's own visible and enabled flags have
  // no effect.
  for (const MenuItem* item = this; item && item->parent_; item = item->parent_)
    if (!item->visible || !item->enabled) return false;
  return !IsSeparator();
}

bool MenuItem::Choose() {
  // An available item without a handler still counts as chosen and returns true.
  if (!Available()) return false;
  if (onClick) onClick();
  return true;
}

namespace {
// Ignores case in `text` only; `word` must be given in upper case.
bool StartsWithWord(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) return false;
  return true;
}
}  // namespace

KeyInput ParseShortcut(std::string_view text) {
  KeyInput key;
  int shift = 0;
  // Strips modifier prefixes in whatever order they come, collecting their bits, until the key
  // name is left.
  while (true) {
    if (StartsWithWord(text, "CTRL+")) {
      shift |= kCtrlMask;
      text.remove_prefix(5);
    } else if (StartsWithWord(text, "SHIFT+")) {
      shift |= kShiftMask;
      text.remove_prefix(6);
    } else if (StartsWithWord(text, "ALT+")) {
      shift |= kAltMask;
      text.remove_prefix(4);
    } else {
      break;
    }
  }
  if (text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]))) {
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    // "Ctrl+O" gives 79 - 65 + 1 = 15. Only Ctrl alone or Alt alone makes a letter shortcut; other
    // combinations leave the key empty.
    if (shift == kCtrlMask) {
      key.keyAscii = letter - 'A' + 1;  // Ctrl+letter arrives as its control character
    } else if (shift == kAltMask) {
      key.keyCode = letter;
      key.shift = kAltMask;
    }
    return key;
  }
  // At least two characters are needed; a lone "F" was taken as a letter above. "F5" becomes
  // kKeyF1 + 4, while "F13" or "F5x" names no key.
  if (text.size() >= 2 && (text[0] == 'F' || text[0] == 'f')) {
    int number = 0;
    for (char c : text.substr(1)) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return KeyInput{};
      number = number * 10 + (c - '0');
    }
    if (number >= 1 && number <= 12) {
      key.keyCode = kKeyF1 + number - 1;
      key.shift = shift;
    }
    return key;
  }
  if (StartsWithWord(text, "DEL") && (text.size() == 3 || StartsWithWord(text, "DELETE"))) {
    key.keyCode = kKeyDelete;
    key.shift = shift;
  }
  return key;
}

}  // namespace forms
