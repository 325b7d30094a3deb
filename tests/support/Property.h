#pragma once
// Runs a RapidCheck property inside a GoogleTest test, with the number of cases every
// property of the suite checks: 200, quick enough for each run of the suite (or the
// property's own minimum, where its rule asks for more), or as many as
// TORVA_PROPERTY_CASES asks for a longer hunt. RC_PARAMS still gives the seed that
// replays a failure ("seed=..."), as RapidCheck prints it. Use on the test's thread.

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "platform/core/Decimal.h"

namespace core {

// How a counterexample shows a Decimal (RapidCheck finds it by the argument's namespace).
inline void showValue(const Decimal& value, std::ostream& out) {
  out << value.ToString();
}

}  // namespace core

namespace testsupport {

inline int PropertyCases(int minimum = 0) {
  const char* asked = std::getenv("TORVA_PROPERTY_CASES");
  int cases = asked ? std::atoi(asked) : 0;
  if (cases <= 0) cases = 200;
  return cases > minimum ? cases : minimum;
}

template <typename Testable>
void CheckProperty(Testable&& testable, int minimumCases = 0) {
  rc::detail::TestParams params = rc::detail::configuration().testParams;
  params.maxSuccess = PropertyCases(minimumCases);
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  rc::detail::TestMetadata metadata;
  metadata.id = std::string(test->test_suite_name()) + "/" + test->name();
  metadata.description = test->name();
  rc::detail::TestResult result =
      rc::detail::checkTestable(std::forward<Testable>(testable), metadata, params);
  if (!result.template is<rc::detail::SuccessResult>()) {
    std::ostringstream message;
    rc::detail::printResultMessage(result, message);
    ADD_FAILURE() << message.str();
  }
}

}  // namespace testsupport
