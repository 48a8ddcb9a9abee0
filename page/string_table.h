#pragma once
// The link targets and anchor names of a page, kept in one block of text with the end of
// each string: a page with a hundred thousand links costs a few bytes per link beyond its
// text, not a string object each. Indexed from 1; out-of-range access throws.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class StringTable {
 public:
  int Count() const { return static_cast<int>(ends_.size()); }

  std::string_view operator[](int index) const {
    if (index < 1 || index > Count())
      throw std::out_of_range("index " + std::to_string(index) + " outside 1.." +
                              std::to_string(Count()));
    std::size_t start = index == 1 ? 0 : ends_[index - 2];
    return std::string_view(text_).substr(start, ends_[index - 1] - start);
  }

  void Append(std::string_view text) {
    if (text_.size() + text.size() > UINT32_MAX) throw std::length_error("string table full");
    text_.append(text);
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
  }

  // Room for `count` strings of `bytes` of text in all, so that appending them allocates
  // once. (Room never written to costs the host no memory.)
  void Reserve(int count, std::int64_t bytes) {
    ends_.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    text_.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(bytes, 0, UINT32_MAX)));
  }

  void Clear() {
    text_.clear();
    ends_.clear();
  }

 private:
  std::string text_;
  std::vector<std::uint32_t> ends_;
};
