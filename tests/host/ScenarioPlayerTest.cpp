#include <gtest/gtest.h>

#include <sstream>

#include "host/play/ScenarioPlayer.h"
#include "tests/platform/classlib/fixtures/FixtureWindows.h"

namespace {

core::ExportTable FixtureTable() {
  core::ExportTable table;
  table.Add({"FIXTUREITEMS", "()", [](std::span<const core::ProcedureValue>) {
               fixtures::FixtureItems();
               return core::ProcedureValue();
             }});
  return table;
}

// Plays the scenarios of the text; the player's output.
std::string Play(const char* text, int* passed, int* failed) {
  auto scenarios = host::play::ParseScenarios(text, "test.txt");
  EXPECT_TRUE(scenarios.Ok()) << scenarios.Error();
  core::ExportTable table = FixtureTable();
  std::ostringstream out;
  host::play::ScenarioPlayer player(table, out);
  for (const auto& s : *scenarios) player.Play(s);
  *passed = player.Passed();
  *failed = player.Failed();
  return out.str();
}

TEST(ScenarioPlayer, EachFailureIsPrintedWithItsLineAndTheScenarioFails) {
  int passed = 0, failed = 0;
  std::string out = Play(R"S(
scenario "Wrong on purpose"
  sql "insert into DBA.FixtureItem (Code, Description, Kind, Price, Blocked) values ('A1', 'Apples', 1, 10, 0)"
  sql "insert into DBA.NoSuchTable (A) values (1)"
  set FIX:Rights 15
  set GLO:NoSuchGlobal 1
  call FIXTUREITEMS
    window "Fixture Items"
      expect ?List rows 2
      close
  call NOSUCHPROCEDURE
  check sql "select Description from DBA.FixtureItem" = "Pears"
  check FIX:Rights = 3
  check sent "delete from DBA.FixtureItem"
scenario "Right"
  call FIXTUREITEMS
    window "Fixture Items"
      expect ?List rows 0
      close
)S",
                         &passed, &failed);
  EXPECT_EQ(passed, 1);
  EXPECT_EQ(failed, 1);
  for (const char* line : {
           "  FAILED line 4: the statement failed: ",
           "  FAILED line 6: no global is named GLO:NoSuchGlobal\n",
           "  FAILED line 9: ?List shows 1 rows, not 2\n",
           "  FAILED line 11: the module exports no procedure NOSUCHPROCEDURE\n",
           "  FAILED line 12: the query gave \"Apples\", not \"Pears\"\n",
           "  FAILED line 13: FIX:Rights is \"15\", not \"3\"\n",
           "  FAILED line 14: the text was not sent; the calls sent:\n    select count(*) from "
           "DBA.FixtureItem\n",
           "FAILED\n\nscenario \"Right\"",
       }) {
    EXPECT_NE(out.find(line), std::string::npos) << line << "\nnot in:\n" << out;
  }
  // The second scenario ran on a fresh database.
  EXPECT_NE(out.find("window \"Fixture Items\": expect ?List rows 0\n    window"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.substr(out.size() - 8), "passed\n\n");
}

}  // namespace
