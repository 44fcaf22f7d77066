// The advisory lock on a lock file beside its target.
#include "textfiles/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "textfiles/exception.h"
#include "textfiles/file_names.h"

namespace forms {

FileLock::FileLock(std::string_view name) {
  const auto target = PathForWriting(name);
  if (!target) return;
  const std::filesystem::path lock_path =
      target->parent_path() / ("." + target->filename().string() + ".lock");
  const int descriptor = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) return;
  const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
  while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const bool taken = errno == EWOULDBLOCK || errno == EINTR;
    // A file system that cannot lock at all is treated like a folder without a lock file.
    if (!taken) {
      ::close(descriptor);
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      ::close(descriptor);
      throw EFOpenError(name);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  descriptor_ = descriptor;
}

FileLock::~FileLock() {
  // Closing the lock file lets go of the lock.
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace forms
