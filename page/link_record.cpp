#include "page/link_record.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

// Trailer lines go to the scratch file this much at a time, and come back from it in
// pieces of this size.
constexpr std::size_t kBatchSize = 64 * 1024;

// "n,line,text" and CR LF: a link or anchor line of the trailer.
void AppendTableLine(std::string& out, int n, int line, std::string_view text) {
  // Room for two numbers of up to eleven characters, two commas, the text and CR LF.
  const std::size_t start = out.size();
  out.resize(start + 26 + text.size());
  char* at = out.data() + start;
  char* const numbersEnd = at + 24;
  at = std::to_chars(at, numbersEnd, n).ptr;
  *at++ = ',';
  at = std::to_chars(at, numbersEnd, line).ptr;
  *at++ = ',';
  at = std::copy(text.begin(), text.end(), at);
  *at++ = '\r';
  *at++ = '\n';
  out.resize(static_cast<std::size_t>(at - out.data()));
}

}  // namespace

int TrailerEntries::Add(int line, std::string_view text) {
  if (texts_.size() + text.size() > UINT32_MAX) throw std::length_error("trailer table full");
  texts_ += text;
  ends_.push_back(static_cast<std::uint32_t>(texts_.size()));
  lines_.push_back(line);
  return ++count_;
}

int TrailerEntries::Line(int n) const {
  if (n < first_ || n > count_) return 0;
  return lines_[static_cast<std::size_t>(n - first_)];
}

void TrailerEntries::MoveLine(int n, int by) {
  lines_.at(static_cast<std::size_t>(n - first_)) += by;
}

std::string_view TrailerEntries::Text(std::size_t held) const {
  const std::size_t start = held == 0 ? 0 : ends_[held - 1];
  return std::string_view(texts_).substr(start, ends_[held] - start);
}

void TrailerEntries::Spill(dos::FileTable& files, int finalLine) {
  if (!spilling_) return;
  std::size_t final = 0;
  while (final < lines_.size() && lines_[final] <= finalLine) ++final;
  if (final == 0) return;
  if (scratch_ == 0) {
    const int number = files.FreeFile();
    if (number == 0 || files.OpenScratch(number) != dos::Error::None) {
      spilling_ = false;
      return;
    }
    scratch_ = number;
  }
  for (std::size_t i = 0; i < final; ++i)
    AppendTableLine(batch_, first_ + static_cast<int>(i), lines_[i], Text(i));
  first_ += static_cast<int>(final);
  lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(final));
  const std::uint32_t cut = ends_[final - 1];
  texts_.erase(0, cut);
  ends_.erase(ends_.begin(), ends_.begin() + static_cast<std::ptrdiff_t>(final));
  for (std::uint32_t& end : ends_) end -= cut;
  if (batch_.size() >= kBatchSize) WriteBatch(files);
}

void TrailerEntries::MoveTo(TrailerEntries& to, int lineOffset) {
  if (texts_.size() + to.texts_.size() > UINT32_MAX) throw std::length_error("trailer table full");
  const auto textOffset = static_cast<std::uint32_t>(to.texts_.size());
  to.texts_ += texts_;
  for (const std::uint32_t end : ends_) to.ends_.push_back(end + textOffset);
  for (const int line : lines_) to.lines_.push_back(line + lineOffset);
  to.count_ += static_cast<int>(lines_.size());
  lines_.clear();
  texts_.clear();
  ends_.clear();
  count_ = 0;
  first_ = 1;
}

void TrailerEntries::WriteBatch(dos::FileTable& files) {
  // The seek writes out what the file table still buffers, so that a full disk shows here.
  const std::int64_t end = scratchBytes_ + static_cast<std::int64_t>(batch_.size());
  if (files.Write(scratch_, batch_) != dos::Error::None ||
      files.Seek(scratch_, end + 1) != dos::Error::None) {
    // What the file held before stays good; the batch and all later entries stay in memory.
    spilling_ = false;
    return;
  }
  scratchBytes_ = end;
  batch_.clear();
}

void TrailerEntries::WriteLines(dos::FileTable& files, int file) {
  if (scratch_ != 0 && files.Seek(scratch_, 1) == dos::Error::None) {
    std::string piece;
    for (std::int64_t left = scratchBytes_; left > 0;) {
      const auto take = static_cast<std::size_t>(std::min<std::int64_t>(left, kBatchSize));
      if (files.Read(scratch_, take, piece) != dos::Error::None || piece.empty()) break;
      files.Write(file, piece);
      left -= static_cast<std::int64_t>(piece.size());
    }
  }
  files.Write(file, batch_);
  std::string line;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    line.clear();
    AppendTableLine(line, first_ + static_cast<int>(i), lines_[i], Text(i));
    files.Write(file, line);
  }
  Clear(files);
}

void TrailerEntries::Clear(dos::FileTable& files) {
  if (scratch_ != 0) files.Close(scratch_);
  scratch_ = 0;
  scratchBytes_ = 0;
  spilling_ = true;
  count_ = 0;
  first_ = 1;
  // A page with many links leaves no large buffers behind.
  std::vector<int>().swap(lines_);
  std::string().swap(texts_);
  std::vector<std::uint32_t>().swap(ends_);
  std::string().swap(batch_);
}

void LinkRecord::Spill(dos::FileTable& files, int finalLine) {
  if (!spills) return;
  links.Spill(files, finalLine);
  anchors.Spill(files, finalLine);
}

void LinkRecord::Clear(dos::FileTable& files) {
  links.Clear(files);
  anchors.Clear(files);
}
