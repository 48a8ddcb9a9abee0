/*
 * A worker thread runs Run, which reads the file with pread and queues blocks in ready_, while the
 * reader takes them with Next and may return their buffers through GiveBack for later reads. One
 * mutex guards both queues and the stop flag, and one condition variable wakes either side, for a
 * new block, freed room or shutdown.
 */
#include "platform/dos/ahead_reader.h"

#include <unistd.h>

#include <cerrno>

namespace dos {
namespace {

constexpr std::size_t kMaxReady = 4;

}  // namespace

// thread_ is declared last in the class, so the mutex, the queues and the flag exist before Run
// starts using them.
AheadReader::AheadReader(int fd, std::int64_t offset, std::size_t blockSize)
    : fd_(fd), blockSize_(blockSize), next_(offset), thread_([this, offset] { Run(offset); }) {}

AheadReader::~AheadReader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

AheadReader::Block AheadReader::Next() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !ready_.empty(); });
  Block block = std::move(ready_.front());
  ready_.pop_front();
  // The end and an error stay the answer.
  if (block.bytes.empty())
    ready_.push_front(block);
  else
    next_ = block.offset + static_cast<std::int64_t>(block.bytes.size());
  lock.unlock();
  changed_.notify_all();
  return block;
}

void AheadReader::GiveBack(std::string bytes) {
  std::lock_guard lock(mutex_);
  if (spare_.size() < kMaxReady) spare_.push_back(std::move(bytes));
}

void AheadReader::Run(std::int64_t offset) {
  for (;;) {
    std::string bytes;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || ready_.size() < kMaxReady; });
      if (stopping_) return;
      if (!spare_.empty()) {
        bytes = std::move(spare_.back());
        spare_.pop_back();
      }
    }
    bytes.resize(blockSize_);
    ssize_t got;
    do {
      got = pread(fd_, bytes.data(), blockSize_, static_cast<off_t>(offset));
    } while (got < 0 && errno == EINTR);
    Block block{offset, std::move(bytes), got < 0 ? errno : 0};
    block.bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    // A failed read also leaves no bytes, so an error ends the thread just as the end of the file
    // does.
    const bool last = block.bytes.empty();
    offset += got > 0 ? got : 0;
    {
      std::lock_guard lock(mutex_);
      ready_.push_back(std::move(block));
    }
    changed_.notify_all();
    if (last) return;
  }
}

}  // namespace dos
