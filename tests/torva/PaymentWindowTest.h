#pragma once
// The fixture of the payment windows' tests: the ledger windows' small books with the
// clerk at S1 in period 2, the commercial rate periods of the payment type PY, the
// currencies with one rupiah for a rupiah, and an invoice of period 2 (PI-100) with one
// instalment of 1000 that payments are allocated to; helpers that add payments, their
// approvers and allocations, set the company's settings and read headers back. Use on
// the test's thread.

#include <string>

#include "LedgerWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"

namespace torvatest {

class PaymentWindowTest : public LedgerWindowTest {
 protected:
  void SetUp() override {
    LedgerWindowTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_SiteID1() = "S1";
    quarn::GLO_SiteID2() = "S1";
    quarn::GLO_CCY1() = "IDR";
    quarn::GLO_CCY2() = "USD";
    quarn::GLO_APDefaultJournalType() = "PY";
    quarn::GLO_APCACopyAllocation() = 0;
    quarn::GLO_APMustAllocatePmt() = 0;
    quarn::GLO_APUseFormSet() = 0;
    Run("update DBA.RPTRType set XRType = 'COM', SiteID = 'S1', EntityID = 'E1' where TrType = "
        "'PY'");
    Run("insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values "
        "(1, '2026-01-01', '2026-01-31', 'COM'), (2, '2026-02-01', '2026-02-28', 'COM'), "
        "(3, '2026-03-01', '2026-03-31', 'COM')");
    Run("insert into DBA.PXCurrency (CurrencyID, Description) values ('IDR', 'Rupiah'), "
        "('USD', 'Dollar')");
    Run("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (1, 'IDR', 'IDR', 1), "
        "(2, 'IDR', 'IDR', 1), (3, 'IDR', 'IDR', 1)");
    Add({.sys = 100,
         .trNo = "PI-100",
         .kind = 1,
         .net = D("1000"),
         .lines = {{"ITEM1", D("1000")}}});
    Run("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', 100, 1, "
        "'2026-03-10', 1000)");
  }

  // A rupiah payment of the clerk's type PY in period 2, waiting for the clerk's approval
  // or, without it, approved at its number.
  void Payment(long long sys, const std::string& number, const std::string& net = "100",
               bool waiting = true, const std::string& site = "S1") {
    Add({.site = site,
         .sys = sys,
         .trNo = number,
         .kind = 12,
         .net = D(net.c_str()),
         .coaid = 9015});
    if (waiting) Approver(sys, 1, ledgertest::kClerk, 0, site);
  }
  static void Approver(long long sys, int number, const std::string& login, int approved = 0,
                       const std::string& site = "S1") {
    Run("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo) "
        "values ('" +
        site + "', " + std::to_string(sys) + ", " + std::to_string(number) + ", '" + login + "', " +
        std::to_string(approved) + ", 0)");
  }
  // Payment 1 (PY-1, approved at its number) under a sequential chain of the set AS1 in
  // which BOB approves first and the clerk second.
  void PaymentWaitingForBobThenTheClerk() {
    Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential, "
        "Partial, Minimal, ByGroup) values (30, 'AS1', 0, 0, 1, 0, 0, 0)");
    Payment(1, "PY-1", "100", false);
    Approver(1, 1, "BOB");
    Approver(1, 2, ledgertest::kClerk);
    Sql("insert into DBA.RPTrHdrApprovalKey (SiteID, Sys, App, SetDtlPK, HomeAmount) values "
        "('S1', 1, 'RP', 30, 100)");
  }
  // An allocation of the payment to PI-100's instalment.
  static void Allocation(const std::string& number, int no, const std::string& amount,
                         int fromMovt = 0, const std::string& journal = "") {
    Run("insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, TrDate, "
        "SchSiteID, SchSys, SchNo_, Amount, FromMovt, GLJournalNo) values ('S1', 0, 0, " +
        std::to_string(no) + ", '" + number + "', '2026-02-10', 'S1', 100, 1, " + amount + ", " +
        std::to_string(fromMovt) + ", '" + journal + "')");
  }
  static void Setting(const std::string& key, const std::string& value) {
    Run("delete from DBA.PXConfig where Name = '" + key + "'");
    Run("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('" + key +
        "', 'G', 'G', '" + value + "')");
  }
  static void Sql(const std::string& text) { Run(text); }
  // The whole header, to tell whether anything of it changed.
  static std::string Header(long long sys, const std::string& site = "S1") {
    return Rows("select * from DBA.RPTransHdr where SiteID = '" + site +
                "' and Sys = " + std::to_string(sys));
  }
  static std::string Column(const std::string& column, long long sys,
                            const std::string& site = "S1") {
    return Rows("select " + column + " from DBA.RPTransHdr where SiteID = '" + site +
                "' and Sys = " + std::to_string(sys));
  }
  // The header into the buffer, as the list leaves it for the form.
  static void Load(long long sys, const std::string& site = "S1") {
    quarn::RPTransHdr& header = quarn::RPT();
    records::ClearRecord(header);
    header.SiteID.AssignCut(site);
    header.Sys = static_cast<core::LONG>(sys);
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  }
};

}  // namespace torvatest
