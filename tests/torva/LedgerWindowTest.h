#pragma once
// The fixture of the posting windows' tests: the module's window fixture on each engine
// with the ledger's small books written to it (LedgerBooks: entities E1 and E2, the
// clerk's batch B1, suppliers with their G/L groups, AP types, four periods with rates
// and closing rates), the clerk at work in period 2, documents added as the tests describe
// them, and the module's statements run through the pass-through. Use on the test's
// thread.

#include <string>

#include "ModuleWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "server/PassThrough.h"
#include "server/drivers/Transaction.h"
#include "tests/server/ledger/LedgerBooks.h"

namespace torvatest {

// An amount written as the tests read it.
inline core::Decimal D(const char* text) {
  return *core::Decimal::Parse(text);
}

class LedgerWindowTest : public ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    server::Transaction books(*db_);
    ASSERT_TRUE(books.Started());
    server::Status written = ledgertest::WriteBooks(*db_);
    ASSERT_TRUE(written) << written.Message();
    ASSERT_TRUE(books.Commit());
    ActAs(ledgertest::kClerk, 3);
    AtWork();
  }

  // The clerk's period, site and entity range on this thread (also on a second clerk's).
  static void AtWork() {
    quarn::GLO_CurrentPeriod() = 2;
    quarn::GLO_CurrentSiteID() = "S1";
    quarn::GLO_CurrentEntityID() = "E1";
    quarn::GLO_Entity1() = "E1";
    quarn::GLO_Entity2() = "E1";
  }

  // Added in a transaction of its own, so that the work its guards leave is done with it.
  void Add(const ledgertest::TestDocument& document) {
    server::Transaction adding(*db_);
    ASSERT_TRUE(adding.Started());
    server::Status added = ledgertest::AddDocument(*db_, document);
    ASSERT_TRUE(added) << added.Message();
    ASSERT_TRUE(adding.Commit());
  }
  static void Run(const std::string& statement) {
    server::Status ran = server::PassThrough::Execute(statement);
    ASSERT_TRUE(ran) << statement << ": " << ran.Message();
  }
  // A valid realised journal type RFX in the AP settings and the exchange accounts of G1,
  // as the allocations that book their own journals need them.
  static void UseRealisedJournalType() {
    Run("update DBA.APGLGroupDtl set AP_Realized = 9016, AP_Unrealized = 9017");
    Run("insert into DBA.GLJournalType (JournalType, Description, Numbering, CL, System_, "
        "Budget_, SystemType, UFX_) values ('RFX', 'Realised exchange', '1', 7, 1, 0, 'AP', 0)");
    Run("insert into DBA.APTableNames (ID, RealizedJournalType) values (1, 'RFX')");
  }
  // Posted by the clerk in batch B1.
  static void Post(long long sys) {
    Run("NoResultCall DBA.RP_CreateGL_No('S1'," + std::to_string(sys) + ",'" +
        std::string(ledgertest::kClerk) + "','B1')");
  }
  // The invoice and one of its lines in their buffers, as the invoice form holds them.
  static void LoadInvoiceLine(long long sys, long long lineNo) {
    quarn::RPTransHdr& invoice = quarn::RPT();
    records::ClearRecord(invoice);
    invoice.SiteID = "S1";
    invoice.Sys = static_cast<core::LONG>(sys);
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").TryFetch("RPT:PK"), 0);
    quarn::RPTransDtl& line = quarn::RPT4();
    records::ClearRecord(line);
    line.SiteID = "S1";
    line.Sys = static_cast<core::LONG>(sys);
    line.LineNo = static_cast<core::LONG>(lineNo);
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSDTL").TryFetch("RPT4:RPTransDtl"), 0);
  }
  static std::string Posted(long long sys) {
    return Rows("select Posted from DBA.RPTransHdr where SiteID = 'S1' and Sys = " +
                std::to_string(sys));
  }
};

}  // namespace torvatest
