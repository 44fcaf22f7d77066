// The queue of file-layer notices.
#include "textfiles/file_notices.h"

#include <utility>

namespace forms {
namespace {

std::vector<std::string>& Queue() {
  static std::vector<std::string> queue;
  return queue;
}

}  // namespace

void PostFileNotice(std::string text) { Queue().push_back(std::move(text)); }

std::vector<std::string> TakeFileNotices() { return std::exchange(Queue(), {}); }

}  // namespace forms
