#include "app/print_thread.h"

namespace {

constexpr std::size_t kBlockSize = 1 << 16;
// Blocks wait while they hold less than this (a block may be larger than kBlockSize when
// it came in one piece), and a few printed ones are kept for their room.
constexpr std::size_t kMaxWaitingBytes = 4 * kBlockSize;
constexpr std::size_t kMaxSpare = 2;

}  // namespace

PrintThread::PrintThread(std::ostream& out) : printer_(out), thread_([this] { Run(); }) {}

PrintThread::~PrintThread() {
  Finish();
}

void PrintThread::Take(std::string& lines) {
  // A batch that starts a block becomes the block, without a copy; small batches are
  // gathered.
  if (!block_.empty() && block_.size() + lines.size() > kBlockSize)
    Hand(std::exchange(block_, SpareBlock()));
  if (block_.empty())
    block_.swap(lines);
  else
    block_ += lines;
  lines.clear();
  if (block_.size() >= kBlockSize) Hand(std::exchange(block_, SpareBlock()));
}

std::string PrintThread::SpareBlock() {
  std::lock_guard lock(mutex_);
  if (spare_.empty()) return {};
  std::string block = std::move(spare_.back());
  spare_.pop_back();
  return block;
}

void PrintThread::Finish(int pageLines) {
  if (!thread_.joinable()) return;
  if (!block_.empty()) Hand(std::move(block_));
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
  for (int line = printer_.Lines(); line < pageLines; ++line)
    printer_.Take(std::string_view("\r\n"));
  printer_.Finish();
}

void PrintThread::Hand(std::string block) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty() || waitingBytes_ < kMaxWaitingBytes; });
  waitingBytes_ += block.size();
  waiting_.push_back(std::move(block));
  lock.unlock();
  changed_.notify_all();
}

void PrintThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !waiting_.empty() || ending_; });
    if (waiting_.empty()) return;
    std::string block = std::move(waiting_.front());
    waiting_.pop_front();
    waitingBytes_ -= block.size();
    lock.unlock();
    changed_.notify_all();
    // The printer's room grows with the pieces it takes, so a large block goes in pieces.
    for (std::size_t at = 0; at < block.size(); at += kBlockSize)
      printer_.Take(std::string_view(block).substr(at, kBlockSize));
    block.clear();
    lock.lock();
    if (spare_.size() < kMaxSpare) spare_.push_back(std::move(block));
  }
}
