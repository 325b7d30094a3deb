// The program torva-play itself, started as a user starts it.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/report/RunProgram.h"
#include "tests/support/ForeignSqliteFile.h"

namespace {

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
