#pragma once
// A fixed list of entries looked up by their names through an open-addressed table made at
// compile time: one hash, and mostly one comparison, per lookup. The names of a list are
// distinct and at least three characters long.

#include <array>
#include <cstddef>
#include <string_view>

template <typename Entry, std::size_t kCount, std::size_t kSlots = 256>
class NameTable {
 public:
  constexpr explicit NameTable(const Entry (&entries)[kCount]) : entries_(entries) {
    for (int& slot : slots_) slot = -1;
    for (std::size_t i = 0; i < kCount; ++i) {
      std::size_t at = Hash(entries[i].name);
      while (slots_[at] != -1) at = (at + 1) % kSlots;
      slots_[at] = static_cast<int>(i);
    }
  }

  // The entry named `name`, or nullptr.
  constexpr const Entry* Find(std::string_view name) const {
    if (name.size() < 3) return nullptr;
    for (std::size_t at = Hash(name);; at = (at + 1) % kSlots) {
      const int index = slots_[at];
      if (index < 0) return nullptr;
      if (entries_[index].name == name) return &entries_[index];
    }
  }

 private:
  static_assert(kCount < kSlots, "the table needs free slots");

  // The length and three characters tell the names apart well enough.
  static constexpr std::size_t Hash(std::string_view name) {
    auto at = [name](std::size_t i) {
      return static_cast<std::size_t>(static_cast<unsigned char>(name[i]));
    };
    return (name.size() * 131 + at(1) * 31 + at(2) * 7 + at(name.size() - 2)) % kSlots;
  }

  const Entry (&entries_)[kCount];
  std::array<int, kSlots> slots_{};
};
