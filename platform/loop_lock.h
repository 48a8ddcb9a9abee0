#pragma once
// A lock that one process tree at a time holds on a lock file: an open-file-description
// lock, so every process that shares the descriptor (a program and the shell it handed
// over to by exec, and that shell's later children) holds it together, and it lasts until
// the last of them has gone. Another process that opens the file itself is refused.

#include <memory>
#include <string>

#include "platform/dos/dos_error.h"

namespace host {

class LoopLock {
 public:
  enum class Result { kTaken, kHeldElsewhere, kOtherAccount, kFailed };

  // Takes the lock on the host file `path` (made with mode 0600 when missing, never
  // through a symbolic link). An `inherited` descriptor (-1 for none) is used when it is
  // open on that very file: it then shares the lock its holder took, or takes it afresh.
  // The descriptor is below 10, so a shell script can name it in a redirection, and it is
  // closed on exec until KeepAcrossExec says otherwise. kOtherAccount: the file is another
  // account's, which this one may not open. On kFailed `error` says why.
  static Result Take(const std::string& path, int inherited, std::unique_ptr<LoopLock>& lock,
                     dos::Error& error);

  ~LoopLock();
  LoopLock(const LoopLock&) = delete;
  LoopLock& operator=(const LoopLock&) = delete;

  int Descriptor() const { return fd_; }
  // Whether a program this one is replaced by (exec) keeps the descriptor, and the lock.
  dos::Error KeepAcrossExec(bool keep);

 private:
  explicit LoopLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace host
