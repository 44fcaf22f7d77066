// Notices of the file layer that the user is to see in an error box but that end no handler: the layer
// posts them while a handler runs, and the application shows each once that handler has ended, so the
// step that caused one goes on and no other handler runs in the middle of it.
#pragma once

#include <string>
#include <vector>

namespace forms {

// Queues a notice (Windows-1251 text).
void PostFileNotice(std::string text);

// The queued notices, oldest first; the queue is empty afterwards.
std::vector<std::string> TakeFileNotices();

}  // namespace forms
