// Feeds arbitrary bytes to the rich-text reader. Besides never crashing, hanging or reading out of
// bounds, whatever lines it gives must survive the writer and come back from the reader unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "textfiles/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = forms::ReadRichText(bytes);
  if (forms::ReadRichText(forms::WriteRichText(lines)) != lines) std::abort();
  return 0;
}
