// For the form library's tests: an application on the headless backend, an empty form to put controls
// and components on, a folder for a test's files, and a running application with one form.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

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

// A fresh folder for one test's files, named after the test and the process (test runs of other
// checkouts may run the same test at the same time) and removed with it.
class TestFolder {
 public:
  explicit TestFolder(const std::string& prefix)
      : dir(std::filesystem::temp_directory_path() /
            (prefix + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(dir);
  }
  ~TestFolder() { std::filesystem::remove_all(dir); }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  // Writes a file into the folder; gives its full name.
  std::string Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  }
  const std::filesystem::path dir;
};

// With a fresh folder for the test's files, removed afterwards.
class HeadlessFileTest : public HeadlessTest {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) { return folder_.Write(name, bytes); }

 private:
  TestFolder folder_{"forms_"};

 protected:
  const std::filesystem::path& dir = folder_.dir;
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
