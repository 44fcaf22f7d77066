// Zorvtalk and damaged or interrupted files: the start clears what killed saves left, and a knowledge base
// cut short is kept beside itself before learning first saves over it, while the dialogue goes on.
#include <gtest/gtest.h>

#include <filesystem>

#include "conversation/zorvtalk_test_fixture.h"
#include "textfiles/damaged_files.h"
#include "textfiles/rtf.h"

namespace conversation::testing {
namespace {

using FileSafetyTest = ZorvtalkTest;

TEST_F(FileSafetyTest, TheStartRemovesWhatKilledSavesLeft) {
  WriteBytes("Base\\.Words.Dat.saving", "part of a knowledge base");
  WriteBytes(".Config.ini.saving", "part of the settings");
  ASSERT_EQ(StartAndSettle(), 0);
  EXPECT_FALSE(std::filesystem::exists("Base/.Words.Dat.saving"));
  EXPECT_FALSE(std::filesystem::exists(".Config.ini.saving"));
  EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(FileSafetyTest, ACutKnowledgeBaseIsKeptOnceAndTheDialogueGoesOn) {
  forms::ForgetCutFiles();
  forms::RichLines words;
  words.LoadFromFile("Base\\Words.Dat");
  const std::string whole = forms::WriteRichText(words.Lines());
  const std::string cut = whole.substr(0, whole.rfind('}'));
  WriteBytes("Base\\Words.Dat", cut);
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_TRUE(ErrorBoxes().empty());

  // Phrases the base does not know get fallback replies; from the second on, learning saves the base.
  auto say = [&](const char* phrase) {
    Type(phrase);
    Advance(1);
    PressEnter();
  };
  say("Зелёный слон");
  EXPECT_TRUE(ErrorBoxes().empty());
  say("Синий кит");
  ASSERT_EQ(ViewLines().size(), 4u);
  EXPECT_EQ(ViewLines()[2], "Синий кит.");
  ASSERT_EQ(ErrorBoxes().size(), 1u);
  EXPECT_EQ(ErrorBoxes()[0],
            "Файл Base\\Words.Dat повреждён: он обрывается, не дойдя до конца. Прежнее содержимое файла "
            "сохранено в Base\\Words.Dat.damaged.");
  EXPECT_EQ(FileBytes("Base\\Words.Dat.damaged"), cut);
  const auto learned = FileLines("Base\\Words.Dat");
  EXPECT_EQ(learned.size(), words.Lines().size() + 1);
  EXPECT_EQ(learned.back(), "СИНИЙ КИТ.^");

  // Said once: the next learning step saves a whole file.
  say("Белый медведь");
  EXPECT_EQ(ViewLines().size(), 6u);
  EXPECT_EQ(ErrorBoxes().size(), 1u);
  EXPECT_FALSE(FileExists("Base\\Words.Dat.damaged.2"));
}

}  // namespace
}  // namespace conversation::testing
