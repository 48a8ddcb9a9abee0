#pragma once
// Reads an open host file ahead of its reader, on a thread of its own: blocks of a fixed
// size one after the other from a starting offset, at most a few of them waiting, so that
// the reader's next block is usually there when it asks.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dos {

class AheadReader {
 public:
  struct Block {
    std::int64_t offset = 0;
    std::string bytes;  // empty at the end of the file
    int error = 0;      // errno of a failed read
  };

  // `fd` stays open, and is read at nothing but its offsets, until this is destroyed.
  AheadReader(int fd, std::int64_t offset, std::size_t blockSize);
  ~AheadReader();
  AheadReader(const AheadReader&) = delete;
  AheadReader& operator=(const AheadReader&) = delete;

  // The offset of the block Next gives.
  std::int64_t NextOffset() const { return next_; }
  // The next block, as soon as it has been read. After the end or an error it is the last.
  Block Next();
  // A block's bytes, handed back for their room.
  void GiveBack(std::string bytes);

 private:
  void Run(std::int64_t offset);

  const int fd_;
  const std::size_t blockSize_;
  std::int64_t next_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Block> ready_;
  std::vector<std::string> spare_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace dos
