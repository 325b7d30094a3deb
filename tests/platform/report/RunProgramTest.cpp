#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/report/RunProgram.h"

namespace report {
namespace {

// Sets the variable for one test and removes it afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
  ~ScopedVariable() { unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
};

TEST(RunProgram, TheProgramGetsTheEnvironmentWithoutAnyPasswordVariable) {
  ScopedVariable administrator("TORVA_ADMIN_PASSWORD", "administrator-secret-4711");
  ScopedVariable clerk("TORVA_CLERK_PASSWORD", "clerk-secret-4711");
  ScopedVariable other("TORVA_REPORT_PASSWORD", "report-secret-4711");
  ScopedVariable kept("TORVA_TEST_KEPT", "kept as it is");
  ProgramResult result = RunProgram({"env"});
  ASSERT_TRUE(result.started);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.output.find("TORVA_TEST_KEPT=kept as it is\n"), std::string::npos)
      << result.output;
  for (const char* hidden :
       {"TORVA_ADMIN_PASSWORD", "TORVA_CLERK_PASSWORD", "TORVA_REPORT_PASSWORD", "secret-4711"})
    EXPECT_EQ(result.output.find(hidden), std::string::npos) << hidden << " in\n" << result.output;
  // The program's own environment is left as it was.
  EXPECT_STREQ(std::getenv("TORVA_CLERK_PASSWORD"), "clerk-secret-4711");
}

TEST(RunProgram, ArgumentsReachTheProgramAsTheyAreAndItsExitStatusIsKept) {
  ProgramResult result =
      RunProgram({"sh", "-c", "printf '[%s]' \"$1\"; exit 3", "sh", "a 'b'; $c `d`"});
  ASSERT_TRUE(result.started);
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(result.output, "[a 'b'; $c `d`]");
  EXPECT_FALSE(RunProgram({"torva-no-such-program"}).started);
}

}  // namespace
}  // namespace report
