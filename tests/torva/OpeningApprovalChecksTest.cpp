// The checks of an opening document's Approve button, on a fresh database of each engine:
// before an approval its instalments must add up to its net amount and its number must be
// its own; before an unapproval no active AP or cash document may pay an instalment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/RP.h"
#include "tests/support/Engines.h"
#include "torva/posting/PaidDocumentCheck.h"
#include "torva/purchase/InvoiceApproval.h"

namespace {

using Strings = std::vector<std::string>;

class OpeningApprovalChecksTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) "
        "values ('JKT', 7, 1, 'ANN', 0)");
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, PeriodID, CurrencyID, NetAmt, "
        "Approved, Posted, Void_) values ('JKT', 7, 'OBI000700001', 1, 7, 'USD', 1000.004, 0, 0, "
        "0)");
    Load();
  }

  static void Load() {
    quarn::RPT() = {};
    quarn::RPT().SiteID = "JKT";
    quarn::RPT().Sys = 7;
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  }

  void Instalments(const std::vector<const char*>& amounts) {
    Sql("delete from DBA.RPPmtSch");
    int no = 0;
    for (const char* amount : amounts) {
      Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, Amount) values ('JKT', 7, " +
          std::to_string(++no) + ", " + amount + ")");
    }
  }
};

TEST_P(OpeningApprovalChecksTest, AnApprovalNeedsTheFullScheduleAndANumberOfItsOwn) {
  if (!Ready()) return;
  const char* kUnscheduled = "message \"Warning\" \"Access denied !|Amount is not fully scheduled.\"\n";
  struct Case {
    const char* name;
    std::vector<const char*> instalments;
    const char* number;
    const char* message;  // the refusal, empty when the approval may go on
  } cases[] = {
      {"instalments to the cent", {"600", "400"}, "OBI000700001", ""},
      {"a cent short", {"600", "399.99"}, "OBI000700001", kUnscheduled},
      {"no instalment", {}, "OBI000700001", kUnscheduled},
      {"a temporary number", {"1000"}, ":JKT7",
       "message \"Warning\" \"Cannot approve document with malformed transaction number "
       "(:nnn...).\"\n"},
      {"the schedule before the number", {}, ":JKT7", kUnscheduled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Instalments(c.instalments);
    Load();
    quarn::RPT().TrNo = c.number;
    int stored = 0;
    bool passed = false;
    testsupport::ScriptPlayer player(c.message);
    EXPECT_EQ(player.Play([&] {
      passed = torva::CheckInvoiceApproval(torva::OpeningApprovalProfile(),
                                           {.storeHeader = [&] { ++stored; }});
    }),
              Strings{});
    EXPECT_EQ(passed, std::string(c.message).empty());
    EXPECT_EQ(stored, 1);  // the header as it stands goes first
  }
}

TEST_P(OpeningApprovalChecksTest, AnInvoicePaidByAnActiveDocumentStaysApproved) {
  if (!Ready()) return;
  auto refusal = [](const std::string& see) {
    return "message \"Unapprove Sales Invoicing\" \"Error : Cannot unapprove paid invoice. |See " +
           see + "\"\n";
  };
  struct Case {
    std::string payer;  // the statement that makes the paying document, empty for none
    std::string message;
  };
  std::vector<Case> cases = {
      {"", ""},
      {"insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, PeriodID, Void_) values "
       "('JKT', 8, 'PAY1', 12, 3, 0)",
       refusal("AP Payment no. PAY1 (period 3)")},
      {"insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, PeriodID, Void_) values "
       "('JKT', 8, 'PAY1', 32, 4, 0)",
       refusal("AP Debit Note no. PAY1 (period 4)")},
      // A void AP payer passes, whatever the cash module holds under the allocation.
      {"insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, PeriodID, Void_) values "
       "('JKT', 8, 'PAY1', 12, 3, 1)",
       ""},
  };
  const char* kCashKinds[] = {"Cash Receipt",  "Cash Disbursement",      "Bank Receipt",
                              "Bank Disbursement", "Receive Check", "Deposit Received Check",
                              "Cancelled Issue Check", "Issue Check"};
  for (int kind = 1; kind <= 8; ++kind) {
    cases.push_back({"insert into DBA.CATRHdr (SiteID, CATRSys, TRNo, Kind, Void_, PeriodID) "
                     "values ('JKT', 5, 'CA-1', '" + std::to_string(kind) + "', 0, 6)",
                     refusal(std::string("CA ") + kCashKinds[kind - 1] + " no. CA-1 (period 6)")});
  }
  cases.push_back({"insert into DBA.CATRHdr (SiteID, CATRSys, TRNo, Kind, Void_, PeriodID) "
                   "values ('JKT', 5, 'CA-1', '4', 1, 6)",
                   ""});
  Instalments({"600", "400"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payer);
    Sql("delete from DBA.RPTransHdr where Sys = 8");
    Sql("delete from DBA.CATRHdr");
    Sql("delete from DBA.RPPmtAllocation");
    // The second instalment is the one paid; the allocation stands before its payer.
    Sql("insert into DBA.RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, TrNo, SchSiteID, "
        "SchSys, SchNo_, Amount) values ('JKT', 5, 0, 1, 'PAY1', 'JKT', 7, 2, 400)");
    if (!c.payer.empty()) Sql(c.payer);
    Load();
    bool paid = false;
    testsupport::ScriptPlayer player(c.message);
    EXPECT_EQ(player.Play([&] { paid = torva::PaidDocumentStands(); }), Strings{});
    EXPECT_EQ(paid, !c.message.empty());
    // The header being edited is left as it was.
    EXPECT_EQ(quarn::RPT().Sys, 7);
    EXPECT_EQ(quarn::RPT().TrNo.Clipped(), "OBI000700001");
  }
}

TORVA_FOR_EACH_ENGINE(OpeningApprovalChecksTest);

}  // namespace
