#pragma once
// Gives every test of a test program the process state a program of its own would give
// it: after each test the named globals get back the values they had before it, and this
// thread's record buffers are emptied, its files closed and the files' error handlers
// put back. Registered for every test program (torva_test); runs on the tests' thread.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/classlib/ErrorClass.h"

namespace testsupport {

class TestIsolation : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo& test) override;
  void OnTestEnd(const ::testing::TestInfo& test) override;

 private:
  std::vector<std::pair<std::string, std::string>> globals_;
  std::vector<std::pair<std::string, classlib::ErrorClass*>> errors_;
};

}  // namespace testsupport
