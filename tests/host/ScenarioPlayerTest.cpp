#include <gtest/gtest.h>

#include <sstream>

#include "host/play/ScenarioPlayer.h"
#include "platform/classlib/TranslatorClass.h"
#include "tests/platform/classlib/fixtures/FixtureRecords.h"
#include "tests/platform/classlib/fixtures/FixtureWindows.h"

namespace {

core::ExportTable FixtureTable() {
  core::ExportTable table;
  table.Add({"FIXTUREITEMS", "()", [](std::span<const core::ProcedureValue>) {
               fixtures::FixtureItems();
               return core::ProcedureValue();
             }});
  // The name of the kind its caller left in the kind's buffer.
  table.Add({"BUFFEREDKIND", "(),STRING", [](std::span<const core::ProcedureValue>) {
               return core::ProcedureValue(fixtures::FXK().Name.Str());
             }});
  table.Add({"KINDCODE", "(),STRING", [](std::span<const core::ProcedureValue>) {
               return core::ProcedureValue(std::string("Goods"));
             }});
  return table;
}

// Plays the scenarios of the text; the player's output.
std::string Play(const char* text, int* passed, int* failed,
                 host::HostTranslator* translator = nullptr) {
  auto scenarios = host::play::ParseScenarios(text, "test.txt");
  EXPECT_TRUE(scenarios.Ok()) << scenarios.Error();
  core::ExportTable table = FixtureTable();
  std::ostringstream out;
  host::play::ScenarioPlayer player(table, out, std::nullopt, translator);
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

TEST(ScenarioPlayer, ALoginLongerThanALoginHoldsIsRefusedOnItsLine) {
  int passed = 0, failed = 0;
  std::string out = Play(R"S(
scenario "Long login"
  login "TWELVECHARSX" supervisor
  check GLO:CurrentLogin = "TWELVECHARSX"
  login "THIRTEENCHARS"
  check GLO:CurrentLogin = "TWELVECHARSX"
)S",
                         &passed, &failed);
  EXPECT_EQ(failed, 1);
  EXPECT_NE(out.find("  FAILED line 5: the login \"THIRTEENCHARS\" is longer than a login holds "
                     "(12 characters)\n  check GLO:CurrentLogin = \"TWELVECHARSX\"\nFAILED\n"),
            std::string::npos)
      << out;
}

TEST(ScenarioPlayer, ACallWithoutAResultLeavesNoneOfTheCallBefore) {
  int passed = 0, failed = 0;
  std::string out = Play(R"S(
scenario "Stale result"
  call KINDCODE
  check result = "Goods"
  call FIXTUREITEMS
    window "Fixture Items"
      close
  check result = ""
  call KINDCODE
  call FIXTUREITEMS
    window "Elsewhere"
  check result = "Goods"
  call NOSUCHPROCEDURE
  check result = "Goods"
)S",
                         &passed, &failed);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(out.find("FAILED line 8"), std::string::npos) << out;
  EXPECT_NE(out.find("  FAILED line 12: the result is \"\", not \"Goods\"\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find("  FAILED line 14: the result is \"\", not \"Goods\"\n"), std::string::npos)
      << out;
}

TEST(ScenarioPlayer, ALoadedRowIsInTheBufferForTheWindowThatReadsIt) {
  int passed = 0, failed = 0;
  std::string out = Play(R"S(
scenario "Loaded"
  sql "insert into DBA.FixtureKind (Kind, Name) values (2, 'Service')"
  load "FIXTUREKIND" key "FXK:PK" set FXK:Kind "2"
  call BUFFEREDKIND
  check result = "Service"
scenario "Not loaded"
  sql "insert into DBA.FixtureKind (Kind, Name) values (2, 'Service')"
  load "FIXTUREKIND" key "PK" set FXK:Kind "3"
  load "NOSUCHFILE" key "PK" set FXK:Kind "2"
  load "FIXTUREKIND" key "Code_" set FXK:Kind "2"
  load "FIXTUREKIND" key "PK" set FXI:Code "2"
  load "FIXTUREKIND" key "PK" set FXK:Kind "two"
  call BUFFEREDKIND
  check result = ""
)S",
                         &passed, &failed);
  EXPECT_EQ(passed, 1) << out;
  EXPECT_EQ(failed, 1);
  for (const char* line : {
           "  FAILED line 9: FIXTUREKIND has no row with FXK:Kind \"3\" by PK\n",
           "  FAILED line 10: no file of the data module is labelled NOSUCHFILE\n",
           "  FAILED line 11: FIXTUREKIND has no key Code_\n",
           "  FAILED line 12: FIXTUREKIND has no field FXI:Code\n",
           "  FAILED line 13: FXK:Kind: \"two\" is not a number\n",
       }) {
    EXPECT_NE(out.find(line), std::string::npos) << line << "\nnot in:\n" << out;
  }
  EXPECT_EQ(out.find("FAILED line 15"), std::string::npos) << "the buffer starts empty:\n" << out;
}

TEST(ScenarioPlayer, TheWindowsSpeakTheLanguageChosenUntilTheScenarioEnds) {
  classlib::TranslatorClass& own = fixtures::FixtureTranslator();
  own.AddTranslation("Fixture Items", "Daftar Barang");
  host::HostTranslator translator(&own);
  int passed = 0, failed = 0;
  std::string out = Play(R"S(
scenario "Indonesian"
  language id
  call FIXTUREITEMS
    window "Daftar Barang"
      expect caption "Daftar Barang"
      close
  language en
  call FIXTUREITEMS
    window "Fixture Items"
      close
  language id
scenario "English again"
  call FIXTUREITEMS
    window "Fixture Items"
      close
)S",
                         &passed, &failed, &translator);
  EXPECT_EQ(passed, 2) << out;
  EXPECT_EQ(own.GetLanguage(), classlib::TranslatorClass::Language::English);

  out = Play("scenario \"No translator\"\n  language id\n", &passed, &failed);
  EXPECT_NE(out.find("  FAILED line 2: the module offers no translator\n"), std::string::npos)
      << out;
}

}  // namespace
