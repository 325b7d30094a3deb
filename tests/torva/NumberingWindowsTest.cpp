// The counter lists and forms of the AP and AR types, played through the scripted driver
// on each engine: a new counter primed for the type's numbering method, the refusals of a
// manual type, a missing period and a counter of the same set, and the AR twin under its
// own rights. The plain stories of the lists (the counters shown, a deletion, a changed
// counter used by the next draw, a clerk without access) are scenario files:
// tests/scenarios/ap_numbering.txt.

#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "torva/frame/NewNumbers.h"
#include "torva/numbering/NumberingWindows.h"

namespace {

using Player = testsupport::ScriptPlayer;
using Strings = std::vector<std::string>;

class NumberingWindowsTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    Sql("insert into DBA.PXPeriod (PeriodID, Year, Month) values (5, 2024, 3)");
    quarn::GLO_CurrentPeriod() = 5;
  }

  void AddType(const std::string& code, char method, int side = 0) {
    Sql("insert into DBA.RPTRType (TrType, Description, Numbering, TransCode, RP_, System_, CL) "
        "values ('" + code + "', 'Type " + code + "', '" + method + "', 1, " +
        std::to_string(side) + ", 0, 5)");
  }
  void AddCounter(const std::string& type, const std::string& set, int next) {
    Sql("insert into DBA.RPNumbering (TrType, SeqSet, NextNo) values ('" + type + "', '" + set +
        "', " + std::to_string(next) + ")");
  }
  static std::string Counters() {
    return Rows("select rtrim(TrType), rtrim(SeqSet), NextNo from DBA.RPNumbering order by 1, 2");
  }
  // The AR list shows the type of the row its caller holds in the type buffer.
  static void HoldType(const std::string& code) { quarn::RPT1().TrType = code; }
};

struct PrimeCase {
  const char* what;
  char method;
  const char* sequenceSet;
};

TEST_P(NumberingWindowsTest, ANewCounterIsPrimedWithTheSetTheNextDrawRaises) {
  const PrimeCase cases[] = {
      {"continuous", '2', ""},
      {"periodic", '3', "0005"},
      {"YYMM", '4', "2403"},
      {"YYYY", '5', "2024"},
  };
  for (const PrimeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Sql("delete from DBA.RPNumbering");
    Sql("delete from DBA.RPTRType");
    AddType("AB", c.method);
    Player player(
        "window \"Browse Records...\"\n"
        "  press ?Insert\n"
        "window \"Record Will Be Added\"\n"
        "  expect ?RPN:TrType \"AB\"\n"
        "  expect ?RPN:SeqSet " + testsupport::Quoted(c.sequenceSet) + "\n"
        "  expect ?RPN:NextNo \"0\"\n"
        "  set ?RPN:NextNo \"41\"\n"
        "  press ?OK\n"
        "window \"Browse Records...\"\n"
        "  expect ?List rows 1\n"
        "  expect ?List row 1 " + testsupport::Quoted(c.sequenceSet) + " \"41\"\n"
        "  press ?Close\n");
    torva::TAPNUMBERING("AB");
    EXPECT_EQ(player.Finish(), Strings{});
    EXPECT_EQ(Counters(), std::string("AB|") + c.sequenceSet + "|41");
    EXPECT_EQ(torva::RPTRTYPEGETNEWTRNO("AB", 5), std::string("AB") + c.sequenceSet + "00041")
        << "the next draw raises the counter the form made";
  }
}

TEST_P(NumberingWindowsTest, ATypeWithoutACounterToPrimeAddsNone) {
  struct Case {
    const char* what;
    char method;
    core::LONG period;
    const char* message;
  };
  const Case cases[] = {
      {"manual numbering", '1', 5, "Manual/Numbering not defined"},
      {"a method nobody knows", '9', 5, "Manual/Numbering not defined"},
      {"YYMM in a missing period", '4', 77, "Period record:77 not found"},
      {"YYYY in a missing period", '5', 78, "Period record:78 not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sql("delete from DBA.RPTRType");
    AddType("AB", c.method);
    quarn::GLO_CurrentPeriod() = c.period;
    Player player(
        "window \"Browse Records...\"\n"
        "  press ?Insert\n"
        "  message \"\" " + testsupport::Quoted(c.message) + "\n"
        "  expect ?List rows 0\n"
        "  press ?Close\n");
    torva::TAPNUMBERING("AB");
    EXPECT_EQ(player.Finish(), Strings{});
    EXPECT_EQ(player.icons, Strings{""});
    EXPECT_EQ(Counters(), "");
  }
}

TEST_P(NumberingWindowsTest, ACounterOfTheSameSetIsRefusedAndTheFormStaysOpen) {
  AddType("AB", '3');
  AddCounter("AB", "0005", 9);
  // The engine's own words for the duplicate, as the file manager passes them on.
  classlib::FileManager& counters = classlib::FileManager::ForFile("RPNUMBERING");
  quarn::RPN().TrType = "AB";
  quarn::RPN().SeqSet = "0005";
  ASSERT_EQ(counters.TryInsert(), classlib::kDuplicateKey);
  std::string duplicate = "Adding this record creates a duplicate entry in RPNUMBERING.|" +
                          counters.ErrorMessage();
  Player player(
      "window \"Browse Records...\"\n"
      "  press ?Insert\n"
      "window \"Record Will Be Added\"\n"
      "  set ?RPN:NextNo \"20\"\n"
      "  press ?OK\n"
      "  message \"Duplicate Key\" " + testsupport::Quoted(duplicate) + "\n"
      "  set ?RPN:SeqSet \"0006\"\n"
      "  press ?OK\n"
      "window \"Browse Records...\"\n"
      "  expect ?List rows 2\n"
      "  press ?Close\n");
  torva::TAPNUMBERING("AB");
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(Counters(), "AB|0005|9;AB|0006|20");
}

TEST_P(NumberingWindowsTest, TheARTwinShowsTheTypeItsCallerHoldsUnderItsOwnRights) {
  AddType("SI", '3', 1);
  AddType("SX", '3', 1);
  AddCounter("SI", "0005", 7);
  AddCounter("SX", "0005", 70);
  ActAs("BOB", 0);
  // The list's key is "TRPNumbering"; Access and Change only.
  Grant("TRPNumbering", "BOB", 1 | 4);
  Grant("fARNumbering", "BOB", 1);
  HoldType("SI");
  Player player(
      "window \"torva$torva174\"\n"
      "  expect ?LOC:Type \"SI\"\n"
      "  expect ?List rows 1\n"
      "  expect ?List row 1 \"0005\" \"7\"\n"
      "  expect ?Insert disabled\n  expect ?Delete disabled\n  expect ?Change enabled\n"
      "  press ?Change\n"
      "window \"torva$torva175\"\n"
      "  expect caption \"Record Will Be Changed\"\n"
      "  set ?RPN:NextNo \"8\"\n"
      "  press ?OK\n"
      "window \"torva$torva174\"\n"
      "  expect ?List row 1 \"0005\" \"8\"\n"
      "  press ?Close\n");
  torva::TARNUMBERING();
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(Counters(), "SI|0005|8;SX|0005|70");
  EXPECT_EQ(quarn::RPT1().TrType, "SI") << "the type buffer holds the counter's type";
}

TORVA_FOR_EACH_ENGINE(NumberingWindowsTest);

}  // namespace
