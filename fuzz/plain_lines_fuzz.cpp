// Feeds arbitrary bytes to the plain-text readers: as a plain line list (which must write back and read
// again to the same lines) and as Zorvtalk's word-completion dictionary, searched as the user types the
// input's first bytes with "Speed Word" on and walks the entries with Up, Down and F5.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "conversation/unit1.h"
#include "conversation/zorvtalk_program.h"
#include "forms/application.h"
#include "forms/headless_backend.h"
#include "forms/keys.h"
#include "fuzz/fuzz_support.h"
#include "textfiles/line_list.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterAssetCopy();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  fuzz::WriteFile("List.Dat", bytes);
  forms::PlainLines list;
  list.LoadFromFile("list.dat");
  if (list.Lines() != forms::SplitPlainText(bytes)) std::abort();
  list.SaveToFile("List.Dat");
  forms::PlainLines again;
  again.LoadFromFile("List.Dat");
  if (again.Lines() != list.Lines()) std::abort();

  fuzz::WriteFile("Base/dictionary.dat", bytes);
  fuzz::StartedZorvtalk started;
  started.app.RunHandler([&] { started.form1.N24Click(); });  // "Speed Word" on: the dictionary is loaded
  std::string typed;
  for (char c : bytes.substr(0, 6)) {
    // Reserved characters empty the line; control characters are keys, not text.
    if (static_cast<unsigned char>(c) >= 0x20 && c != '^' && c != ';' && c != '@' && c != '_') typed += c;
  }
  started.app.TypeText(typed);
  started.backend.Advance(5);
  for (int key : {forms::VK_DOWN, forms::VK_DOWN, forms::VK_UP, forms::VK_F5}) {
    started.app.PressKey(key);
    started.backend.Advance(3);
  }
  return 0;
}
