// For the Qt backend's tests: one QApplication for the whole test program (on the offscreen platform
// unless the environment names another), a backend whose message loop returns at once so that a test
// drives the events itself, an application on it, and helpers that act on a modal dialog once it is
// open (never waiting for a person: a dialog that does not appear fails the test, one left open is
// closed).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/qt/qt_backend.h"

namespace forms::qt::testing {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "forms_qt_test";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) app_ = new QApplication(argc, argv);
  }

 private:
  QApplication* app_ = nullptr;
};

inline ::testing::Environment* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// The Qt backend with a loop that returns at once.
class TestBackend : public QtBackend {
 public:
  TestBackend() : QtBackend(argc_, argv_) {}
  void RunLoop() override {}

 private:
  static inline int argc_ = 1;
  static inline char name_[] = "forms_qt_test";
  static inline char* argv_[] = {name_, nullptr};
};

class EmptyForm : public Form {
 public:
  explicit EmptyForm(Application& app) : Form(app) {}
};

class QtTest : public ::testing::Test {
 protected:
  // Handles events for about ms milliseconds.
  static void Pump(int ms = 0) {
    QCoreApplication::processEvents();
    if (ms > 0) QTest::qWait(ms);
  }
  // Once the active modal widget is a T (within a few seconds), runs act on it; a modal widget still
  // open a few seconds later is closed, so that no test can hang on it.
  template <class T>
  static void WhenModal(std::function<void(T*)> act) {
    auto* poll = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, act] {
      if (auto* widget = qobject_cast<T*>(QApplication::activeModalWidget())) {
        poll->stop();
        poll->deleteLater();
        delete clock;
        act(widget);
        return;
      }
      if (clock->elapsed() > 5000) {
        poll->stop();
        poll->deleteLater();
        delete clock;
        ADD_FAILURE() << "no such modal dialog appeared";
        if (QWidget* other = QApplication::activeModalWidget()) other->close();
      }
    });
    poll->start(10);
  }

  TestBackend backend;
  Application app{backend};
};

}  // namespace forms::qt::testing
