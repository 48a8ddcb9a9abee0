/*
 * Gathers printed lines into blocks of about 64 KB and passes them through a short queue to a
 * thread of its own, which feeds the printer; used blocks come back as spares. Take and Finish
 * belong to the caller's thread, which alone touches block_, while mutex_ guards the queue, the
 * spares and the ending flag. The printer is the thread's until Finish has joined it.
 */
#include "convert/print_thread.h"

namespace {

constexpr std::size_t kBlockSize = 1 << 16;
constexpr std::size_t kMaxWaiting = 4;

}  // namespace

PrintThread::PrintThread(std::ostream& out) : printer_(out), thread_([this] { Run(); }) {
  block_.reserve(kBlockSize + kBlockSize / 2);
}

PrintThread::~PrintThread() {
  Finish();
}

void PrintThread::Take(std::string_view lines) {
  block_ += lines;
  if (block_.size() < kBlockSize) return;
  std::string next;
  {
    std::lock_guard lock(mutex_);
    if (!spare_.empty()) {
      next = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  Hand(std::exchange(block_, std::move(next)));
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
  for (int line = printer_.Lines(); line < pageLines; ++line) printer_.Take("\r\n");
  printer_.Finish();
}

void PrintThread::Hand(std::string block) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.size() < kMaxWaiting; });
  waiting_.push_back(std::move(block));
  lock.unlock();
  changed_.notify_all();
}

void PrintThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !waiting_.empty() || ending_; });
    // Ending counts only once the queue is empty, so blocks handed over before Finish are still
    // printed.
    if (waiting_.empty()) return;
    std::string block = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    changed_.notify_all();
    printer_.Take(block);
    block.clear();
    lock.lock();
    spare_.push_back(std::move(block));
  }
}
