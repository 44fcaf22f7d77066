// For tests of saves: a file-size limit makes a write fail part-way, as a full disk does, and works as
// root too. The limit holds while the object lives.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace forms::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_limit_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit_;
    small.rlim_cur = bytes;
    set_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_limit_);
    std::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  // True when the limit is in force.
  bool Set() const { return set_; }

 private:
  struct rlimit old_limit_ {};
  void (*old_handler_)(int) = nullptr;
  bool set_ = false;
};

}  // namespace forms::testing
