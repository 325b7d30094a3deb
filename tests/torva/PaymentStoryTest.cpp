// The road of a dollar payment on each engine over small ledger books: entered in the
// payment form in period 3, allocated to the first instalment of an invoice of period 1
// and the second of an invoice of period 2 (through the database's allocation routine,
// as the allocation window does), approved in the form's Approval tab, posted from the
// list. The payment's journal books the payable at the invoices' carrying rates, the
// payment at its own rate and the realised and reversed unrealised differences, balanced
// in both home currencies; the invoices' views agree on what is still open; unposting
// from the list leaves every table as it was before the post.

#include <memory>
#include <string>
#include <vector>

#include "PaymentWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/payment/PaymentWindows.h"

namespace {

using torvatest::D;
using Player = testsupport::ScriptPlayer;

class PaymentStoryTest : public torvatest::PaymentWindowTest {
 protected:
  void SetUp() override {
    PaymentWindowTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_CurrentPeriod() = 3;
    Run("update DBA.APGLGroupDtl set AP_Realized = 9016, AP_Unrealized = 9017");
    Run("insert into DBA.GLJournalType (JournalType, Description, System_, SystemType) values "
        "('RFX', 'Realised exchange', 1, 'AP')");
    Run("insert into DBA.APTableNames (ID, RealizedJournalType) values (1, 'RFX')");
    // Payments of the type wait for the clerk's approval.
    Run("insert into DBA.PXApprovalSet (AppSetID, Description, Status) values ('PAY', 'Payments', "
        "1)");
    Run("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential, "
        "Partial, Minimal, ByGroup) values (40, 'PAY', 0, 0, 0, 0, 0, 0)");
    Run("insert into DBA.PXApprovalSetUser (PK_, Seq, LoginID) values (40, 1, 'CLERK')");
    Run("update DBA.RPTRType set AppSetID = 'PAY' where TrType = 'PY'");
    Invoice(201, "PI-A", 1, "300", "100", "200");
    Invoice(202, "PI-B", 2, "200", "120", "80");
  }

  // A dollar invoice of the period, with two instalments, posted.
  void Invoice(long long sys, const std::string& number, int period, const char* net,
               const char* first, const char* second) {
    Add({.sys = sys,
         .trNo = number,
         .kind = 1,
         .supplier = "SUP2",
         .period = period,
         .ratePeriod = period,
         .currency = "USD",
         .net = D(net),
         .lines = {{"ITEM1", D(net)}}});
    for (auto [no, amount] : {std::pair{1, first}, std::pair{2, second}}) {
      Run("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', " +
          std::to_string(sys) + ", " + std::to_string(no) + ", '2026-04-30', " + amount + ")");
    }
    Run("NoResultCall DBA.RP_CreateGL_No('S1'," + std::to_string(sys) + ",'CLERK       ','B1')");
    ASSERT_EQ(Posted(sys), "1");
  }
  static std::string Payment(const std::string& columns) {
    return Rows("select " + columns + " from DBA.RPTransHdr where TransCode = 12");
  }
  void Play(const std::function<void()>& procedure, const std::string& script, int request = 0) {
    Player player(script);
    for (const std::string& failure : player.Play(procedure, request)) ADD_FAILURE() << failure;
  }
  // Every table the post writes, as text.
  static std::string Books() {
    std::string books;
    for (const char* table :
         {"RPTransHdr", "RPPmtAllocation", "GLTRHdr", "GLTRDtl", "APBalance", "RPTrHdrApproval"}) {
      books += std::string(table) + ": " + Rows(std::string("select * from DBA.") + table) + "\n";
    }
    return books;
  }
  // The sum of a column of the payment journal's lines of a role.
  static core::Decimal Booked(const std::string& role, const std::string& column) {
    return D(Rows("select coalesce(sum(" + column +
                  "), 0) from DBA.GLTRDtl where JournalNo = "
                  "'PY-S' and Role = '" +
                  role + "'")
                 .c_str());
  }
  static core::Decimal Allocated(const std::string& expression) {
    return D(Rows("select coalesce(sum(" + expression +
                  "), 0) from DBA.RPPmtAllocation where "
                  "TrNo = 'PY-S'")
                 .c_str());
  }
};

TEST_P(PaymentStoryTest, ADollarPaymentIsEnteredAllocatedApprovedPostedAndUnposted) {
  if (!Ready()) return;
  Play([] { torva::FAPPAYMENT(0); },
       "  window \"Record Will Be Added\"\n"
       "    set ?RPT:TrDate \"15-03-2026\"\n"
       "    set ?RPT:SuppID \"SUP2\"\n    set ?RPT:Taxable \"150\"\n    set ?RPT:TrNo \"PY-S\"\n"
       "    expect ?RPT:XRPeriod \"3\"\n    press ?OK\n",
       runtime::kInsertRecord);
  ASSERT_EQ(Payment("TrNo, CurrencyID, XRPeriod, NetAmt, Approved"), "PY-S|USD|3|150|0");
  std::string sys = Payment("Sys");
  ASSERT_EQ(Rows("select ApproverID from DBA.RPTrHdrApproval where Sys = " + sys), "CLERK");

  // What the allocation window stores for each instalment chosen.
  Run("NoResultCall DBA.RP_QuickAllocation(0,0,'PY-S','S1',201,1,'2026-03-15','2026-03-15',100)");
  Run("NoResultCall DBA.RP_QuickAllocation(0,0,'PY-S','S1',202,2,'2026-03-15','2026-03-15',50)");
  EXPECT_EQ(Rows("select Discrepancy from DBA.vInvoiceToPay where Sys = 201 and No_ = 1"), "0");
  EXPECT_EQ(Rows("select Discrepancy from DBA.vInvoiceToPay where Sys = 202 and No_ = 2"), "30");

  Load(std::stoll(sys));
  Play([] { torva::FAPPAYMENT(0); },
       "  window \"Record Will Be Changed\"\n    tab ?ApprovalTab\n    choose ?ApprovalList 1\n"
       "    press ?APPROVE\n    expect ?ApprovalTab text \"Approve\"\n    press ?OK\n",
       runtime::kChangeRecord);
  ASSERT_EQ(Payment("Approved"), "1");

  std::string before = Books();
  Play(&torva::TAPPAYMENT,
       "  window \"AP Payment\"\n    choose ?LIST \"PY-S\"\n    press ?POST\n"
       "  window \"Determine G/L Batch ID\"\n"
       "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n"
       "  window \"AP Payment\"\n    expect ?POST text \"Unpost\"\n    close\n");
  ASSERT_EQ(Payment("Posted"), "1");

  // The payable at the invoices' carrying rates, the payment at its own, the realised
  // difference and the reversal of the unrealised one; balanced in both currencies.
  for (const char* home : {"1", "2"}) {
    SCOPED_TRACE(std::string("home currency ") + home);
    std::string h(home);
    EXPECT_EQ(Booked("AP", "Amount" + h), Allocated("InvCarry" + h));
    EXPECT_EQ(Booked("CTR", "Amount" + h), -Allocated("PayHome" + h));
    EXPECT_EQ(Booked("FX", "Amount" + h) + Booked("UFXREV", "Amount" + h),
              Allocated("PayHome" + h) - Allocated("InvCarry" + h));
    EXPECT_EQ(
        D(Rows("select sum(Amount" + h + ") from DBA.GLTRDtl where JournalNo = 'PY-S'").c_str()),
        core::Decimal());
  }
  double dollar3 = ledgertest::DollarRate(3).ToDouble();
  EXPECT_EQ(Allocated("PayHome1"), core::Decimal::FromDouble(150 * dollar3).Round(4));
  EXPECT_EQ(Allocated("InvHome1"),
            (D("100") * ledgertest::DollarRate(1) + D("50") * ledgertest::DollarRate(2)).Round(4));
  // The views agree on what is still open.
  EXPECT_EQ(
      Rows("select Discrepancy_ from DBA.VAP_OUTSTANDINGBYSCHEDULE where Sys = 202 and No_ = 2"),
      "30");
  EXPECT_EQ(Rows("select Discrepancy from DBA.vInvoiceToPay where Sys = 202 and No_ = 2"), "30");
  EXPECT_EQ(Rows("select count(*) from DBA.vAPMov where trno = 'PY-S'"), "1");

  Play(&torva::TAPPAYMENT,
       "  window \"AP Payment\"\n    choose ?LIST \"PY-S\"\n    press ?POST\n"
       "    expect ?POST text \"Post\"\n    close\n");
  EXPECT_EQ(Books(), before);
}

TORVA_FOR_EACH_ENGINE(PaymentStoryTest);

}  // namespace
