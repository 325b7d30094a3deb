// Allocations made from the supplier-statement screens (FromMovt 1): APFXGLMovement books
// one in its own journal in the effective period, RP_CheckPeriod tells whether that period
// is closed, each refusal leaves the allocation unbooked, and deleting a booked one takes
// its journal off the books again, unless the journal is posted or its period closed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/server/ledger/AllocationTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

class StatementAllocationTest : public AllocationTest {
 protected:
  // A dollar invoice of period 2 at 15,000 and a payment of period 3 at 15,500, both
  // posted, and the payment's statement allocation 7 to the invoice, not booked yet.
  void SetUp() override {
    AllocationTest::SetUp();
    if (!Ready()) return;
    // The rates are set before anything is posted, because the expected journal amounts below are
    // worked out from them.
    WorkedRates();
    Invoice(1, "PI-1", Decimal(1000), "USD");
    Payer(2, "PY-1", Decimal(1000), "USD", 3, 3);
    ASSERT_TRUE(Post(1));
    ASSERT_TRUE(Post(2));
    // Taken after both postings. The allocation inserted next is in neither the journals nor the
    // balances, so this text holds both for an unbooked allocation and for one deleted again.
    before_ = Tables();
    // Written straight into the table: the payment already has its final number, and the entry
    // strip refuses allocations of approved documents.
    ASSERT_TRUE(Insert(*db_, "RPPmtAllocation",
                       {{"SiteID", SqlValue::Text("S1")}, {"No_", SqlValue::Integer(7)},
                        {"TrNo", SqlValue::Text("PY-1")}, {"SchSiteID", SqlValue::Text("S1")},
                        {"SchSys", SqlValue::Integer(1)}, {"SchNo_", SqlValue::Integer(1)},
                        {"Amount", SqlValue::Number(Decimal(1000))},
                        {"FromMovt", SqlValue::Integer(1)}}));
  }
  // The default period is 2 although the journal is expected in period 3, which shows that the
  // period passed in does not decide where it is booked. The arguments are pasted into the call
  // between quotes, so they must not contain any.
  server::Status Book(int period = 2, const std::string& batch = kBatch, long long no = 7) {
    return server::PassThrough::Execute("NoResultCall DBA.APFXGLMovement('S1',1,1," +
                                        std::to_string(no) + ",'E1'," + std::to_string(period) +
                                        ",'" + Login() + "','" + batch + "')");
  }
  // Trimmed, so that padding of the column does not disturb the comparison or the queries the
  // number is put into.
  std::string JournalNo() {
    return std::string(core::Trim(
        Value(*db_, "SELECT {GLJournalNo} FROM {RPPmtAllocation} WHERE {No_} = 7").AsText()));
  }
  // The journals, their lines and the supplier balances, as one text.
  std::string Tables() {
    // Both parts are joined into one text so that a single comparison covers them; the ordering
    // keeps the balance rows in the same sequence from call to call.
    return Journals() + "\n" +
           testsupport::PassThroughRows(
               "select SuppID, PeriodID, Purchase, Payment, DB_Adjust, CR_Adjust from "
               "DBA.APBalance order by SuppID, PeriodID");
  }
  std::string before_;
};

TEST_P(StatementAllocationTest, BooksTheDifferencesInAJournalOfItsOwn) {
  server::Status booked = Book();
  ASSERT_TRUE(booked) << booked.Message();
  std::string journal = JournalNo();
  EXPECT_EQ(journal, "RFX0000001");
  // The dollar rose by 500 between invoice and payment, and 1000 x 500 gives the 500,000 on the FX
  // line. The UFXREV line takes back 200,000 and AP the other 300,000, so the journal adds up to
  // zero.
  EXPECT_EQ(JournalLines(journal),
            "AP|9002|0.0000|-300000.0000|0.0000;FX|9016|0.0000|500000.0000|0.0000;"
            "UFXREV|9017|0.0000|-200000.0000|0.0000");
  EXPECT_EQ(testsupport::PassThroughRows("select JournalType, PeriodID, EntityID, SourceKind, "
                                         "BatchID, Posted from DBA.GLTRHdr where JournalNo = '" +
                                         journal + "'"),
            "RFX|3|E1|90|B1|0");
  EXPECT_EQ(Value(*db_, "SELECT {BookedPeriodID} FROM {RPPmtAllocation} WHERE {No_} = 7").AsInteger(),
            3);
  // The two adjustments differ by 500,000 - 200,000 = 300,000, the same amount as the AP line of
  // the journal.
  EXPECT_EQ(Balance("DB_Adjust", "SUP2", 3), Decimal(200000));
  EXPECT_EQ(Balance("CR_Adjust", "SUP2", 3), Decimal(500000));
  EXPECT_EQ(testsupport::PassThroughRows("select DBA.RP_CheckPeriod('AP','PY-1','PI-1')"), "0");

  // Deleting the allocation takes its journal and balances with it.
  ASSERT_TRUE(server::PassThrough::Execute("delete from DBA.RPPmtAllocation where No_ = 7"));
  EXPECT_EQ(Tables(), before_);
}

// The cases share one set of books that is not rolled back, so their order matters: each arrange
// that needs it first takes back what the case before it changed. A new case has to be fitted into
// that chain.
TEST_P(StatementAllocationTest, RefusalsLeaveItUnbooked) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
    std::string batch;
    long long no;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"NoSuchAllocation", [] {}, kBatch, 8, "there is no allocation 8"},
      {"BlankBatch", [] {}, "", 7, "AP Batch ID not found"},
      {"UnknownBatch", [] {}, "NOPE", 7, "AP Batch ID not found"},
      {"BudgetJournalType",
       [this] { ASSERT_TRUE(Execute(*db_, "UPDATE {GLJournalType} SET {Budget_} = 1 WHERE {JournalType} = 'RFX'")); },
       kBatch, 7, "not a system journal type"},
      {"ClosedPeriod",
       [this] {
         // Takes back the budget mark of the previous case, which could otherwise be what gets
         // refused here.
         ASSERT_TRUE(Execute(*db_, "UPDATE {GLJournalType} SET {Budget_} = 0"));
         // Period 3 is closed while Book passes 2, so the refusal shows that the effective period
         // is the one examined.
         ASSERT_TRUE(Execute(*db_, "UPDATE {PXPeriod} SET {AP_Status} = 1 WHERE {PeriodID} = 3"));
       },
       kBatch, 7, "this period is closed"},
      {"NotAStatementAllocation",
       [this] {
         ASSERT_TRUE(Execute(*db_, "UPDATE {PXPeriod} SET {AP_Status} = 0"));
         ASSERT_TRUE(Execute(*db_, "UPDATE {RPPmtAllocation} SET {FromMovt} = 2"));
       },
       kBatch, 7, "was not made from the statement"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    server::Status refused = Book(2, c.batch, c.no);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Message().find(c.reason), std::string::npos) << refused.Message();
    // The allocation itself must survive a refusal; the line below checks that no journal or
    // balance came with it.
    EXPECT_EQ(Allocations("PY-1"), "1/1 1000.0000");
    EXPECT_EQ(Tables(), before_);
  }
  // With the last obstacle removed the same call succeeds. This proves that the earlier refusals
  // came from their own causes and left nothing behind that blocks booking.
  ASSERT_TRUE(Execute(*db_, "UPDATE {RPPmtAllocation} SET {FromMovt} = 1"));
  ASSERT_TRUE(Book());
  server::Status again = Book();
  ASSERT_FALSE(again);
  EXPECT_NE(again.Message().find("is booked already"), std::string::npos) << again.Message();
}

TEST_P(StatementAllocationTest, DeleteRefusedWhileTheJournalIsPostedOrThePeriodClosed) {
  ASSERT_TRUE(Book());
  std::string journal = JournalNo();
  // The state with the journal booked, to be found unchanged after two refused deletions and one
  // refused unposting.
  std::string booked = Tables();
  ASSERT_TRUE(Execute(*db_, "UPDATE {GLTRHdr} SET {Posted} = 1 WHERE {JournalNo} = ?",
                      {SqlValue::Text(journal)}));
  server::Status refused =
      server::PassThrough::Execute("delete from DBA.RPPmtAllocation where No_ = 7");
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.Message().find("Error : Cannot delete because paid invoice computer generated "
                                   "journal in G/L no. " + journal + "|has been posted."),
            std::string::npos)
      << refused.Message();
  // Nor can the payment be unposted while that journal is posted.
  EXPECT_FALSE(Unpost(2));
  // The journal is open again, so that the closed period alone stands in the way of the second
  // deletion.
  ASSERT_TRUE(Execute(*db_, "UPDATE {GLTRHdr} SET {Posted} = 0"));
  // Period 3 is where the journal was booked. RP_CheckPeriod, which gave 0 while it was open, now
  // has to give 1.
  ASSERT_TRUE(Execute(*db_, "UPDATE {PXPeriod} SET {AP_Status} = 1 WHERE {PeriodID} = 3"));
  EXPECT_EQ(testsupport::PassThroughRows("select DBA.RP_CheckPeriod('AP','PY-1','PI-1')"), "1");
  refused = server::PassThrough::Execute("delete from DBA.RPPmtAllocation where No_ = 7");
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.Message().find("Error : Cannot delete because this period is closed."),
            std::string::npos)
      << refused.Message();
  EXPECT_EQ(Tables(), booked);
}

TORVA_FOR_EACH_ENGINE(StatementAllocationTest);

}  // namespace
}  // namespace ledgertest
