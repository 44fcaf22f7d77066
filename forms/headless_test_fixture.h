// For the form library's tests: an application on the headless backend, an empty form to put controls
// and components on, and a running application with one form.
#pragma once

#include <gtest/gtest.h>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/headless_backend.h"

namespace forms::testing {

class EmptyForm : public Form {
 public:
  explicit EmptyForm(Application& app) : Form(app) {}
};

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
  Application app{backend};
};

// An application running with one form of class F, its main form.
template <class F>
class RunningFormTest : public HeadlessTest {
 protected:
  void SetUp() override {
    form = &app.CreateForm<F>();
    app.Run();
  }
  F* form = nullptr;
};

}  // namespace forms::testing
