// For the form library's tests: an application on the headless backend, and an empty form to put
// controls and components on.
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

}  // namespace forms::testing
