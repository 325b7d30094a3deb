// The checks of the allocation windows whose rows are booked by their own journals,
// played through the scripted driver on each engine before anything is booked: the
// proposal and the caps of the amount, the periods of a statement movement, a row opened
// for a change, the lock of a document that allocates from its own form (also after the
// list regains the focus), the refusal of an amount of 0 or below, and the filters and
// columns of the invoice-to-pay lookups. (The refusals of a delete are in
// AllocationRefusalsTest.)

#include <string>
#include <vector>

#include "FocusReturn.h"
#include "PaymentAllocationTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Date.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/payment/AllocatedWindows.h"

namespace allocationtest {
namespace {

constexpr const char* kList = "window \"Invoice to pay\"\n";
constexpr const char* kForm = "window \"Record Will Be Added\"\n";
constexpr const char* kLookup = "window \"Browse Invoice to Pay Records...\"\n";

// The statement's period handed to the movement's windows.
thread_local core::SHORT statementPeriod = 3;
void StatementAllocations() {
  torva::TAP_ALLOCATED(statementPeriod, "E1");
}

class AllocatedChecksTest : public PaymentAllocationTest {
 protected:
  void SetUp() override {
    PaymentAllocationTest::SetUp();
    if (!Ready()) return;
    statementPeriod = 3;
    Sql("insert into DBA.GLJournalType (JournalType, Description, Numbering, CL, System_, "
        "Budget_, SystemType, UFX_) values ('RFX', 'Realised exchange', '1', 7, 1, 0, 'AP', 0)");
    Sql("insert into DBA.APTableNames (ID, RealizedJournalType) values (1, 'RFX')");
  }

  // The payment's movement as the statement leaves it in the buffers.
  static void LoadMovement() {
    quarn::vAPMov& movement = quarn::vAP5();
    records::ClearRecord(movement);
    movement.siteid = "JKT";
    movement.sys = 10;
    movement.trno = ":JKT10";
    movement.trdate = *core::Date::FromYmd(2026, 3, 15);
    movement.transcode = 12;
    movement.suppid = "SUP1";
    movement.entityid = "E1";
    movement.TransCcy = "USD";
    movement.CurrencyID = "USD";
    movement.NetAmt = core::Decimal(100);
    movement.PeriodID = 3;
    quarn::APS4().SuppID = "SUP1";
  }

  // The steps that open the form for an insert and choose the lookup's row: the
  // document's form opens the lookup by itself, the movement's from its "..." button.
  static std::string Pick(bool movement, const std::string& row) {
    return std::string("  press ?Insert\n") + kForm + (movement ? "  press ?CALLLOOKUP\n" : "") +
           kLookup + "  choose ?List \"" + row + "\"\n  press ?Select\n" + kForm;
  }
  static Played PlayOn(bool movement, const std::string& script) {
    if (movement) {
      LoadMovement();
      return Play(script, &StatementAllocations);
    }
    LoadPayment();
    return Play(script, &torva::TAP_ALLOCATED2);
  }
};

// The payment has 100 unallocated; PI-A's first instalment owes 60, PI-B's 200.
TEST_P(AllocatedChecksTest, TheAmountIsProposedAndCappedAtTheLesserOfBothRests) {
  struct Case {
    const char* what;
    const char* row;
    const char* typed;  // none: the proposal stands
    const char* shown;
  } const cases[] = {
      {"the instalment owes less", "PI-A", "", "60.00"},
      {"the payment has less", "PI-B", "", "100.00"},
      {"typed over the instalment's rest", "PI-A", "80", "60.00"},
      {"typed at the cap", "PI-A", "60", "60.00"},
      {"typed below the cap", "PI-B", "45.5", "45.50"},
  };
  for (bool movement : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(movement ? "movement: " : "document: ") + c.what);
      std::string typed = *c.typed ? std::string("  set ?PMA:Amount \"") + c.typed + "\"\n" : "";
      Played played = PlayOn(movement, std::string(kList) + Pick(movement, c.row) + typed +
                                           "  expect ?PMA:Amount \"" + c.shown +
                                           "\"\n  expect ?OK enabled\n  press ?Cancel\n" + kList +
                                           "  press ?Close\n");
      EXPECT_EQ(played.failures, Strings{});
      EXPECT_EQ(Allocations(), "");
    }
  }
}

// A statement of period 13 choosing an invoice of period 10 needs closing rates for 10 to
// 12 and period 13 open; the movement's own currency decides whether rates are asked.
TEST_P(AllocatedChecksTest, TheStatementsPeriodBoundsTheChecksOfAMovement) {
  Header(5, 1, "PI-X", "USD", "70", 10);
  Instalment(5, 1, "70", "2026-10-30");
  const std::string closed =
      "  message \"Warning\" \"Cannot create allocation from closed period!\"\n";
  const std::string noRate =
      "  message \"Warning\" \"Closing rate for period 11 is not available. |You must supply "
      "the rate for correct calculation of unrealized forex reversal.\"\n";
  struct Case {
    const char* what;
    const char* arrange;
    std::string messages;
  } const cases[] = {
      {"all open", "", ""},
      {"a period between without closing rate",
       "update DBA.PXPeriod set ClosingRateID = 0 where PeriodID = 11", noRate},
      {"the later period closed", "update DBA.PXPeriod set AP_Status = 1 where PeriodID = 13",
       closed},
      {"both",
       "update DBA.PXPeriod set AP_Status = 1, ClosingRateID = 0 where PeriodID in (11, 13)",
       closed + noRate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sql("update DBA.PXPeriod set AP_Status = 0, ClosingRateID = 100 + PeriodID");
    if (*c.arrange) Sql(c.arrange);
    statementPeriod = 13;
    bool refused = !c.messages.empty();
    Played played = PlayOn(
        true, std::string(kList) + Pick(true, "PI-X") + c.messages + (refused ? kForm : "") +
                  "  expect ?OK " + (refused ? "disabled" : "enabled") + "\n  expect ?LOC:TRNO \"" +
                  (refused ? "" : "PI-X") + "\"\n  press ?Cancel\n" + kList + "  press ?Close\n");
    EXPECT_EQ(played.failures, Strings{});
    EXPECT_TRUE(
        played.Sent("select first(PeriodID) from DBA.PXPeriod where PeriodID between 10 "
                    "and 12 and ClosingRateID=0 order by PeriodID"));
  }
}

TEST_P(AllocatedChecksTest, AStoredAllocationOpenedForAChangeIsOnlyShown) {
  Allocation(7, ":JKT10", 2, 1, "30", 1);
  LoadPayment();
  quarn::PMA().SiteID = "JKT";
  quarn::PMA().No_ = 7;
  ASSERT_EQ(classlib::FileManager::ForFile("RPPMTALLOCATION").TryFetch("PMA:RPPmtAllocation"), 0);
  Played played = Play(R"(window "Record Will Be Changed"
  expect ?LOC:TRNO "PI-B"
  expect ?PMA:Amount "30.00"
  expect ?OK disabled
  expect ?CALLLOOKUP disabled
  expect ?PMA:SchNo_ readonly
  expect ?PMA:Amount readonly
  press ?Cancel
)",
                       &torva::FAP_ALLOCATED2, runtime::kChangeRecord);
  EXPECT_EQ(played.failures, Strings{});
}

// Nothing is allocated for nothing or against the payer: OK keeps the form open with the
// focus on the amount, and nothing is stored or booked.
TEST_P(AllocatedChecksTest, AnAmountOfZeroOrBelowIsRefusedOnOk) {
  for (const char* amount : {"0", "-5"}) {
    SCOPED_TRACE(amount);
    Played played =
        PlayOn(false, std::string(kList) + Pick(false, "PI-A") + "  set ?PMA:Amount \"" + amount +
                          "\"\n  press ?OK\n  expect ?PMA:Amount focused\n"
                          "  press ?Cancel\n" +
                          kList + "  press ?Close\n");
    EXPECT_EQ(played.failures, Strings{});
    EXPECT_EQ(Allocations(), "");
    for (const std::string& sql : played.sent)
      EXPECT_EQ(sql.find("APFXGLMovement"), std::string::npos);
  }
}

// A document with an allocation of its own form is only shown here, also once the list has
// the focus again; without one, Insert and Delete are offered and Change never is.
TEST_P(AllocatedChecksTest, TheOwnAllocationLockHoldsAfterTheFocusReturns) {
  struct Case {
    int fromMovt;
    const char* insert;
    const char* remove;
  } const cases[] = {{0, "disabled", "disabled"}, {1, "enabled", "enabled"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fromMovt);
    Sql("delete from DBA.RPPmtAllocation");
    Allocation(7, ":JKT10", 2, 1, "30", c.fromMovt);
    std::string states = std::string("  expect ?Insert ") + c.insert +
                         "\n  expect ?Change disabled\n" + "  expect ?Delete " + c.remove + "\n";
    LoadPayment();
    EXPECT_EQ(torvatest::PlayWithFocusReturn(
                  "Invoice to pay",
                  std::string(kList) + states + "  wait\n" + states + "  press ?Close\n",
                  &torva::TAP_ALLOCATED2),
              Strings{});
  }
}

TORVA_FOR_EACH_ENGINE(AllocatedChecksTest);

}  // namespace
}  // namespace allocationtest
