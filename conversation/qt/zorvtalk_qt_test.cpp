// Zorvtalk drawn with Qt (offscreen): the main window's widgets show its components with their captions
// and sizes, a phrase typed into the input line and sent with Enter is answered from the bundled
// knowledge base, and line fonts of any size from the settings are drawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "conversation/clock.h"
#include "conversation/random_generator.h"
#include "conversation/unit1.h"
#include "conversation/unit2.h"
#include "conversation/unit3.h"
#include "conversation/unit4.h"
#include "conversation/zorvtalk_program.h"
#include "forms/application.h"
#include "forms/qt/caption_test_support.h"
#include "forms/qt/qt_backend.h"
#include "textfiles/parsed_file_cache.h"
#include "textfiles/text.h"

namespace conversation {
namespace {

// Every draw gives its range's upper bound: no greeting, no remark, no long-phrase reply.
class UpperBoundRandom : public RandomGenerator {
 public:
  void Seed() override {}
  int Random(int low, int high) override { return high < low ? low : high; }
};

// Every draw gives its range's lower bound: the greeting's draw over 1..3 shows one, the first line.
class LowerBoundRandom : public RandomGenerator {
 public:
  void Seed() override {}
  int Random(int low, int /*high*/) override { return low; }
};

class FixedClock : public Clock {
 public:
  std::string TimeText() override { return "12:00:00"; }
  std::string DateText() override { return "21.12.2026"; }
};

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Types text into a widget as key presses and releases carrying their characters (the keyboard layout
// of the letter decides its key code).
void TypeInto(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    const int key = c.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}
std::string U(std::string_view cp1251) { return forms::Cp1251ToUtf8(cp1251); }

// Lets the first passes of the loop run: the one-shot timers of the start, then the pump once more.
bool WaitForFirstIdle(const TForm1& f) {
  if (!QTest::qWaitFor([&] { return !f.T3.Enabled() && !f.T12.Enabled(); }, 10000)) return false;
  QTest::qWait(50);
  return true;
}

class ZorvtalkQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::ParsedFileCache::Instance().Clear();
    old_dir_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvtalk_qt_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::copy(ZORVANE_ASSETS, dir_, std::filesystem::copy_options::recursive);
    std::filesystem::current_path(dir_);
    // Without the start-up shake, so that the window stays where it is shown.
    std::ifstream in("Config.ini", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::string config = text.str();
    const auto at = config.find("Sound effect=Yes");
    ASSERT_NE(at, std::string::npos);
    config.replace(at, 16, "Sound effect=No");
    std::ofstream("Config.ini", std::ios::binary | std::ios::trunc) << config;
  }
  // Replaces the value of the bundled settings' line that begins with key=.
  static void SetConfigValue(const std::string& key, const std::string& value) {
    std::ifstream in("Config.ini", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::string config = text.str();
    const auto at = config.find(key + "=");
    ASSERT_NE(at, std::string::npos) << key;
    const auto end = config.find("\r\n", at);
    config.replace(at, end - at, key + "=" + value);
    std::ofstream("Config.ini", std::ios::binary | std::ios::trunc) << config;
  }
  void TearDown() override {
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
  }

  // Starts the program on the Qt backend and runs body inside its message loop; the loop ends after it.
  void RunInLoop(const std::function<void(forms::qt::QtBackend&, TForm1&)>& body) {
    UpperBoundRandom random;
    RunInLoop(random, body);
  }
  void RunInLoop(RandomGenerator& random, const std::function<void(forms::qt::QtBackend&, TForm1&)>& body) {
    static int argc = 1;
    static char name[] = "zorvtalk_qt_test";
    static char* argv[] = {name, nullptr};
    forms::qt::QtBackend backend(argc, argv);
    forms::Application app(backend);
    FixedClock clock;
    TForm1& form1 = CreateZorvtalkWindows(app, Services{random, clock});
    // A watchdog, so that a failure inside the loop can never keep it running.
    QTimer::singleShot(60000, [&] {
      ADD_FAILURE() << "the loop did not end";
      app.Terminate();
    });
    QTimer::singleShot(0, [&] {
      body(backend, form1);
      app.Terminate();
    });
    app.Run();
  }

  std::filesystem::path old_dir_;
  std::filesystem::path dir_;
};

TEST_F(ZorvtalkQtTest, TheMainWindowShowsItsComponents) {
  RunInLoop([](forms::qt::QtBackend& backend, TForm1& f) {
    ASSERT_TRUE(WaitForFirstIdle(f));
    QWidget* window = backend.WidgetOf(f);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->window()->windowTitle(), Q("Zorvtalk"));
    struct Button {
      const forms::SpeedButton& button;
      const char* text;
      QRect geometry;
    };
    for (const Button& b :
         {Button{f.Cancel, "<", QRect(426, 5, 27, 22)}, Button{f.EnRus, "E/R", QRect(453, 5, 43, 22)},
          Button{f.Speak, "Сказать", QRect(496, 5, 86, 22)}}) {
      auto* tool = qobject_cast<QToolButton*>(backend.WidgetOf(b.button));
      ASSERT_NE(tool, nullptr) << b.text;
      EXPECT_EQ(tool->text(), Q(b.text));
      EXPECT_EQ(tool->geometry(), b.geometry) << b.text;
      EXPECT_TRUE(tool->isVisible()) << b.text;
      // Disabled until text is typed; the widget follows the model.
      EXPECT_FALSE(b.button.Enabled()) << b.text;
      EXPECT_EQ(tool->isEnabled(), b.button.Enabled()) << b.text;
    }
    QWidget* input = backend.WidgetOf(f.Input);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->geometry(), QRect(3, 5, 422, 21));
    EXPECT_NE(qobject_cast<QLineEdit*>(input), nullptr);
    QWidget* view = backend.WidgetOf(f.RE1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), QSize(581, 304));
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(backend.WidgetOf(f.TabControl1)->size(), QSize(588, 313));
    EXPECT_EQ(backend.WidgetOf(f.TabControl2)->geometry(), QRect(0, 312, 585, 30));
    QWidget* status = backend.WidgetOf(f.SB1);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->size(), QSize(587, 19));
    // The hidden machinery shows nothing.
    const forms::Control* const hidden_controls[] = {&f.RE2, &f.Log, &f.ConfigFile};
    for (const forms::Control* hidden : hidden_controls) {
      QWidget* widget = backend.WidgetOf(*hidden);
      if (widget != nullptr) {
        EXPECT_FALSE(widget->isVisible());
      }
    }
    // The auxiliary windows stay hidden.
    EXPECT_FALSE(backend.WidgetOf(*f.Form2)->isVisible());
    EXPECT_FALSE(backend.WidgetOf(*f.Form3)->isVisible());
    EXPECT_FALSE(backend.WidgetOf(*f.Form4)->isVisible());
  });
}

TEST_F(ZorvtalkQtTest, ATypedPhraseAndEnterAreAnsweredFromTheBundledKnowledgeBase) {
  RunInLoop([](forms::qt::QtBackend& backend, TForm1& f) {
    ASSERT_TRUE(WaitForFirstIdle(f));
    QWidget* input = backend.WidgetOf(f.Input);
    ASSERT_NE(input, nullptr);
    TypeInto(input, Q("загадка"));
    EXPECT_EQ(U(f.Input.Text()), "загадка");
    // The pump enables the default button and "Сказать" for the typed text.
    QTest::qWait(50);
    EXPECT_TRUE(f.Talk.Enabled());
    EXPECT_TRUE(backend.WidgetOf(f.Speak)->isEnabled());
    QTest::keyClick(input, Qt::Key_Return);
    QTest::qWait(50);
    const int n = f.RE1.Lines().Count();
    ASSERT_GE(n, 2);
    EXPECT_EQ(U(f.RE1.Lines().Strings(n - 2)), "Загадка.");
    EXPECT_EQ(U(f.RE1.Lines().Strings(n - 1)), "Вот тебе загадка: зимой и летом — одним цветом. Что это?");
    EXPECT_EQ(U(f.Input.Text()), "");
    EXPECT_EQ(qobject_cast<QLineEdit*>(input)->text(), QString());
  });
}

TEST_F(ZorvtalkQtTest, OnlyAFarewellStartsTheLeavingAnimation) {
  RunInLoop([](forms::qt::QtBackend& backend, TForm1& f) {
    ASSERT_TRUE(WaitForFirstIdle(f));
    QWidget* input = backend.WidgetOf(f.Input);
    ASSERT_NE(input, nullptr);
    const struct {
      const char* phrase;
      bool leaves;
    } kTurns[] = {
        {"подожди пока", false}, {"я пока подумаю", false}, {"ты был прав", false}, {"до свидания", true}};
    for (const auto& turn : kTurns) {
      TypeInto(input, Q(turn.phrase));
      QTest::qWait(30);
      QTest::keyClick(input, Qt::Key_Return);
      QTest::qWait(30);
      EXPECT_EQ(U(f.Input.Text()), "") << turn.phrase << " was answered";
      EXPECT_EQ(f.T4.Enabled(), turn.leaves) << turn.phrase;
    }
    // The animation is not left to run: the test's loop ends here.
    f.T4.SetEnabled(false);
  });
}

TEST_F(ZorvtalkQtTest, AGreetingDrawnAtStartIsShownAndLoggedAfterTheHeader) {
  LowerBoundRandom random;
  RunInLoop(random, [](forms::qt::QtBackend& backend, TForm1& f) {
    ASSERT_TRUE(WaitForFirstIdle(f));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.T10.Enabled(); }, 10000));
    QTest::qWait(50);
    const std::string greeting = "Привет! Я Zorvtalk. Давай поболтаем!";
    ASSERT_EQ(f.RE1.Lines().Count(), 1);
    EXPECT_EQ(U(f.RE1.Lines().Strings(0)), greeting);
    auto* view = qobject_cast<QTextEdit*>(backend.WidgetOf(f.RE1));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->toPlainText(), Q(greeting.c_str()));
    // The header first, then the greeting.
    ASSERT_EQ(f.Log.Lines().Count(), 5);
    EXPECT_EQ(f.Log.Lines().Strings(1), std::string(80, '-'));
    EXPECT_EQ(U(f.Log.Lines().Strings(4)), "[12:00:00] CPU:     " + greeting);
  });
}

TEST_F(ZorvtalkQtTest, NoCaptionIsCutInAnyWindow) {
  RunInLoop([](forms::qt::QtBackend& backend, TForm1& f) {
    ASSERT_TRUE(WaitForFirstIdle(f));
    // The auxiliary windows too: their widgets stand at their designed sizes while they are hidden.
    for (forms::Form* form : std::vector<forms::Form*>{&f, f.Form2, f.Form3, f.Form4}) {
      std::vector<forms::qt::testing::CutCaption> cut;
      int checked = 0;
      forms::qt::testing::CollectCutCaptions(backend, *form, cut, checked);
      EXPECT_GT(checked, 0) << U(form->Caption());
      EXPECT_TRUE(cut.empty()) << U(form->Caption()) << ": " << ::testing::PrintToString(cut);
    }
    // The status bar's designed texts in their panels.
    const char* const panel0[] = {"Идёт загрузка подождите...", "Загрузка окончена", "[NONE]"};
    const char* const panel2[] = {"Режим Cpu\\User", "Режим Cpu\\Cpu"};
    for (int i = 0; i < 3; ++i) {
      f.SB1.Panel(0).SetText(forms::Utf8ToCp1251(panel0[i]));
      f.SB1.Panel(1).SetText(
          forms::Utf8ToCp1251("Программе известно:   [главные фразы - 100000   ветки - 100000]"));
      f.SB1.Panel(2).SetText(forms::Utf8ToCp1251(panel2[i % 2]));
      std::vector<forms::qt::testing::CutCaption> cut;
      forms::qt::testing::CollectCutPanels(backend, f.SB1, cut);
      EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
    }
  });
}

// Sizes of rows 21 and 25 that no screen can show stay valid settings: the lines are drawn at the largest
// character height the toolkit draws, not at one pixel.
TEST_F(ZorvtalkQtTest, HugeLineFontSizesAreDrawnAtTheLargestHeight) {
  SetConfigValue("Size 1", "22369622");
  SetConfigValue("Size 2", "2147483647");
  RunInLoop([](forms::qt::QtBackend& backend, TForm1& f) {
    ASSERT_TRUE(WaitForFirstIdle(f));
    EXPECT_EQ(f.FontDialog1.Font().size, 22369622);
    EXPECT_EQ(f.FontDialog2.Font().size, 2147483647);
    QWidget* input = backend.WidgetOf(f.Input);
    ASSERT_NE(input, nullptr);
    TypeInto(input, Q("загадка"));
    // The pump enables the default button for the typed text.
    QTest::qWait(50);
    QTest::keyClick(input, Qt::Key_Return);
    QTest::qWait(50);
    auto* view = qobject_cast<QTextEdit*>(backend.WidgetOf(f.RE1));
    ASSERT_NE(view, nullptr);
    QTextBlock phrase = view->document()->findBlockByNumber(0);
    while (phrase.isValid() && phrase.text() != Q("Загадка.")) phrase = phrase.next();
    ASSERT_TRUE(phrase.isValid());
    const QTextBlock reply = phrase.next();
    ASSERT_TRUE(reply.text().startsWith(Q("Вот тебе загадка")));
    for (const QTextBlock& block : {phrase, reply}) {
      ASSERT_FALSE(block.textFormats().isEmpty());
      EXPECT_EQ(block.textFormats().front().format.font().pixelSize(), 32767) << block.text().toStdString();
    }
  });
}

}  // namespace
}  // namespace conversation
