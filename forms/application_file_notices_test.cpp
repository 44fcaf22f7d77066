// The file layer's notices seen through the application: a cut file kept before the first save
// over it is told in one error box once the handler that saved it has ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/headless_backend.h"
#include "textfiles/damaged_files.h"
#include "textfiles/file_save_test_support.h"
#include "textfiles/line_list.h"
#include "textfiles/rtf.h"
#include "textfiles/text.h"

namespace forms {
namespace {

using testing::FileSaveTest;

// A cut knowledge base is kept beside itself before the first save over it, under a name that never
// overwrites an earlier copy; one notice names both files once the handler has ended, and the step goes on.
TEST_F(FileSaveTest, ACutFileIsKeptBeforeTheFirstSaveOverIt) {
  HeadlessBackend backend;
  backend.SetProgramName("Zorvtalk");
  Application app(backend);
  const std::string whole = WriteRichText({"header", "KEY^reply;", "OTHER^more;"});
  const std::string cut = whole.substr(0, whole.size() - 20);
  ASSERT_TRUE(IsCutRichText(cut));
  auto learn = [&](const std::string& line) {
    return app.RunHandler([&] {
      RichLines re2;
      re2.LoadFromFile("Base\\words.dat");
      re2.Add(line);
      re2.SaveToFile("Base\\words.dat");
      // A later save in the same step is a save over a whole file.
      re2.LoadFromFile("Base\\words.dat");
      re2.SaveToFile("Base\\words.dat");
    });
  };
  const std::string notice =
      "Файл Base\\words.dat повреждён: он обрывается, не дойдя до конца. Прежнее содержимое файла сохранено в "
      "Base\\words.dat";

  Write("Base/Words.Dat", cut);
  const auto cut_lines = ReadRichText(cut);
  ASSERT_TRUE(learn("FIRST^"));
  ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
  EXPECT_EQ(backend.ErrorBoxes()[0].text, Utf8ToCp1251(notice + ".damaged."));
  EXPECT_EQ(Read("Base/Words.Dat.damaged"), cut);
  auto expected = cut_lines;
  expected.push_back("FIRST^");
  EXPECT_EQ(ReadRichText(Read("Base/Words.Dat")), expected);

  // Whole now: saves go on without a word.
  ASSERT_TRUE(learn("SECOND^"));
  EXPECT_EQ(backend.ErrorBoxes().size(), 1u);

  // Cut again later: a second copy, the first one untouched.
  Write("Base/Words.Dat", cut);
  ASSERT_TRUE(learn("THIRD^"));
  ASSERT_EQ(backend.ErrorBoxes().size(), 2u);
  EXPECT_EQ(backend.ErrorBoxes()[1].text, Utf8ToCp1251(notice + ".damaged.2."));
  EXPECT_EQ(Read("Base/Words.Dat.damaged"), cut);
  EXPECT_EQ(Read("Base/Words.Dat.damaged.2"), cut);
  EXPECT_EQ(Entries("Base"), (std::vector<std::string>{"Words.Dat", "Words.Dat.damaged", "Words.Dat.damaged.2"}));
}

}  // namespace
}  // namespace forms
