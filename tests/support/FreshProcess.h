#pragma once
// Runs a test's checks in a process of its own (a death-test child started again from
// main), for what happens once per process, such as a module's start: a failed check
// there fails the test here with the child's output.

#include <gtest/gtest.h>

#include <cstdlib>

namespace testsupport {

template <typename Checks>
void InFreshProcess(Checks checks) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        checks();
        std::exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace testsupport
