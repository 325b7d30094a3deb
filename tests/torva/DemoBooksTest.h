#pragma once
// The fixture of the windows' tests on the demo company's books: a fresh database of each
// engine with the demo company written to it, the module started, and the administrator
// at work at JKT for SMJ in February, with the report output in the test's folder. The
// windows run on the test's thread.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/quarn/QuarnTest.h"
#include "tests/support/Logins.h"

namespace torvatest {

class DemoBooksTest : public quarntest::QuarnTest, protected testsupport::Logins {
 protected:
  using Strings = std::vector<std::string>;

  void SetUp() override;
  void TearDown() override;

  // Plays the script over the procedure and expects no failure.
  static void Play(const std::function<void()>& procedure, const std::string& script,
                   int request = 0);
};

}  // namespace torvatest
