#pragma once
// The fixture of the supplier inquiries' tests, on each engine: the ledger's small books
// with the exchange accounts and the realised exchange journal type, home currency IDR and
// second currency USD, and the worked book of the inquiries: a dollar invoice of 1,000 at
// 15,000 in period 2 (one instalment) with a closing rate of 15,200 and the unrealised
// run, then 500 of it paid at 15,500 in period 3 with a closing rate of 15,300. Helpers
// play a window and keep the player. Use on the test's thread.

#include <memory>
#include <string>
#include <vector>

#include "LedgerWindowTest.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/records/Record.h"
#include "platform/report/ReportOutput.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/inquiry/InquiryWindows.h"

namespace inquirytest {

using torvatest::D;
using Strings = std::vector<std::string>;

constexpr const char* kLogin = "CLERK       ";

class InquiryBookTest : public torvatest::LedgerWindowTest {
 protected:
  void SetUp() override {
    LedgerWindowTest::SetUp();
    if (!Ready()) return;
    report::ReportOutput::Shared().SetFolder(folder_->Path());
    quarn::GLO_CCY1() = "IDR";
    quarn::GLO_CCY2() = "USD";
    Sql("update DBA.APGLGroupDtl set AP_Realized = 9016, AP_Unrealized = 9017");
    Sql("insert into DBA.GLJournalType (JournalType, Description, System_, SystemType) values "
        "('RFX', 'Realised exchange', 1, 'AP')");
    Sql("insert into DBA.APTableNames (ID, RealizedJournalType) values (1, 'RFX')");
    Rate(2, "15000");
    Rate(102, "15200");
    Rate(3, "15500");
    Rate(103, "15300");
  }

  void TearDown() override {
    report::ReportOutput::Shared().SetFolder({});
    LedgerWindowTest::TearDown();
  }

  void Rate(int ratePeriod, const char* rate) {
    Sql("update DBA.PXXRate set Rate = " + std::string(rate) +
        " where XRPeriod = " + std::to_string(ratePeriod) + " and Ccy2 = 'USD'");
  }
  void Post(long long sys) {
    Run("NoResultCall DBA.RP_CreateGL_No('S1'," + std::to_string(sys) + ",'" + kLogin + "','B1')");
  }

  // The worked book: the invoice and its unrealised run in period 2, the part payment in
  // period 3.
  void WorkedBook() {
    Add({.sys = 1,
         .trNo = "PI-1",
         .kind = 1,
         .supplier = "SUP2",
         .currency = "USD",
         .net = D("1000"),
         .lines = {{"ITEM1", D("1000")}}});
    Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', 1, 1, "
        "'2026-03-31', 1000)");
    Post(1);
    Run(std::string("select DBA.Create_UFXAllEntity('S1',2,'2026-02-28','AP','") + kLogin + "')");
    Add({.sys = 2,
         .trNo = ":PY-1",
         .kind = 12,
         .supplier = "SUP2",
         .period = 3,
         .ratePeriod = 3,
         .currency = "USD",
         .net = D("500")});
    Run("NoResultCall DBA.RP_QuickAllocation(0,0,':PY-1','S1',1,1,'2026-03-10','2026-03-11',"
        "500)");
    Sql("update DBA.RPTransHdr set TrNo = 'PY-1' where SiteID = 'S1' and Sys = 2");
    Post(2);
  }

  static void LoadSupplier(const char* supplier) {
    records::ClearRecord(quarn::APS4());
    quarn::APS4().SuppID = supplier;
  }
  // The open line of entity E1 that the outstanding list leaves for its history.
  static void LoadLine(long long sys, long long no, const char* trNo) {
    records::ClearRecord(quarn::vAP6());
    quarn::vAP6().SiteID = "S1";
    quarn::vAP6().Sys = static_cast<core::LONG>(sys);
    quarn::vAP6().No_ = static_cast<core::LONG>(no);
    quarn::vAP6().TrNo = trNo;
    quarn::vAP6().EntityID = "E1";
  }

  Strings Play(const std::string& script, void (*procedure)() = &torva::TSUPPSTATEMENT) {
    player_ = std::make_unique<testsupport::ScriptPlayer>(script);
    return player_->Play(procedure);
  }

  std::unique_ptr<testsupport::ScriptPlayer> player_;
};

}  // namespace inquirytest
