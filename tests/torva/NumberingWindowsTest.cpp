// The counter lists and forms of the AP and AR types, played through the scripted driver
// on each engine: the counters of one type, a new counter primed for the type's numbering
// method, the refusals of a manual type and a missing period, a changed counter used by
// the next draw, and the rights of a clerk.

#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "torva/frame/NewNumbers.h"
#include "torva/numbering/NumberingWindows.h"

namespace {

using quarntest::Player;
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
        "values ('" +
        code + "', 'Type " + code + "', '" + method + "', 1, " + std::to_string(side) + ", 0, 5)");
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

TEST_P(NumberingWindowsTest, TheListShowsTheCountersOfTheTypePassed) {
  AddType("AB", '3');
  AddType("CD", '3');
  AddCounter("AB", "0004", 12);
  AddCounter("AB", "0005", 3);
  AddCounter("CD", "0005", 40);
  Player player(
      "window \"Browse Records...\"\n"
      "  expect ?LOC:Type \"AB\"\n"
      "  expect ?List rows 2\n"
      "  expect ?List header 1 \"Seq Set\"\n"
      "  expect ?List header 2 \"Next No\"\n"
      "  expect ?List row 1 \"0004\" \"12\"\n"
      "  expect ?List row 2 \"0005\" \"3\"\n"
      "  expect ?Insert enabled\n  expect ?Delete enabled\n"
      "  press ?Close\n");
  torva::TAPNUMBERING("AB");
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  EXPECT_EQ(player.Finish(), Strings{});
}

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
        "  expect ?RPN:SeqSet " +
        quarntest::Quoted(c.sequenceSet) +
        "\n"
        "  expect ?RPN:NextNo \"0\"\n"
        "  set ?RPN:NextNo \"41\"\n"
        "  press ?OK\n"
        "window \"Browse Records...\"\n"
        "  expect ?List rows 1\n"
        "  expect ?List row 1 " +
        quarntest::Quoted(c.sequenceSet) +
        " \"41\"\n"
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
        "  message \"\" " +
        quarntest::Quoted(c.message) +
        "\n"
        "  expect ?List rows 0\n"
        "  press ?Close\n");
    torva::TAPNUMBERING("AB");
    EXPECT_EQ(player.Finish(), Strings{});
    EXPECT_EQ(player.icons, Strings{""});
    EXPECT_EQ(Counters(), "");
  }
}

TEST_P(NumberingWindowsTest, AChangedNextNumberIsTheNextOneDrawn) {
  AddType("AB", '2');
  ASSERT_EQ(torva::RPTRTYPEGETNEWTRNO("AB", 5), "AB00001");
  Player player(
      "window \"Browse Records...\"\n"
      "  expect ?List row 1 \"\" \"2\"\n"
      "  press ?Change\n"
      "window \"Record Will Be Changed\"\n"
      "  set ?RPN:NextNo \"500\"\n"
      "  press ?OK\n"
      "window \"Browse Records...\"\n"
      "  expect ?List selected 1\n"
      "  expect ?List row 1 \"\" \"500\"\n"
      "  press ?Select\n");
  // Opened to choose a counter, the list closes on Select with the row chosen.
  runtime::GlobalRequest() = runtime::kSelectRecord;
  torva::TAPNUMBERING("AB");
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(torva::RPTRTYPEGETNEWTRNO("AB", 5), "AB00500");
}

TEST_P(NumberingWindowsTest, ACounterOfTheSameSetIsRefusedAndTheFormStaysOpen) {
  AddType("AB", '3');
  AddCounter("AB", "0005", 9);
  // The engine's own words for the duplicate, as the file manager passes them on.
  classlib::FileManager& counters = classlib::FileManager::ForFile("RPNUMBERING");
  quarn::RPN().TrType = "AB";
  quarn::RPN().SeqSet = "0005";
  ASSERT_EQ(counters.TryInsert(), classlib::kDuplicateKey);
  std::string duplicate =
      "Adding this record creates a duplicate entry in RPNUMBERING.|" + counters.ErrorMessage();
  Player player(
      "window \"Browse Records...\"\n"
      "  press ?Insert\n"
      "window \"Record Will Be Added\"\n"
      "  set ?RPN:NextNo \"20\"\n"
      "  press ?OK\n"
      "  message \"Duplicate Key\" " +
      quarntest::Quoted(duplicate) +
      "\n"
      "  set ?RPN:SeqSet \"0006\"\n"
      "  press ?OK\n"
      "window \"Browse Records...\"\n"
      "  expect ?List rows 2\n"
      "  press ?Close\n");
  torva::TAPNUMBERING("AB");
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(Counters(), "AB|0005|9;AB|0006|20");
}

TEST_P(NumberingWindowsTest, ACounterIsDeletedAfterTheQuestion) {
  AddType("AB", '3');
  AddCounter("AB", "0004", 12);
  AddCounter("AB", "0005", 3);
  Player player(
      "window \"Browse Records...\"\n"
      "  choose ?List \"0004\"\n"
      "  press ?Delete\n"
      "  message \"Confirm Delete\" \"Are you sure you want to delete this record?\" -> Yes\n"
      "  expect ?List rows 1\n"
      "  press ?Close\n");
  torva::TAPNUMBERING("AB");
  EXPECT_EQ(player.Finish(), Strings{});
  EXPECT_EQ(Counters(), "AB|0005|3");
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

TEST_P(NumberingWindowsTest, WithoutAccessNeitherListNorFormOpens) {
  AddType("AB", '2');
  AddCounter("AB", "", 3);
  ActAs("BOB", 0);
  Grant("TAPNumbering", "BOB", 1 | 4);
  // The form refuses on its own key: the list stays as it was.
  Player refused(
      "window \"Browse Records...\"\n"
      "  press ?Change\n"
      "  message \"Access Restricted\" \"Access denied !|You have no access to this window.\"\n"
      "  press ?Close\n");
  torva::TAPNUMBERING("AB");
  EXPECT_EQ(refused.Finish(), Strings{});
  EXPECT_EQ(Counters(), "AB||3");

  Grant("TAPNumbering", "BOB", 2 | 4 | 8);
  Player nothing(
      "message \"Access Restricted\" \"Access denied !|You have no access to this window.\"\n");
  torva::TAPNUMBERING("AB");
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled);
  EXPECT_EQ(nothing.Finish(), Strings{});
}

TORVA_FOR_EACH_ENGINE(NumberingWindowsTest);

}  // namespace
