#pragma once
// Runs a test's checks in a process of its own (a death-test child started again from
// main), for what happens once per process, such as a module's start: a failed check
// there fails the test here with the child's output, which tells each failed check.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace testsupport {

template <typename Checks>
void InFreshProcess(Checks checks) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // The child's own report is silenced; its failures go to the error output, which
        // the death test shows.
        ::testing::TestPartResultArray results;
        {
          ::testing::ScopedFakeTestPartResultReporter reporter(
              ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
          checks();
        }
        bool failed = false;
        for (int i = 0; i < results.size(); ++i) {
          const ::testing::TestPartResult& result = results.GetTestPartResult(i);
          if (!result.failed()) continue;
          failed = true;
          std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "",
                       result.line_number(), result.message());
        }
        std::exit(failed || ::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace testsupport
