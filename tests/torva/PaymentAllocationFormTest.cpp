// The update form of one allocation played through the scripted driver on each engine:
// a new allocation stored as soon as its instalment is chosen, a change bounded by the
// instalment's outstanding, the amounts it refuses, and its delete refusals; then two
// clerks on two connections allocating the whole outstanding of one instalment at once,
// in the window's strip and in the form: one is stored, the other refused.

#include <string>
#include <vector>

#include "PaymentAllocationTest.h"
#include "TwoClerks.h"
#include "platform/classlib/FileManager.h"
#include "platform/runtime/Globals.h"
#include "torva/payment/PaymentAllocationWindows.h"

namespace allocationtest {
namespace {

constexpr const char* kLookup = "window \"Browse Invoice to Pay Records...\"\n";

// The allocation the list hands to the form, read into its buffer.
void LoadAllocation(int no) {
  quarn::PMA().SiteID = "JKT";
  quarn::PMA().CATRSys = 0;
  quarn::PMA().CA_DetSys = 0;
  quarn::PMA().No_ = no;
  EXPECT_EQ(classlib::FileManager::ForFile("RPPMTALLOCATION").Fetch("PMA:RPPmtAllocation"),
            classlib::kNoError);
}

TEST_P(PaymentAllocationTest, ANewAllocationIsStoredOnceItsInstalmentIsChosen) {
  LoadPayment();
  quarn::GLO_DiscrepancyAllocation() = core::Decimal(100);
  Played played = Play(std::string(R"(
window "Record Will Be Added"
)") + kLookup + R"(
  choose ?List "PI-B"
  press ?Select
)",
                       &torva::FAPPMTALLOCATION, runtime::kInsertRecord);
  EXPECT_EQ(played.failures, Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCompleted);
  EXPECT_EQ(Rows("select SiteID, TrNo, TrDate, SchSiteID, SchSys, SchNo_, Amount, FromMovt, "
                 "PrimedByForm from DBA.RPPmtAllocation"),
            "JKT|:JKT10|2026-03-15|JKT|2|1|100|0|1");
}

TEST_P(PaymentAllocationTest, TheFormRefusesAnAmountOfNothingOrLess) {
  Allocation(1, ":JKT10", 2, 1, "30");
  LoadPayment();
  for (const char* amount : {"0", "-5"}) {
    SCOPED_TRACE(amount);
    LoadAllocation(1);
    Played played = Play(std::string(R"(
window "Record Will Be Changed"
  expect ?LookupInstalment disabled
  set ?PMA:Amount ")") + amount +
                             R"("
  press ?OK
  expect ?PMA:Amount focused
  press ?Cancel
)",
                         &torva::FAPPMTALLOCATION, runtime::kChangeRecord);
    EXPECT_EQ(played.failures, Strings{});
    EXPECT_EQ(Rows("select Amount from DBA.RPPmtAllocation"), "30");
  }
}

// A change may raise the amount by the instalment's outstanding, whatever the payment has
// left; more is cut back to that.
TEST_P(PaymentAllocationTest, AChangeIsBoundedByTheInstalmentsOutstanding) {
  Allocation(1, ":JKT10", 1, 1, "30");
  Allocation(2, ":JKT11", 1, 1, "20");
  LoadPayment();
  LoadAllocation(1);
  Played played = Play(R"(
window "Record Will Be Changed"
  expect ?LOC:TRNO "PI-A"
  expect ?LOC:SCHAMT "60.00"
  set ?PMA:Amount "45"
  expect ?PMA:Amount "40.00"
  press ?OK
)",
                       &torva::FAPPMTALLOCATION, runtime::kChangeRecord);
  EXPECT_EQ(played.failures, Strings{});
  EXPECT_EQ(Rows("select Amount from DBA.RPPmtAllocation where No_ = 1"), "40");
}

TEST_P(PaymentAllocationTest, TheFormRefusesDeletesItMustNotMake) {
  struct Case {
    const char* name;
    int fromMovt;
    bool ticked;
    std::string script;
    bool deleted;
  } const cases[] = {
      {"from the statement screens", 1, false,
       R"(message "Warning" "Cannot delete payment record because allocation not from come here")",
       false},
      {"by a tax adjustment", 2, false,
       R"(message "Warning" "Cannot delete payment record because allocation not from come here")",
       false},
      {"declined", 0, false,
       R"(message "Confirm Delete" "Are you sure you want to delete the highlighted record?" -> No)",
       false},
      {"partly approved", 0, true,
       "message \"Confirm Delete\" \"Are you sure you want to delete the highlighted record?\" "
       "-> Yes\nmessage \"Warning\" \"It cannot be deleted.\"",
       false},
      {"confirmed", 0, false,
       R"(message "Confirm Delete" "Are you sure you want to delete the highlighted record?" -> Yes)",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sql("update DBA.RPTrHdrApproval set Approved = 0");
    Sql("delete from DBA.RPPmtAllocation");
    Allocation(1, ":JKT10", 2, 1, "30", c.fromMovt);
    if (c.ticked) TickApproval();
    LoadPayment();
    LoadAllocation(1);
    Played played = Play(c.script, &torva::FAPPMTALLOCATION, runtime::kDeleteRecord);
    EXPECT_EQ(played.failures, Strings{});
    EXPECT_EQ(runtime::GlobalResponse(),
              c.deleted ? runtime::kRequestCompleted : runtime::kRequestCancelled);
    EXPECT_EQ(Rows("select count(*) from DBA.RPPmtAllocation"), c.deleted ? "0" : "1");
  }
}

// The database refuses what a form would write for a payment one approver has ticked,
// as the entry strip's routine does.
TEST_P(PaymentAllocationTest, ThePartlyApprovedPaymentKeepsItsAllocations) {
  Allocation(1, ":JKT10", 2, 1, "30");
  TickApproval();
  server::Status changed =
      server::PassThrough::Execute("update DBA.RPPmtAllocation set Amount = 35");
  EXPECT_FALSE(changed);
  server::Status added = server::PassThrough::Execute(
      "insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, SchSys, "
      "SchNo_, Amount, FromMovt) values ('JKT', 0, 0, 7, ':JKT10', 'JKT', 1, 1, 10, 0)");
  EXPECT_FALSE(added);
  EXPECT_EQ(Rows("select No_, Amount from DBA.RPPmtAllocation"), "1|30");
}

TEST_P(PaymentAllocationTest, NoAllocationPaysNothingOrLess) {
  for (const char* amount : {"0", "-1"}) {
    SCOPED_TRACE(amount);
    server::Status added = server::PassThrough::Execute(
        std::string("insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, "
                    "SchSiteID, SchSys, SchNo_, Amount, FromMovt) values ('JKT', 0, 0, 7, "
                    "':JKT10', 'JKT', 1, 1, ") +
        amount + ", 0)");
    EXPECT_FALSE(added);
    EXPECT_NE(added.Message().find("must pay more than 0"), std::string::npos) << added.Message();
  }
  Allocation(1, ":JKT10", 2, 1, "30");
  EXPECT_FALSE(server::PassThrough::Execute("update DBA.RPPmtAllocation set Amount = 0"));
  EXPECT_EQ(Rows("select Amount from DBA.RPPmtAllocation"), "30");
}

TEST_P(PaymentAllocationTest, TwoClerksCannotBothAllocateTheWholeInstalment) {
  Header(11, 12, ":JKT11", "USD", "60", 3);
  Payment("NetAmt = 60");
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
      "('JKT', 11, 1, 'ANN', 0)");
  // Each payment is worth the instalment: the clerk who saves first uses the payment up;
  // the other is refused, by the routine in the strip and by the database under the form,
  // with a message the script does not expect.
  struct Road {
    const char* name;
    void (*procedure)();
    int request;
    std::string script;
  } const roads[] = {
      {"entry strip", &torva::TAPPMTALLOCATION, 0,
       std::string("window \"Invoice to Pay\"\n  press ?LookupInstalment\n") + kLookup +
           "  choose ?List \"PI-A\"\n  press ?Select\nwindow \"Invoice to Pay\"\n"
           "  press ?Save\n  press ?Close\n"},
      {"form", &torva::FAPPMTALLOCATION, runtime::kInsertRecord,
       std::string("window \"Record Will Be Added\"\n") + kLookup +
           "  choose ?List \"PI-A\"\n  press ?Select\n"},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    Sql("delete from DBA.RPPmtAllocation");
    // Each clerk with a payment of its own, chosen while the instalment is still wholly open.
    std::vector<Strings> failures =
        torvatest::TwoClerks({road.script, road.script}, {"press ?Save", "press ?Select"})
            .Run("ANN", road.procedure, road.request, [](size_t clerk) {
              quarn::GLO_CCY1() = "IDR";
              quarn::GLO_CCY2() = "USD";
              quarn::GLO_APPicturePrice() = 2;
              quarn::GLO_APCACopyAllocation() = 0;
              quarn::GLO_DiscrepancyAllocation() = core::Decimal(60);
              PaymentAllocationTest::LoadPayment(static_cast<int>(10 + clerk));
            });
    EXPECT_EQ(Rows("select count(*), sum(Amount) from DBA.RPPmtAllocation"), "1|60");
    EXPECT_EQ(Rows("select Discrepancy from DBA.vInvoiceToPay where Sys = 1 and No_ = 1"), "0");
    // The clerk who came second was told: a message or a form left open, which the
    // script did not expect.
    EXPECT_EQ(torvatest::TwoClerks::Told(failures), 1u);
  }
}

}  // namespace
}  // namespace allocationtest
