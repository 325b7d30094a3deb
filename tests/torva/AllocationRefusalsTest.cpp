// The refusals that keep allocations, their journals and their payments as they stand,
// played through the scripted driver on each engine as one table over small ledger books:
// a delete in each allocation list while the row's journal is posted, while its period is
// closed (for AP in the allocations of a payer, for the ledger in the advance list), and
// of a row the system made (each by its own text); the unapprove of a payment allocated
// from the supplier statement in its form's Approval tab and the unpost of one whose
// statement allocation's journal is posted. After each refusal every row of the tables
// these touch is as it was.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PaymentWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/payment/AdvanceWindows.h"
#include "torva/payment/AllocatedWindows.h"
#include "torva/payment/PaymentWindows.h"

namespace {

using torvatest::D;
using Strings = std::vector<std::string>;

// The payer of the allocation lists' rows, the payment allocated from the statement
// (approved by the clerk), the posted one whose statement allocation's journal is posted, the
// advance, the posted invoice settling it and the invoice of the invoice form's row.
constexpr long long kPayer = 1, kStatementPaid = 2, kPostedPayment = 3;
constexpr long long kAdvance = 11, kSettled = 12, kInvoice = 13;

class AllocationRefusalsTest : public torvatest::PaymentWindowTest {
 protected:
  void SetUp() override {
    PaymentWindowTest::SetUp();
    if (!Ready()) return;
    UseRealisedJournalType();
    quarn::GLO_APPicturePrice() = 2;
    quarn::GLO_APBatchID() = "B1";
    quarn::APS4().SuppID = "SUP1";
    Run("insert into DBA.GLTRHdr (JournalNo, JournalType, PeriodID, EntityID, Posted) values "
        "('GJ-7', 'RFX', 2, 'E1', 1)");

    Payment(kPayer, "PY-1", "300");

    Payment(kStatementPaid, "PY-2", "100", false);
    Approver(kStatementPaid, 1, ledgertest::kClerk, 1);
    Allocation("PY-2", 3, "100", 1);

    Payment(kPostedPayment, "PY-3");
    Allocation("PY-3", 4, "100", 1, "GJ-7");
    Run("update DBA.RPTrHdrApproval set Approved = 1 where Sys = " +
        std::to_string(kPostedPayment));
    Post(kPostedPayment);

    Add({.sys = kAdvance, .trNo = "PA-60", .net = D("60"), .lines = {{"ADV1", D("60")}}});
    Add({.sys = kSettled,
         .trNo = "PI-12",
         .net = D("400"),
         .lines = {{"ITEM1", D("500")}, {"ADV1", D("-100")}}});
    for (long long sys : {kAdvance, kSettled}) Post(sys);
    Add({.sys = kInvoice, .trNo = ":PI-13", .net = D("-50"), .lines = {{"ADV1", D("-50")}}});
    AdvanceAllocation(kSettled, 2, 1, "GJ-7");
    AdvanceAllocation(kInvoice, 1, 0, "GJ-7");
  }

  static void AdvanceAllocation(long long sys, long long lineNo, int fromMovt,
                                const std::string& journal) {
    Run("insert into DBA.RPAdvAllocation (SiteID, Sys, LineNo, AdvTrNo, AdvLineNo, Amount, "
        "JournalNo, DateAllocated, FromMovt) values ('S1', " +
        std::to_string(sys) + ", " + std::to_string(lineNo) + ", 'PA-60', 1, 10, '" + journal +
        "', '2026-02-10', " + std::to_string(fromMovt) + ")");
  }

  // The invoice's advance line in the buffers, as the invoice form and the advance list
  // hold it.
  static void LoadLine(long long sys, long long lineNo) {
    LoadInvoiceLine(sys, lineNo);
    quarn::vAPAdv().NetAmt = quarn::RPT4().Taxable;
  }

  // Every row of the tables an allocation, its booking and its payment's approval and
  // posting touch, each table's rows sorted.
  static std::string Tables() {
    std::string all;
    for (const char* table : {"RPPmtAllocation", "RPAdvAllocation", "RPTransHdr", "RPTrHdrApproval",
                              "GLTRHdr", "GLTRDtl", "APBalance"}) {
      std::string rows = Rows(std::string("select * from DBA.") + table);
      Strings lines;
      for (size_t at = 0; at <= rows.size();) {
        size_t end = std::min(rows.find(';', at), rows.size());
        lines.push_back(rows.substr(at, end - at));
        at = end + 1;
      }
      std::sort(lines.begin(), lines.end());
      all += std::string(table) + ":";
      for (const std::string& line : lines) all += "\n  " + line;
      all += "\n";
    }
    return all;
  }
};

// A delete in a list: the row chosen, Delete pressed, the refusal shown and the row kept.
std::string RefusedDelete(const char* list, const std::string& caption, const std::string& text) {
  std::string window = std::string("window \"") + list + "\"\n";
  return window + "  choose ?List 1\n  press ?Delete\n  message \"" + caption + "\" \"" + text +
         "\"\n" + window + "  expect ?List rows 1\n  press ?Close\n";
}
// The Approval tab's button pressed on the payment's one approval row.
std::string RefusedUnapprove(const std::string& text) {
  return "window \"Record Will Be Changed\"\n  tab ?ApprovalTab\n  choose ?ApprovalList 1\n"
         "  press ?APPROVE\n  message \"Warning\" \"" +
         text + "\"\n  press ?Cancel\n";
}

void PayerAllocations() {
  torva::TAP_ALLOCATED2();
}

TEST_P(AllocationRefusalsTest, EachRefusalLeavesEveryRowAsItWas) {
  if (!Ready()) return;
  const char* kAllocations = "Invoice to pay";
  const char* kAdvanceList = "DP to pay...";
  auto payerRow = [](int fromMovt, const char* journal) {
    return [fromMovt, journal] {
      Run("delete from DBA.RPPmtAllocation where TrNo = 'PY-1'");
      Allocation("PY-1", 1, "100", fromMovt, journal);
      Load(kPayer);
    };
  };
  auto journalPosted = [](int posted) {
    Run("update DBA.GLTRHdr set Posted = " + std::to_string(posted) + " where JournalNo = 'GJ-7'");
  };
  struct Case {
    const char* what;
    std::function<void()> arrange;  // the books and buffers before the window opens
    std::function<void()> open;
    int request;
    std::string script;
  } const cases[] = {
      {"allocation: posted journal", payerRow(1, "GJ-7"), &PayerAllocations, 0,
       RefusedDelete(kAllocations, "Delete Allocation",
                     "Error : Cannot delete because paid invoice computer generated journal in "
                     "G/L no. GJ-7|has been posted.")},
      {"allocation: period closed for AP",
       [&] {
         payerRow(1, "")();
         Run("update DBA.PXPeriod set AP_Status = 1 where PeriodID = 2");
       },
       &PayerAllocations, 0,
       RefusedDelete(kAllocations, "Delete Allocation",
                     "Error : Cannot delete because this period is closed.")},
      {"allocation: minor discrepancy made by the system", payerRow(2, ""), &PayerAllocations, 0,
       RefusedDelete(kAllocations, "Warning",
                     "Cannot delete system generated minor AP Allocation discrepancies")},
      {"allocation: a return's tax adjustment",
       [&] {
         Run("update DBA.RPTransHdr set TransCode = 2, TrManualRef2 = 'TaxAdj' where Sys = " +
             std::to_string(kPayer));
         payerRow(2, "")();
       },
       &PayerAllocations, 0,
       RefusedDelete(kAllocations, "Warning",
                     "Cannot delete system generated tax adjustment allocation")},
      {"advance list: posted journal", [] { LoadLine(kSettled, 2); },
       [] { torva::TDPTOPAY("S1", kSettled, 2, 2); }, 0,
       RefusedDelete(kAdvanceList, "Delete Advance Allocation",
                     "Error : Cannot delete because allocated advance computer generated "
                     "journal in G/L no. GJ-7|has been posted.")},
      {"advance list: period closed for the ledger",
       [&] {
         journalPosted(0);
         Run("update DBA.PXPeriod set GL_Status = 1 where PeriodID = 2");
         LoadLine(kSettled, 2);
       },
       [] { torva::TDPTOPAY("S1", kSettled, 2, 2); }, 0,
       RefusedDelete(kAdvanceList, "Delete Advance Allocation",
                     "Error : Cannot delete because this period is closed.")},
      {"invoice form: posted journal", [] { LoadLine(kInvoice, 1); }, &torva::TRPADVALLOCATION, 0,
       RefusedDelete(kAdvanceList, "Delete Allocation",
                     "Error : Cannot delete because advance allocation computer generated "
                     "journal in G/L no. GJ-7|has been posted.")},
      {"unapprove of a payment allocated from the statement", [] { Load(kStatementPaid); },
       [] { torva::FAPPAYMENT(0); }, runtime::kChangeRecord,
       RefusedUnapprove("Cannot unapprove because this transaction has been allocated from "
                        "supplier statement.|Please delete the allocation(s) first.")},
      {"unpost while the statement allocation's journal is posted", [] {}, &torva::TAPPAYMENT, 0,
       "window \"AP Payment\"\n  choose ?LIST \"PY-3\"\n  press ?POST\n  message \"Unposting AP "
       "Payment\" \"Error : Cannot unpost because paid invoice computer generated journal in "
       "G/L no. GJ-7            has been posted.\"\n  close\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    std::string before = Tables();
    testsupport::ScriptPlayer player(c.script);
    EXPECT_EQ(player.Play(c.open, c.request), Strings{});
    EXPECT_EQ(Tables(), before);
    // The books as the set-up left them, for the next case.
    journalPosted(1);
    Run("update DBA.PXPeriod set AP_Status = 0, GL_Status = 0");
    Run("update DBA.RPTransHdr set TransCode = 12, TrManualRef2 = '' where Sys = " +
        std::to_string(kPayer));
  }
}

TORVA_FOR_EACH_ENGINE(AllocationRefusalsTest);

}  // namespace
