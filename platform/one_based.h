#pragma once
// A growable array indexed from 1, as the browser's tables are (links, anchors, packs,
// history). Out-of-range access throws instead of reading foreign memory, so a damaged
// page file or configuration can never make the program read outside a table.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

template <typename T>
class OneBased {
 public:
  OneBased() = default;
  explicit OneBased(int count) : items_(count > 0 ? count : 0) {}

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }

  T& operator[](int index) { return items_.at(Checked(index)); }
  const T& operator[](int index) const { return items_.at(Checked(index)); }

  // Resize to 1..count, keeping the contents that still fit.
  void Resize(int count) { items_.resize(count > 0 ? static_cast<std::size_t>(count) : 0); }
  // Resize to 1..count with every element new (the old contents are discarded).
  void Redim(int count) {
    items_.clear();
    Resize(count);
  }
  void Append(T value) { items_.push_back(std::move(value)); }
  // Room for `count` elements, so that appending that many allocates once.
  void Reserve(int count) { items_.reserve(count > 0 ? static_cast<std::size_t>(count) : 0); }
  void Clear() { items_.clear(); }

  bool operator==(const OneBased&) const = default;

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::size_t Checked(int index) const {
    if (index < 1 || index > Count())
      throw std::out_of_range("index " + std::to_string(index) + " outside 1.." +
                              std::to_string(Count()));
    return static_cast<std::size_t>(index - 1);
  }

  std::vector<T> items_;
};
