// The payment-run header form played through the scripted driver on each engine: a new
// run dated in the current period, after every run of its site and entity that is not
// void, at most 99 runs of one entity, site and date; the days-ahead change logged; an
// empty date sends the user back to it; a confirmed run not deleted, another deleted with
// its lines.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LedgerWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/APPaymentRun.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/payrun/PaymentRunWindows.h"

namespace {

using Strings = std::vector<std::string>;

constexpr const char* kAdd = "window \"Record Will Be Added\"\n";
constexpr const char* kOutside =
    "  message \"Warning\" \"Payment Date must be between 01-02-2026 and 28-02-2026 for this "
    "period\"\n";

class PaymentRunFormTest : public torvatest::LedgerWindowTest {
 protected:
  static void AddRun(int sys, const std::string& date, int voided) {
    Run("insert into DBA.APCollection (SiteID, Sys, CollectionDate, EntityID, DaysAhead, void_, "
        "Confirm) values ('S1', " + std::to_string(sys) + ", '" + date + "', 'E1', 0, 0, 0)");
    if (voided) Run("update DBA.APCollection set void_ = 1 where Sys = " + std::to_string(sys));
  }
  static std::string Runs() {
    return Rows("select CollectionDate, DaysAhead, TrManualRef from DBA.APCollection where "
                "void_ = 0 order by Sys");
  }
  // The database's today lies outside February: the opening clears it.
  static Strings Insert(const std::string& actions, testsupport::ScriptPlayer* seen = nullptr) {
    testsupport::ScriptPlayer own(Script(actions));
    testsupport::ScriptPlayer& player = seen ? *seen : own;
    return player.Play(&torva::FPAYMENTRUN, runtime::kInsertRecord);
  }
  static std::string Script(const std::string& actions) {
    return std::string("window \"Determine Collection Date\"\n") + kOutside + kAdd + actions;
  }
  static void Load(int sys) {
    quarn::APC().SiteID = "S1";
    quarn::APC().Sys = sys;
    ASSERT_EQ(classlib::FileManager::ForFile("APCOLLECTION").TryFetch("APC:PK"), 0);
  }
};

TEST_P(PaymentRunFormTest, ANewRunInThePeriodWithItsDaysChangeLogged) {
  if (!Ready()) return;
  testsupport::ScriptPlayer player(Script(R"(  expect ?APC:ENTITYID "E1"
  expect ?APC:COLLECTIONDATE ""
  set ?APC:COLLECTIONDATE "01-03-2026"
)" + std::string(kOutside) + R"(  expect ?APC:COLLECTIONDATE ""
  expect ?APC:COLLECTIONDATE focused
  set ?APC:COLLECTIONDATE "28-02-2026"
  set ?APC:DAYSAHEAD "5"
  set ?APC:TRMANUALREF "RUN-1"
  press ?OK
)"));
  EXPECT_EQ(player.Play(&torva::FPAYMENTRUN, runtime::kInsertRecord), Strings{});
  EXPECT_EQ(Runs(), "2026-02-28|5|RUN-1");
  EXPECT_TRUE(player.Sent(
      "NoResultCall DBA.PXInsert_PXExceptionLog(0,'Payment days for entity E1 change from 0 to 5 "
      "days by CLERK','AP','Transaction','Payment Run')"));
}

// The form has no check of its own for an empty date: OK goes back to it.
TEST_P(PaymentRunFormTest, OkWithoutADateFocusesTheDate) {
  if (!Ready()) return;
  EXPECT_EQ(Insert(R"(  press ?OK
  expect ?APC:COLLECTIONDATE focused
  press ?CANCEL
)"),
            Strings{});
  EXPECT_EQ(Runs(), "");
}

TEST_P(PaymentRunFormTest, ARunOnOrBeforeARunThatIsNotVoidIsRefused) {
  if (!Ready()) return;
  AddRun(1, "2026-02-10", 1);
  AddRun(2, "2026-02-20", 0);
  struct Case {
    const char* date;
    bool refused;
  } const cases[] = {{"20-02-2026", true}, {"15-02-2026", true}, {"21-02-2026", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    std::string refusal =
        c.refused ? std::string("  message \"Warning\" \"Can not create backdated payment! "
                                "Payment Run for Site ID = S1 , Entity = E1 and Date later than "
                                "or equal with ") +
                        c.date + " is exist.\"\n  press ?CANCEL\n"
                  : "";
    EXPECT_EQ(Insert(std::string("  set ?APC:COLLECTIONDATE \"") + c.date +
                     "\"\n  press ?OK\n" + refusal),
              Strings{});
  }
  EXPECT_EQ(Runs(), "2026-02-20|0|;2026-02-21|0|");
}

// The counter of the newest run of the date is 99: no further run, void ones counted.
TEST_P(PaymentRunFormTest, NoHundredthRunOfADate) {
  if (!Ready()) return;
  AddRun(1, "2026-02-10", 1);
  Run("update DBA.APCollection set OrderNo = 'E1-20260210-99' where Sys = 1");
  EXPECT_EQ(Insert(R"(  set ?APC:COLLECTIONDATE "10-02-2026"
  press ?OK
  message "Warning" "Cannot create Payment Run for current Entity ID, Site ID and Payment Date!|Counter number may not exceed 99"
  press ?CANCEL
)"),
            Strings{});
  EXPECT_EQ(Runs(), "");
}

// A question the database did not answer saves nothing.
TEST_P(PaymentRunFormTest, AFailedBackdatingQuestionSavesNothing) {
  if (!Ready()) return;
  testsupport::MessageWatch player(Script(R"(  set ?APC:COLLECTIONDATE "10-02-2026"
  press ?OK
  press ?CANCEL
)"),
                                   "File Error");
  // The table is away while OK asks, and back before Cancel takes the opened row away.
  player.SetLog([](const std::string& line) {
    if (line.find("press ?OK") != std::string::npos)
      Run("alter table DBA.APCollection rename to APCollectionAway");
    if (line.find("press ?CANCEL") != std::string::npos)
      Run("alter table DBA.APCollectionAway rename to APCollection");
  });
  EXPECT_EQ(player.Play(&torva::FPAYMENTRUN, runtime::kInsertRecord), Strings{});
  EXPECT_EQ(player.texts.size(), 1u);
  EXPECT_EQ(Runs(), "");
}

TEST_P(PaymentRunFormTest, AConfirmedRunIsNotDeletedAnotherGoesWithItsLines) {
  if (!Ready()) return;
  for (int sys : {1, 2}) {
    AddRun(sys, "2026-02-1" + std::to_string(sys), 0);
    Run("insert into DBA.APCollectionDtl (SiteID, Sys, InvoiceNo, SchNo, Type_, Amount, "
        "Selected) values ('S1', " + std::to_string(sys) + ", 'PI-1', 1, 0, 100, 0)");
  }
  Run("update DBA.APCollection set Confirm = 1 where Sys = 1");
  Load(1);
  testsupport::ScriptPlayer refused(
      "message \"Warning\" \"Can not delete a confirmed Payment Run.\"\n");
  EXPECT_EQ(refused.Play(&torva::FPAYMENTRUN, runtime::kDeleteRecord), Strings{});
  Load(2);
  testsupport::ScriptPlayer deleted(
      "message \"Confirm Delete\" \"Are you sure you want to delete this record?\" -> Yes\n");
  EXPECT_EQ(deleted.Play(&torva::FPAYMENTRUN, runtime::kDeleteRecord), Strings{});
  EXPECT_EQ(Rows("select Sys from DBA.APCollection"), "1");
  EXPECT_EQ(Rows("select Sys from DBA.APCollectionDtl"), "1");
}

TEST_P(PaymentRunFormTest, AChangeTouchesOnlyTheReferenceAndTheNote) {
  if (!Ready()) return;
  AddRun(1, "2026-02-10", 0);
  Load(1);
  testsupport::ScriptPlayer player(R"(window "Record Will Be Changed"
  expect ?APC:COLLECTIONDATE disabled
  expect ?APC:DAYSAHEAD disabled
  set ?APC:NOTE "Paid early"
  press ?OK
)");
  EXPECT_EQ(player.Play(&torva::FPAYMENTRUN, runtime::kChangeRecord), Strings{});
  EXPECT_EQ(Rows("select Note from DBA.APCollection"), "Paid early");
}

TEST_P(PaymentRunFormTest, TheRestrictionsTakeTheEditingAway) {
  if (!Ready()) return;
  ActAs("CLERK2", 1);
  Grant("fPaymentRun", "CLERK2", 1 | 2 | 4);
  EXPECT_EQ(Insert(R"(  expect ?GROUPDAYSAHEAD disabled
  expect ?APC:COLLECTIONDATE readonly
  press ?CANCEL
)"),
            Strings{});
}

TORVA_FOR_EACH_ENGINE(PaymentRunFormTest);

}  // namespace
