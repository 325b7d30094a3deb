/*
 * Stocks a small ledger before each test and supplies the steps the tests share: adding rows,
 * changing the payment, playing a window and reading allocations back. The row helpers write to
 * the database alone, while the played windows start from the header buffer that LoadPayment
 * fills, so a test changes its rows first, then loads, then plays. Site JKT and payment Sys 10 are
 * fixed in the helpers that change or approve the payment.
 */
#include "PaymentAllocationTest.h"

#include <algorithm>

#include "platform/classlib/FileManager.h"
#include "platform/runtime/Globals.h"

namespace allocationtest {

void PaymentAllocationTest::SetUp() {
  ModuleWindowTest::SetUp();
  if (!Ready()) return;
  quarn::GLO_CCY1() = "IDR";
  quarn::GLO_CCY2() = "USD";
  quarn::GLO_APPicturePrice() = 2;
  quarn::GLO_APCACopyAllocation() = 0;
  quarn::GLO_DiscrepancyAllocation() = core::Decimal();
  // Periods 12 and 13 share the dates of December, since the month is capped at 12. Day 28 exists
  // in every month, and the rate ids 101 to 113 are nonzero, so a search for ClosingRateID=0 finds
  // nothing until a test clears one.
  for (int period = 1; period <= 13; ++period) {
    std::string month = std::to_string(std::min(period, 12));
    if (month.size() == 1) month = "0" + month;
    Sql("insert into DBA.PXPeriod (PeriodID, StartDate, EndDate, AP_Status, ClosingRateID) "
        "values (" + std::to_string(period) + ", '2026-" + month + "-01', '2026-" + month +
        "-28', 0, " + std::to_string(100 + period) + ")");
  }
  Sql("insert into DBA.APSupplier (SuppID, SuppName) values ('SUP1', 'Sinar Jaya')");
  Sql("insert into DBA.PXEntity (EntityID, Description) values ('E1', 'Entity One')");
  Sql("insert into DBA.PXEntity (EntityID, Description) values ('E2', 'Entity Two')");
  // Invoices of SUP1, approved once they carry their final number.
  Header(1, 1, "PI-A", "USD", "110", 1, "E1", "10");
  Instalment(1, 1, "60", "2026-02-09");
  Instalment(1, 2, "50", "2026-03-09");
  Header(2, 1, "PI-B", "USD", "200", 2);
  Instalment(2, 1, "200", "2026-03-12");
  Header(3, 1, "PI-C", "USD", "80", 3, "E2");
  Instalment(3, 1, "80", "2026-04-01");
  Header(4, 1, "PI-D", "IDR", "500", 3);
  Instalment(4, 1, "500", "2026-04-01");
  Header(10, 12, ":JKT10", "USD", "100", 3);
  // An approver still to approve the payment.
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
      "('JKT', 10, 1, 'ANN', 0)");
}

// The month of TrDate is the period capped at 9, which keeps it at two digits: period 3 gives
// 2026-03-15 and period 13 gives 2026-09-15. The database works out Taxable, 110 - 10 = 100 for
// PI-A.
void PaymentAllocationTest::Header(int sys, int kind, const std::string& number,
                                   const std::string& currency, const std::string& net,
                                   int period, const std::string& entity,
                                   const std::string& tax) {
  Sql("insert into DBA.RPTransHdr (SiteID, Sys, PeriodID, EntityID, TrNo, TrDate, TransCode, "
      "SuppID, CurrencyID, NetAmt, Tax, Taxable) values ('JKT', " +
      std::to_string(sys) + ", " + std::to_string(period) + ", '" + entity + "', '" + number +
      "', '2026-0" + std::to_string(std::min(period, 9)) + "-15', " + std::to_string(kind) +
      ", 'SUP1', '" + currency + "', " + net + ", " + tax + ", " + net + " - " + tax + ")");
}

void PaymentAllocationTest::Instalment(int sys, int no, const std::string& amount,
                                       const std::string& due) {
  Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('JKT', " +
      std::to_string(sys) + ", " + std::to_string(no) + ", '" + due + "', " + amount + ")");
}

// The site and the two zeros are the same for each row, so `no` must differ between the rows of
// one test. A `trNo` of another payment uses up part of an instalment from outside.
void PaymentAllocationTest::Allocation(int no, const std::string& trNo, int invoiceSys,
                                       int schNo, const std::string& amount, int fromMovt) {
  Sql("insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, TrDate, "
      "SchSiteID, SchSys, SchNo_, Amount, DateAllocated, FromMovt) values ('JKT', 0, 0, " +
      std::to_string(no) + ", '" + trNo + "', '2026-03-15', 'JKT', " +
      std::to_string(invoiceSys) + ", " + std::to_string(schNo) + ", " + amount +
      ", '2026-03-15', " + std::to_string(fromMovt) + ")");
}

void PaymentAllocationTest::Payment(const std::string& assignments) {
  Sql("update DBA.RPTransHdr set " + assignments + " where SiteID = 'JKT' and Sys = 10");
}

void PaymentAllocationTest::TickApproval() {
  Sql("update DBA.RPTrHdrApproval set Approved = 1 where SiteID = 'JKT' and Sys = 10");
}

// The key fields go into the buffer first because Fetch reads them to find the row.
void PaymentAllocationTest::LoadPayment(int sys) {
  quarn::RPT().SiteID = "JKT";
  quarn::RPT().Sys = sys;
  EXPECT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
}

// Compares whole statements, so one differing character counts as not sent.
bool PaymentAllocationTest::Played::Sent(const std::string& text) const {
  return std::find(sent.begin(), sent.end(), text) != sent.end();
}

// The log is attached before playing, as its callbacks run while the script does. Results are
// returned by value because the player ends with this call.
PaymentAllocationTest::Played PaymentAllocationTest::Play(
    const std::string& script, void (*procedure)(), int request,
    std::function<void(const std::string&)> log) {
  testsupport::ScriptPlayer player(script);
  if (log) player.SetLog(std::move(log));
  Strings failures = player.Play(procedure, request);
  return {failures, player.Sql(), player.icons};
}

std::string PaymentAllocationTest::Allocations() {
  return Rows(
      "select TrNo, SchSys, SchNo_, Amount, FromMovt from DBA.RPPmtAllocation order by SchSys, "
      "SchNo_, No_");
}

}  // namespace allocationtest
