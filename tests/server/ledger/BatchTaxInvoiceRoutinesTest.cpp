// The batch tax-invoice numbering on the database, on each engine: the tax-date limit the
// window asks for (the last day of the month after the To date's month) through the
// dialect's date functions; the invoices a session gathers (of the supplier, the rate
// period and the dates, not void, without a tax-invoice number, in an open period); the
// numbering of the marked ones with or without a submit date, their rows removed and the
// count given; and the refusal in a closed period with nothing changed.

#include <gtest/gtest.h>

#include <string>

#include "server/PassThrough.h"
#include "tests/server/ledger/LedgerTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

// The fixture holds five similar invoices of which only Sys 1 and 2 qualify for gathering, so a
// count of 2 shows that each exclusion works.
class BatchTaxInvoiceRoutinesTest : public LedgerTest {
 protected:
  void SetUp() override {
    LedgerTest::SetUp();
    if (!Ready()) return;
    auto invoice = [](long long sys, const char* trNo) {
      return TestDocument{.sys = sys, .trNo = trNo, .kind = 1, .supplier = "SUP2",
                          .currency = "USD", .net = *Decimal::Parse("110"),
                          .lines = {{"ITEM1", *Decimal::Parse("110")}}};
    };
    // Sys 3, 4 and 5 each miss one condition: 3 already has a tax-invoice number, 4 is void and 5
    // belongs to another supplier.
    Add(invoice(1, "PI-1"));
    Add(invoice(2, "PI-2"));
    Add(invoice(3, "PI-NUMBERED"));
    Add(invoice(4, "PI-VOID"));
    TestDocument other = invoice(5, "PI-OTHER");
    other.supplier = "SUP1";
    Add(other);
    ASSERT_TRUE(Execute(*db_, "UPDATE {RPTransHdr} SET {TaxInvoiceNo} = 'OLD' WHERE {Sys} = 3"));
    ASSERT_TRUE(Execute(*db_, "UPDATE {RPTransHdr} SET {Void_} = 1 WHERE {Sys} = 4"));
  }

  // The routine's one value is the number of invoices the session now holds, not the number just
  // added, which is why a second call for the same session gives 2 again. The last argument, 2, is
  // the rate period.
  static core::Result<server::QueryResult> Gather(int session) {
    return server::PassThrough::Query("select DBA.AP_TaxInvToProcess(" + std::to_string(session) +
                                      ",'S1','E1','2026-02-01','2026-02-28','SUP2',2)");
  }
  // Only the two eligible invoices are read, in Sys order. A column that is not set shows as
  // nothing between the bars, so an untouched invoice reads PI-2||||0|.
  std::string Taxes() {
    return testsupport::RowsText(db_->QueryOnce(server::SqlText::Spell(
        *db_, "SELECT {TrNo}, {TaxInvoiceNo}, {TaxInvoiceDate}, {TaxSubmitDate}, {XRPeriodTax}, "
              "{Changed_by} FROM {RPTransHdr} WHERE {Sys} IN (1, 2) ORDER BY {Sys}")));
  }
};

TEST_P(BatchTaxInvoiceRoutinesTest, TheTaxDateLimitIsTheLastDayOfTheMonthAfterTheToDate) {
  if (!Ready()) return;
  // Each limit comes from going two months on, taking the first of that month and stepping back a
  // day: 2024-03-15 gives 2024-05-15, then 2024-5-1, then 2024-04-30. 2024-12-31 has no 31
  // February to land on, but any day in February 2025 still leads to 2025-01-31.
  struct Case {
    const char* to;
    const char* limit;
  } const cases[] = {{"2024-03-15", "2024-04-30"}, {"2024-01-31", "2024-02-29"},
                     {"2024-12-15", "2025-01-31"}, {"2024-12-31", "2025-01-31"}};
  for (const Case& c : cases) {
    std::string to = std::string("'") + c.to + "'";
    // The joined text has no leading zeros, as in 2024-5-1, so each engine's date conversion has
    // to accept that form.
    auto limit = server::PassThrough::Query(
        "select date(dateadd(day,-1,years(dateadd(month,2," + to + ")) || '-' || "
        "month(dateadd(month,2," + to + ")) || '-1'))");
    ASSERT_TRUE(limit) << c.to << ": " << limit.Error();
    // Only the first ten characters are compared, so a time after the date would not matter.
    EXPECT_EQ(limit->rows[0][0].AsText().substr(0, 10), c.limit) << c.to;
  }
}

TEST_P(BatchTaxInvoiceRoutinesTest, TheMarkedInvoicesGetTheTaxInvoiceAndLeaveTheSession) {
  if (!Ready()) return;
  // This row has Sys 0 and matches no invoice. It must neither raise the counts nor be removed by
  // the numbering, and it is still there in the 0;2 below.
  ASSERT_TRUE(Insert(*db_, "Temp_APBatchTaxInvNo",
                     {{"SessionID", SqlValue::Integer(4)}, {"SiteID", SqlValue::Text("S1")},
                      {"Sys", SqlValue::Integer(0)}}));
  auto gathered = Gather(4);
  ASSERT_TRUE(gathered) << gathered.Error();
  EXPECT_EQ(gathered->rows[0][0].AsInteger(), 2);
  // Gathering again adds nothing twice.
  EXPECT_EQ(Gather(4)->rows[0][0].AsInteger(), 2);
  // The statement flips the mark, so it selects Sys 1 only because gathered rows start unselected.
  ASSERT_TRUE(server::PassThrough::Execute(
      "update DBA.Temp_APBatchTaxInvNo set Selected=(if Selected=0 then 1 else 0 endif) where "
      "SiteID='S1' and Sys=1 and SessionID=4"));
  // Here the condition holds and the submit date arrives as null, leaving TaxSubmitDate empty. The
  // 3 is stored in XRPeriodTax and the login in Changed_by.
  auto updated = server::PassThrough::Query(
      "select DBA.AP_ProcessBatchTaxInvNo(4,'010.000-26.00000001','2026-02-20',(if '0' = '0' "
      "then null else '' endif),3,'CLERK')");
  ASSERT_TRUE(updated) << updated.Error();
  EXPECT_EQ(updated->rows[0][0].AsInteger(), 1);
  EXPECT_EQ(Taxes(), "PI-1|010.000-26.00000001|2026-02-20||3|CLERK;PI-2||||0|");
  EXPECT_EQ(testsupport::PassThroughRows("select Sys from DBA.Temp_APBatchTaxInvNo where "
                                         "SessionID = 4 order by Sys"),
            "0;2");
  // The update is not limited to Sys 2, yet the run below must still count one invoice.
  ASSERT_TRUE(server::PassThrough::Execute(
      "update DBA.Temp_APBatchTaxInvNo set Selected=1 where SessionID=4 and Selected=0"));
  // Now the condition is false, so the real submit date is passed. PI-1 must keep its first
  // number, since its row left the session with the first run.
  updated = server::PassThrough::Query(
      "select DBA.AP_ProcessBatchTaxInvNo(4,'010.000-26.00000002','2026-02-21',(if '74112' = '0' "
      "then null else '2026-03-05' endif),3,'CLERK')");
  ASSERT_TRUE(updated) << updated.Error();
  EXPECT_EQ(updated->rows[0][0].AsInteger(), 1);
  EXPECT_EQ(Taxes(),
            "PI-1|010.000-26.00000001|2026-02-20||3|CLERK;"
            "PI-2|010.000-26.00000002|2026-02-21|2026-03-05|3|CLERK");
}

TEST_P(BatchTaxInvoiceRoutinesTest, NothingIsGatheredOrNumberedInAClosedPeriod) {
  if (!Ready()) return;
  // Gathering and marking come before the period is closed; afterwards nothing could be gathered,
  // and the refusal would have no marked rows to act on.
  ASSERT_TRUE(Gather(4));
  ASSERT_TRUE(server::PassThrough::Execute("update DBA.Temp_APBatchTaxInvNo set Selected=1"));
  ASSERT_TRUE(Execute(*db_, "UPDATE {PXPeriod} SET {AP_Status} = 1 WHERE {PeriodID} = 2"));
  const std::string before = Taxes();
  auto refused = server::PassThrough::Query(
      "select DBA.AP_ProcessBatchTaxInvNo(4,'X','2026-02-20',null,3,'CLERK')");
  // A closed period is an error rather than a count of 0, and both marked rows stay in the
  // session.
  EXPECT_FALSE(refused);
  EXPECT_EQ(Taxes(), before);
  EXPECT_EQ(testsupport::PassThroughRows("select count(*) from DBA.Temp_APBatchTaxInvNo"), "2");
  // A fresh session is used, because session 4 still holds its two rows. Gathering in a closed
  // period gives 0 without an error.
  EXPECT_EQ(Gather(5)->rows[0][0].AsInteger(), 0);
}

TORVA_FOR_EACH_ENGINE(BatchTaxInvoiceRoutinesTest);

}  // namespace
}  // namespace ledgertest
