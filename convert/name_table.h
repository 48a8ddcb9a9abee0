#pragma once
// A fixed list of entries looked up by their names through an open-addressed table made at
// compile time: one hash, and mostly one comparison, per lookup. The names of a list are
// distinct and at least three characters long.

#include <array>
#include <cstddef>
#include <string_view>

#include "convert/convert_util.h"

template <typename Entry, std::size_t kCount, std::size_t kSlots = 256>
class NameTable {
 public:
  constexpr explicit NameTable(const Entry (&entries)[kCount]) : entries_(entries) {
    for (int& slot : slots_) slot = -1;
    for (std::size_t i = 0; i < kCount; ++i) {
      std::size_t at = Hash(entries[i].name, AsItIs);
      while (slots_[at] != -1) at = (at + 1) % kSlots;
      slots_[at] = static_cast<int>(i);
    }
  }

  // The entry named `name`, or nullptr.
  constexpr const Entry* Find(std::string_view name) const { return Lookup(name, AsItIs); }

  // The entry whose name is `text` upper-cased (for lists of upper-case names), or nullptr.
  constexpr const Entry* FindUpperCased(std::string_view text) const {
    return Lookup(text, UpperAscii);
  }

 private:
  static_assert(kCount < kSlots, "the table needs free slots");

  static constexpr char AsItIs(char c) { return c; }

  // The entry whose name is `text` with `character` applied to each of its characters.
  template <typename Character>
  constexpr const Entry* Lookup(std::string_view text, Character character) const {
    if (text.size() < 3) return nullptr;
    for (std::size_t at = Hash(text, character);; at = (at + 1) % kSlots) {
      const int index = slots_[at];
      if (index < 0) return nullptr;
      if (Names(entries_[index].name, text, character)) return &entries_[index];
    }
  }

  // `name` is `text` with `character` applied to each of its characters.
  template <typename Character>
  static constexpr bool Names(std::string_view name, std::string_view text, Character character) {
    if (name.size() != text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (character(text[i]) != name[i]) return false;
    return true;
  }

  // The length and three characters (as `character` makes them) tell the names apart well
  // enough.
  template <typename Character>
  static constexpr std::size_t Hash(std::string_view name, Character character) {
    auto at = [name, character](std::size_t i) {
      return static_cast<std::size_t>(static_cast<unsigned char>(character(name[i])));
    };
    return (name.size() * 131 + at(1) * 31 + at(2) * 7 + at(name.size() - 2)) % kSlots;
  }

  const Entry (&entries_)[kCount];
  std::array<int, kSlots> slots_{};
};
