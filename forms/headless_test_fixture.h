// For the form library's tests: an application on the headless backend, an empty form to put controls
// and components on, a folder for a test's files, and a running application with one form.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

// With a fresh folder for the test's files, removed afterwards.
class HeadlessFileTest : public HeadlessTest {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("forms_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Writes a file into the folder; gives its full name.
  std::string Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  }
  std::filesystem::path dir;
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
