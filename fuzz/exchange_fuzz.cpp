// Feeds arbitrary bytes to Zorvtalk as its exchange file in the Cpu\Cpu mode with timer reading: the poll
// loads the file (rich text or plain text), the dialogue engine answers its first line from the bundled
// knowledge base, learns from it and writes the reply back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "conversation/unit1.h"
#include "conversation/unit2.h"
#include "conversation/zorvtalk_program.h"
#include "forms/application.h"
#include "forms/headless_backend.h"
#include "fuzz/fuzz_support.h"
#include "textfiles/file_names.h"
#include "textfiles/line_list.h"
#include "textfiles/text.h"

namespace {

std::filesystem::path working_dir;
std::string words, w1, w2;

std::string Slurp(const char* name) { return forms::ReadWholeFile(name); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  working_dir = fuzz::EnterAssetCopy();
  words = Slurp("Base/Words.Dat");
  w1 = Slurp("Base/W1.Dat");
  w2 = Slurp("Base/W2.Dat");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Learning grows the base: every run starts from the bundled one.
  fuzz::WriteFile("Base/Words.Dat", words);
  fuzz::WriteFile("Base/W1.Dat", w1);
  fuzz::WriteFile("Base/W2.Dat", w2);
  const std::string exchange = (working_dir / "Txt.Dat").string();
  fuzz::WriteFile(exchange, bytes);

  fuzz::StartedZorvtalk started;
  conversation::TForm2& form2 = *started.form1.Form2;
  form2.Edit1.SetText(forms::Utf8ToCp1251(exchange));
  form2.RB2.SetChecked(true);  // timer reading
  started.app.RunHandler([&] { started.form1.Cpu31Click(); });
  for (int tick = 0; tick < 3; ++tick) started.app.RunHandler([&] { started.form1.T6Timer(); });
  return 0;
}
