// An advisory lock around one load-change-save of a file, so that two programs sharing a folder (two
// Zorvtalks in one working directory) never interleave their changes and lose one of them. It is
// flock(2) on a small lock file beside the target, ".<name>.lock": every save replaces the target by a
// new file renamed over it, so a lock held on the target itself would be held on a file that the other
// program's save has already taken away. A lock the other program holds is waited for, at most
// `kWaitLimit`; a program that never lets go ends the wait with "Cannot open file %s" of the target
// instead of hanging this one. Where no lock file can be made (a read-only folder, a missing one) the
// change goes on unlocked, and its save then reports what is wrong. One lock per file at a time within
// one program: a second lock on the same file waits for the first.
#pragma once

#include <chrono>
#include <string_view>

namespace forms {

class FileLock {
 public:
  // How long a lock held by another program is waited for.
  static constexpr std::chrono::milliseconds kWaitLimit{10000};

  // Takes the lock of the file the name denotes (matched as a save would match it); throws EFOpenError
  // of the name when the lock stays taken longer than kWaitLimit.
  explicit FileLock(std::string_view name);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Whether the lock is held (false when no lock file could be made).
  bool Held() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

}  // namespace forms
