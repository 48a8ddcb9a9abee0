#pragma once
// Prints page lines as text on a thread of its own while the converter makes them, so that
// converting and printing overlap. The converter's lines are gathered into blocks; a full
// block is handed over and the converter goes on at once, unless the printer is so far
// behind that enough lines already wait (memory stays bounded).

#include <condition_variable>
#include <deque>
#include <iosfwd>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "page/line_printer.h"

class PrintThread {
 public:
  explicit PrintThread(std::ostream& out);
  // Finishes the printing if Finish was not called.
  ~PrintThread();
  PrintThread(const PrintThread&) = delete;
  PrintThread& operator=(const PrintThread&) = delete;

  // Page lines to print, in order; `lines` is left empty, perhaps with a buffer that was
  // printed before.
  void Take(std::string& lines);
  // Hands over what is left and returns once every line has been printed. A page of
  // `pageLines` lines that were not all handed over ends with the empty line its trailer
  // starts with (a text page counts that one as its last): those are printed as empty lines.
  void Finish(int pageLines = 0);

 private:
  void Hand(std::string block);
  std::string SpareBlock();
  void Run();

  LinePrinter printer_;
  std::string block_;  // lines gathered for the next hand-over
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> waiting_;  // blocks handed over, not printed yet
  std::size_t waitingBytes_ = 0;
  std::vector<std::string> spare_;  // printed blocks, kept for their room
  bool ending_ = false;
  std::thread thread_;
};
