// torva-play run as a program of its own on the fixture module: its report is complete,
// every line written out as it was printed, and its exit status says whether every
// scenario passed, also when the program dies inside a window.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/report/RunProgram.h"
#include "tests/support/ForeignSqliteFile.h"

namespace {

// Plays the scenario text in a torva-play of its own; what it wrote and its exit status.
report::ProgramResult PlayInChild(const std::string& text) {
  std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("torva-play-" + std::to_string(::getpid()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
  std::ofstream(file) << text;
  report::ProgramResult result =
      report::RunProgram({TORVA_PLAY_PROGRAM, "--module", TORVA_FIXTURE_MODULE, file.string()});
  std::filesystem::remove(file);
  EXPECT_TRUE(result.started);
  return result;
}

constexpr const char* kPassing = R"S(scenario "Passes"
  call FIXTUREITEMS
    window "Fixture Items"
      expect ?List rows 0
      close
)S";

TEST(PlayProgram, AScenarioThatFailsInsideAWindowLeavesTheWholeReportAndExitOne) {
  report::ProgramResult played = PlayInChild(std::string(kPassing) + R"S(scenario "Fails"
  call FIXTUREITEMS
    window "Fixture Items"
      expect ?List rows 4
      close
  check sql "select count(*) from DBA.FixtureItem" = "0"
)S");
  EXPECT_EQ(played.exitCode, 1) << played.output;
  EXPECT_NE(played.output.find("scenario \"Fails\" ("), std::string::npos) << played.output;
  EXPECT_NE(played.output.find("  FAILED line 9: ?List shows 0 rows, not 4\n"), std::string::npos)
      << played.output;
  EXPECT_NE(played.output.find("  check sql \"select count(*) from DBA.FixtureItem\" = \"0\"\n"
                               "FAILED\n\n1 passed, 1 failed\n"),
            std::string::npos)
      << played.output;
}

TEST(PlayProgram, AProgramThatDiesInAWindowLeavesTheLinesBeforeAndALastLineAndExitsOne) {
  struct Case {
    const char* how;
    const char* crash;
  } cases[] = {
      {"segv", "  CRASHED on signal SIGSEGV (invalid memory access)"},
      {"abort", "  CRASHED on signal SIGABRT (the program aborted)"},
      {"throw", "  CRASHED on an exception of no standard type that nothing caught"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    report::ProgramResult played =
        PlayInChild(std::string(kPassing) + "scenario \"Dies\"\n  call FIXTURECRASH \"" + c.how +
                    "\"\n    window \"Fixture Items\"\n      press ?Insert\n      close\n");
    EXPECT_EQ(played.exitCode, 1) << played.output;
    EXPECT_NE(played.output.find("passed\n\nscenario \"Dies\" ("), std::string::npos)
        << played.output;
    std::string last = "    window \"Fixture Items\": press ?Insert\n" + std::string(c.crash) +
                       " while playing scenario \"Dies\" (";
    size_t crashed = played.output.find(last);
    ASSERT_NE(crashed, std::string::npos) << played.output;
    EXPECT_NE(played.output.find(":6)\nFAILED\n\n1 passed, 1 failed\n", crashed), std::string::npos)
        << played.output;
  }
}

TEST(PlayProgram, RefusesAnotherApplicationsDatabaseAndLeavesItAsItWas) {
  testsupport::ForeignSqliteFile file;
  std::string scenarios = file.Path() + ".txt";
  std::ofstream(scenarios) << "scenario \"Counts the entities\"\n"
                              "  check sql \"select count(*) from DBA.PXEntity\" = \"0\"\n";
  report::ProgramResult played = report::RunProgram(
      {TORVA_PLAY_PROGRAM, "--module", TORVA_RECORDING_MODULE, "--db", file.Path(), scenarios});
  std::remove(scenarios.c_str());
  ASSERT_TRUE(played.started);
  EXPECT_EQ(played.exitCode, 1) << played.output;
  EXPECT_NE(played.output.find("the database " + file.Path() + " holds tables of another"),
            std::string::npos)
      << played.output;
  EXPECT_TRUE(file.Untouched());
}

}  // namespace
