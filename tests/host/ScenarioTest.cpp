#include <gtest/gtest.h>

#include "host/play/Scenario.h"

using host::play::ParseScenarios;
using Kind = host::play::ScenarioStep::Kind;

namespace {

TEST(Scenario, StepsAndTheWindowsOfEachCall) {
  auto parsed = ParseScenarios(R"S(
# Set-up, a call with its windows, checks.
scenario "An item is added"
  sql "insert into DBA.FixtureKind (Kind, Name) values (1, 'Goods')"
  set GLO:CurrentLogin "ADMIN"
  call FIXTUREITEMS
    window "Fixture Items"
      set ?List "A1"
      press ?Insert
    message "Warning" "Outside any window" -> OK
  call FIXTUREKINDNAME 1
  check result = "Goods"
  check sql "select count(*) from DBA.FixtureItem" = "1"
  check sql "select * from DBA.FixtureItem" rows 1
  check GlobalResponse = 1
  check sent "select count(*) from DBA.FixtureItem"
  check not sent "delete from DBA.FixtureItem"
scenario "Second"
  call SELECTFIXTUREKIND
)S",
                               "items.txt");
  ASSERT_TRUE(parsed.Ok()) << parsed.Error();
  ASSERT_EQ(parsed->size(), 2u);
  const auto& steps = (*parsed)[0].steps;
  std::vector<Kind> kinds;
  for (const auto& s : steps) kinds.push_back(s.kind);
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Sql, Kind::SetGlobal, Kind::Call, Kind::Call,
                                      Kind::CheckResult, Kind::CheckSql, Kind::CheckSql,
                                      Kind::CheckGlobal, Kind::CheckSent, Kind::CheckNotSent}));
  EXPECT_EQ(steps[2].script.Steps().size(), 3u);
  EXPECT_EQ(steps[2].script.Steps()[0].window, "Fixture Items");
  EXPECT_EQ(steps[3].arguments, std::vector<std::string>{"1"});
  EXPECT_EQ(steps[6].rows, 1);
  EXPECT_EQ(steps[7].name, "GlobalResponse");
  EXPECT_EQ((*parsed)[1].line, 18);
}

TEST(Scenario, LoginAndGrantSteps) {
  auto parsed = ParseScenarios(
      "scenario \"S\"\n  login \"ANN\" supervisor\n  login \"CLERK\"\n  grant \"TAPTRType\" 7\n",
      "f.txt");
  ASSERT_TRUE(parsed.Ok()) << parsed.Error();
  const auto& steps = (*parsed)[0].steps;
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].kind, host::play::ScenarioStep::Kind::Login);
  EXPECT_TRUE(steps[0].supervisor);
  EXPECT_EQ(steps[1].name, "CLERK");
  EXPECT_FALSE(steps[1].supervisor);
  EXPECT_EQ(steps[2].kind, host::play::ScenarioStep::Kind::Grant);
  EXPECT_EQ(steps[2].name, "TAPTRType");
  EXPECT_EQ(steps[2].rows, 7);
}

TEST(Scenario, LanguageAndLoadSteps) {
  auto parsed = ParseScenarios(
      "scenario \"S\"\n  language id\n  language EN\n"
      "  load \"RPNUMBERING\" key \"RPN:PK\" set RPN:TrType \"PI\" set RPN:SeqSet \"0005\"\n",
      "f.txt");
  ASSERT_TRUE(parsed.Ok()) << parsed.Error();
  const auto& steps = (*parsed)[0].steps;
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].kind, Kind::Language);
  EXPECT_EQ(steps[0].text, "id");
  EXPECT_EQ(steps[1].text, "en");
  EXPECT_EQ(steps[2].kind, Kind::Load);
  EXPECT_EQ(steps[2].name, "RPNUMBERING");
  EXPECT_EQ(steps[2].text, "RPN:PK");
  EXPECT_EQ(steps[2].fields, (std::vector<std::pair<std::string, std::string>>{
                                 {"RPN:TrType", "PI"}, {"RPN:SeqSet", "0005"}}));
}

TEST(Scenario, FaultsNameTheFileAndTheLine) {
  constexpr const char* kLoadForm =
      "f.txt:2: load takes a file, key and its key, then set FIELD \"value\" for each field";
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"call X", "f.txt:1: a step comes before the first scenario line"},
      {"scenario \"S\"\n  window \"W\"", "f.txt:2: a window step comes before any call"},
      {"scenario \"S\"\n  check result \"x\"", "f.txt:2: a check is written ... = \"value\""},
      {"scenario \"S\"\n  call P\n    press OK", "f.txt:3: a control (?Equate) is expected"},
      {"scenario \"S\"\n  launch P", "f.txt:2: unknown step \"launch\""},
      {"scenario S", "f.txt:1: scenario takes its name, quoted"},
      {"# nothing", "f.txt:1: the file holds no scenario"},
      {"scenario \"S\"\n  login \"ANN\" admin",
       "f.txt:2: login takes a login's name and, for a supervisor, supervisor"},
      {"scenario \"S\"\n  grant \"TAPTRType\" all",
       "f.txt:2: grant takes a window's rights key and the mask of its rights"},
      {"scenario \"S\"\n  language fr", "f.txt:2: language takes id (Indonesian) or en (English)"},
      {"scenario \"S\"\n  load \"RPTRTYPE\" key \"PK\"", kLoadForm},
      {"scenario \"S\"\n  load \"RPTRTYPE\" by \"PK\" set RPT1:TrType \"PI\"", kLoadForm},
      {"scenario \"S\"\n  load \"RPTRTYPE\" key \"PK\" set RPT1:TrType \"PI\" RPT1:CL", kLoadForm},
  };
  for (const auto& c : cases) {
    auto parsed = ParseScenarios(c.text, "f.txt");
    ASSERT_FALSE(parsed.Ok()) << c.text;
    EXPECT_EQ(parsed.Error(), c.error);
  }
}

}  // namespace
