// The new-number functions on a fresh database of each engine: the numbers of every
// numbering method, the messages through the scripted driver, the counter rows they leave,
// and draws by many users at the same moment.

#include <gtest/gtest.h>

#include <barrier>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/records/Schema.h"
#include "platform/runtime/ScriptedDriver.h"
#include "server/PassThrough.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NewNumbers.h"

namespace {

using server::PassThrough;

// The three families of types the functions number.
enum class Family { TransactionTypes, JournalTypes, SuiteTypes };

struct FamilyTables {
  std::string (*draw)(std::string_view, core::LONG);
  const char* exportedName;
  const char* typeTable;  // the type code's column, then Numbering and CL
  const char* counters;   // "select" of the counter rows as type|set|next
};

const FamilyTables& TablesOf(Family family) {
  static const FamilyTables kTables[] = {
      {&torva::RPTRTYPEGETNEWTRNO, "RPTRTYPEGETNEWTRNO", "RPTRType (TrType, Numbering, CL)",
       "select rtrim(TrType), rtrim(SeqSet), NextNo from DBA.RPNumbering order by 1, 2"},
      {&torva::APGLGETNEWTRNO, "APGLGETNEWTRNO", "GLJournalType (JournalType, Numbering, CL)",
       "select rtrim(JournalType), rtrim(SeqSet), NextNo from DBA.GLNUMBERING order by 1, 2"},
      {&torva::INGETNEWTRNO2, "INGETNEWTRNO2",
       "PXTrType (TrType, Numbering)",  // the suite's types carry no counter length
       "select rtrim(TrType), rtrim(SeqSet), NextNo from DBA.PXNUMBERING order by 1, 2"},
  };
  return kTables[static_cast<int>(family)];
}

class NewNumberTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

  void SetUp() override {
    DatabaseTest::SetUp();
    if (!Ready()) return;
    Run("insert into DBA.PXPeriod (PeriodID, Year, Month) values (5, 2024, 3)");
    Run("insert into DBA.PXPeriod (PeriodID, Year, Month) values (6, 2024, 4)");
    Run("insert into DBA.PXPeriod (PeriodID, Year, Month) values (17, 2025, 1)");
  }

  static void Run(const std::string& sql) {
    server::Status status = PassThrough::Execute(sql);
    ASSERT_TRUE(status) << sql << ": " << status.Message();
  }

  static void AddType(Family family, const std::string& code, char method, int counterLength) {
    std::string values = "'" + code + "', '" + method + "'";
    if (family != Family::SuiteTypes) values += ", " + std::to_string(counterLength);
    Run(std::string("insert into DBA.") + TablesOf(family).typeTable + " values (" + values + ")");
  }

  static std::string Counters(Family family) {
    return testsupport::PassThroughRows(TablesOf(family).counters);
  }

  // One draw, with the plain message box the script names answered (none when empty).
  static std::string Draw(Family family, std::string_view type, core::LONG period,
                          const std::string& message = "") {
    std::string script = message.empty() ? "" : "message \"\" \"" + message + "\"";
    runtime::ScriptedDriver driver = testsupport::Driver(script);
    runtime::DriverScope scope(driver);
    std::string number;
    try {
      number = TablesOf(family).draw(type, period);
    } catch (const runtime::ScriptAbort& abort) {
      ADD_FAILURE() << abort.what();
    }
    EXPECT_EQ(driver.Finish(), std::vector<std::string>{}) << type << " in period " << period;
    return number;
  }
};

struct DrawCase {
  const char* what;
  Family family;
  const char* code;
  char method;
  int counterLength;
  core::LONG period;
  int draws;             // the result of the last one counts
  const char* number;    // the last draw's number
  const char* message;   // shown by every draw, "" for none
  const char* counters;  // the counter rows afterwards
};

TEST_P(NewNumberTest, EveryMethodGivesItsNumberAndLeavesItsCounter) {
  using F = Family;
  const std::string kLong =
      "The number of type ABCDE would be longer than 15 characters; "
      "no number was drawn";
  const DrawCase cases[] = {
      {"continuous, seventh draw", F::TransactionTypes, "AB", '2', 5, 112, 7, "AB00007", "",
       "AB||8"},
      {"continuous, first draw creates the row", F::TransactionTypes, "AB", '2', 5, 112, 1,
       "AB00001", "", "AB||2"},
      {"periodic in period 112", F::TransactionTypes, "AB", '3', 5, 112, 1, "AB011200001", "",
       "AB|0112|2"},
      {"YYMM in March 2024", F::TransactionTypes, "AB", '4', 5, 5, 1, "AB240300001", "",
       "AB|2403|2"},
      {"YYYY in 2024", F::TransactionTypes, "AB", '5', 5, 5, 1, "AB202400001", "", "AB|2024|2"},
      {"five characters, a set and six digits are fifteen", F::TransactionTypes, "ABCDE", '3', 6,
       112, 1, "ABCDE0112000001", "", "ABCDE|0112|2"},
      {"one digit more draws nothing", F::TransactionTypes, "ABCDE", '3', 7, 112, 2, "",
       kLong.c_str(), ""},
      {"YYMM in a period that is missing", F::TransactionTypes, "AB", '4', 5, 999, 1, "",
       "Period record:999 not found", ""},
      {"YYYY in a period that is missing", F::TransactionTypes, "AB", '5', 5, 998, 1, "",
       "Period record:998 not found", ""},
      {"manual", F::TransactionTypes, "AB", '1', 0, 112, 1, "", "", ""},
      {"a method nobody knows", F::TransactionTypes, "AB", '7', 5, 112, 1, "", "", ""},
      {"no counter length", F::TransactionTypes, "AB", '2', 0, 112, 1, "",
       "Type AB has a counter length of 0 digits; no number was drawn", ""},
      {"journal type, continuous", F::JournalTypes, "GJ", '2', 4, 5, 3, "GJ0003", "", "GJ||4"},
      {"journal type, YYMM", F::JournalTypes, "GJ", '4', 5, 6, 1, "GJ240400001", "", "GJ|2404|2"},
      {"journal type, too long", F::JournalTypes, "ABCDE", '2', 11, 5, 1, "", kLong.c_str(), ""},
      {"suite type, continuous: ten digits", F::SuiteTypes, "RC", '2', 0, 5, 1, "RC0000000001", "",
       "RC||2"},
      {"suite type, five characters and ten digits", F::SuiteTypes, "RCVXY", '2', 0, 5, 2,
       "RCVXY0000000002", "", "RCVXY||3"},
      {"suite type, periodic: six digits", F::SuiteTypes, "RC", '3', 0, 112, 1, "RC0112000001", "",
       "RC|0112|2"},
      {"suite type, YYYY", F::SuiteTypes, "RC", '5', 0, 17, 1, "RC2025000001", "", "RC|2025|2"},
      {"suite type, missing period", F::SuiteTypes, "RC", '4', 0, 4, 1, "",
       "Period record:4 not found", ""},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* table :
         {"RPTRType", "RPNumbering", "GLJournalType", "GLNUMBERING", "PXTrType", "PXNUMBERING"}) {
      Run(std::string("delete from DBA.") + table);
    }
    AddType(c.family, c.code, c.method, c.counterLength);
    std::string number;
    for (int d = 0; d < c.draws; ++d) number = Draw(c.family, c.code, c.period, c.message);
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(Counters(c.family), c.counters);
  }
}

TEST_P(NewNumberTest, TheTypeComesAsStoredAndAnUnknownOneDrawsNothing) {
  AddType(Family::TransactionTypes, "AB", '2', 3);
  EXPECT_EQ(Draw(Family::TransactionTypes, "AB   ", 5), "AB001");  // STRING(5), as stored
  EXPECT_EQ(Draw(Family::TransactionTypes, "ZZ", 5), "");
  EXPECT_EQ(Draw(Family::TransactionTypes, "ABCDEFGH", 5), "");
  EXPECT_EQ(Counters(Family::TransactionTypes), "AB||2");
}

TEST_P(NewNumberTest, ANewPeriodStartsItsOwnCounterAndLeavesTheLastOne) {
  AddType(Family::TransactionTypes, "AB", '3', 5);
  EXPECT_EQ(Draw(Family::TransactionTypes, "AB", 112), "AB011200001");
  EXPECT_EQ(Draw(Family::TransactionTypes, "AB", 112), "AB011200002");
  EXPECT_EQ(Draw(Family::TransactionTypes, "AB", 113), "AB011300001");
  EXPECT_EQ(Counters(Family::TransactionTypes), "AB|0112|3;AB|0113|2");
  // Periods of one month share the YYMM counter.
  Run("delete from DBA.RPTRType");
  Run("insert into DBA.PXPeriod (PeriodID, Year, Month) values (7, 2024, 3)");
  AddType(Family::TransactionTypes, "CD", '4', 4);
  EXPECT_EQ(Draw(Family::TransactionTypes, "CD", 5), "CD24030001");
  EXPECT_EQ(Draw(Family::TransactionTypes, "CD", 7), "CD24030002");
}

TEST_P(NewNumberTest, ACounterRowMadeByHandIsDrawnFrom) {
  AddType(Family::TransactionTypes, "AB", '3', 5);
  Run("insert into DBA.RPNumbering (TrType, SeqSet, NextNo) values ('AB', '0112', 500)");
  EXPECT_EQ(Draw(Family::TransactionTypes, "AB", 112), "AB011200500");
  EXPECT_EQ(Counters(Family::TransactionTypes), "AB|0112|501");
  AddType(Family::SuiteTypes, "RC", '2', 0);
  Run("insert into DBA.PXNUMBERING (TrType, SeqSet, NextNo) values ('RC   ', '    ', 41)");
  EXPECT_EQ(Draw(Family::SuiteTypes, "RC", 112), "RC0000000041");
}

TEST_P(NewNumberTest, ACounterPastItsDigitsDrawsNothingAndStaysWhereItIs) {
  AddType(Family::TransactionTypes, "AB", '2', 2);
  Run("insert into DBA.RPNumbering (TrType, SeqSet, NextNo) values ('AB', '', 99)");
  EXPECT_EQ(Draw(Family::TransactionTypes, "AB", 5), "AB99");
  const std::string full =
      "The counter of type AB stands at 100, which its 2 digits cannot show; no number was drawn";
  EXPECT_EQ(Draw(Family::TransactionTypes, "AB", 5, full), "");
  EXPECT_EQ(Draw(Family::TransactionTypes, "AB", 5, full), "");
  EXPECT_EQ(Counters(Family::TransactionTypes), "AB||100");
  // A longer counter goes on from there.
  Run("update DBA.RPTRType set CL = 3 where TrType = 'AB'");
  EXPECT_EQ(Draw(Family::TransactionTypes, "AB", 5), "AB100");
}

TEST_P(NewNumberTest, ACounterThatCannotBeRaisedShowsTheSequenceUpdateFailure) {
  AddType(Family::TransactionTypes, "AB", '2', 5);
  Run("drop table DBA.RPNumbering");
  EXPECT_EQ(Draw(Family::TransactionTypes, "AB", 5, "Sequence update failure"), "");
}

TEST_P(NewNumberTest, TheFunctionsAreExportedWithTheirSignature) {
  for (Family family : {Family::TransactionTypes, Family::JournalTypes, Family::SuiteTypes}) {
    const FamilyTables& tables = TablesOf(family);
    SCOPED_TRACE(tables.exportedName);
    AddType(family, "EX", '3', 4);
    const core::ExportedProcedure* exported = torva::ModuleExports().Find(tables.exportedName);
    ASSERT_NE(exported, nullptr);
    EXPECT_EQ(exported->signature, "(STRING,LONG),STRING");
    std::vector<core::ProcedureValue> arguments{std::string("EX   "), 112LL};
    core::ProcedureValue number = exported->entry(arguments);
    EXPECT_EQ(core::ToText(number), family == Family::SuiteTypes ? "EX0112000001" : "EX01120001");
  }
}

// Each user draws on a thread of their own, with a connection of their own; a message
// would abort the play and show as an error of that user.
struct User {
  std::vector<std::string> numbers;
  std::string error;

  void Draw(std::string_view type, core::LONG period) {
    try {
      std::string number = torva::RPTRTYPEGETNEWTRNO(type, period);
      if (number.empty()) error = "an empty number";
      numbers.push_back(number);
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
};

// Runs the users' draws side by side; the numbers they drew, each once.
std::set<std::string> DrawSideBySide(int userCount, const std::function<void(User&)>& draws) {
  std::vector<User> users(static_cast<size_t>(userCount));
  std::vector<std::thread> threads;
  for (User& user : users) {
    threads.emplace_back([&user, &draws] {
      runtime::ScriptedDriver driver(runtime::Script{});
      runtime::DriverScope scope(driver);
      draws(user);
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::set<std::string> distinct;
  for (const User& user : users) {
    EXPECT_EQ(user.error, "");
    distinct.insert(user.numbers.begin(), user.numbers.end());
  }
  return distinct;
}

TEST_P(NewNumberTest, SixteenUsersDrawingAtOnceNeverGetOneNumberTwice) {
  constexpr int kUsers = 16;
  constexpr int kDraws = 1000;
  AddType(Family::TransactionTypes, "AB", '2', 6);
  std::set<std::string> distinct = DrawSideBySide(kUsers, [](User& user) {
    for (int d = 0; d < kDraws && user.error.empty(); ++d) user.Draw("AB", 5);
  });
  EXPECT_EQ(distinct.size(), static_cast<size_t>(kUsers * kDraws));
  EXPECT_EQ(*distinct.begin(), "AB000001");
  EXPECT_EQ(*distinct.rbegin(), "AB016000");
}

TEST_P(NewNumberTest, UsersCreatingTheFirstCounterRowAtOnceAllGetANumber) {
  constexpr int kUsers = 8;
  constexpr int kPeriods = 25;
  AddType(Family::TransactionTypes, "AB", '3', 5);
  std::barrier start(kUsers);
  std::set<std::string> distinct = DrawSideBySide(kUsers, [&start](User& user) {
    // Every period is a new sequence set whose row nobody has made yet.
    for (int period = 1; period <= kPeriods; ++period) {
      start.arrive_and_wait();
      user.Draw("AB", period);
    }
  });
  EXPECT_EQ(distinct.size(), static_cast<size_t>(kUsers * kPeriods));
  EXPECT_EQ(testsupport::PassThroughRows(
                "select count(*), min(NextNo), max(NextNo) from DBA.RPNumbering"),
            std::to_string(kPeriods) + "|" + std::to_string(kUsers + 1) + "|" +
                std::to_string(kUsers + 1));
}

TORVA_FOR_EACH_ENGINE(NewNumberTest);

}  // namespace
