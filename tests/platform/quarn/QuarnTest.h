#pragma once
// The fixture of the data module's tests: a fresh database with the suite's schema on
// each engine, a working folder of its own for the INI files, and the login context of
// one user.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/classlib/INIClass.h"
#include "platform/quarn/Globals.h"
#include "platform/records/Schema.h"
#include "server/PassThrough.h"
#include "tests/support/Engines.h"

namespace quarntest {

// A working folder of the test's own for the INI files, removed afterwards.
class WorkingFolder {
 public:
  WorkingFolder() {
    // A test of each engine is named "Name/Engine": one folder, not a folder in another
    // that the removal would leave behind.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    path_ = std::filesystem::temp_directory_path() /
            ("torva-quarn-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    classlib::INIClass::SetFolder(path_);
  }
  ~WorkingFolder() {
    classlib::INIClass::SetFolder({});
    std::filesystem::remove_all(path_);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class QuarnTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  void SetUp() override {
    testsupport::DatabaseTest::SetUp();
    if (!Ready()) return;
    folder_ = std::make_unique<WorkingFolder>();
    quarn::GLO_CurrentLogin() = "ANN";
    quarn::GLO_CCY1() = "IDR";
  }
  void TearDown() override { folder_.reset(); }

  // Runs SQL text of the module's dialect; a failure fails the test.
  void Sql(const std::string& text) {
    server::Status status = server::PassThrough::Execute(text);
    ASSERT_TRUE(status) << text << ": " << status.Message();
  }

  std::unique_ptr<WorkingFolder> folder_;
};

}  // namespace quarntest
