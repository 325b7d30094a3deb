// The tax adjustment runs on the database, on each engine: the invoices a run offers (a
// foreign invoice whose tax rate period gives another home tax, no home-currency invoice,
// none adjusted already), the adjustments it creates for the marked ones (their kinds,
// amounts and references, numbered by their types, approval rows built) and the paid ones
// it skips; the reprocess, which replaces unposted adjustments, skips posted ones, takes a
// row added by hand and gives -1 while another user holds the process; and both refused
// in a closed period with nothing changed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server/Database.h"
#include "server/drivers/Transaction.h"
#include "tests/server/ledger/LedgerTest.h"
#include "tests/server/ledger/TaxAdjustmentBooks.h"

namespace ledgertest {
namespace {

using server::SqlValue;

constexpr const char* kSession = "77";

class TaxAdjustmentRoutinesTest : public LedgerTest {
 protected:
  void SetUp() override {
    LedgerTest::SetUp();
    if (!Ready()) return;
    server::Status written = WriteTaxAdjustmentBooks(*db_);
    ASSERT_TRUE(written) << written.Message();
  }

  static server::Status Fill(const char* routine, const std::string& dates = "'2026-02-01','2026-02-28'",
                             int withReturns = 1) {
    return server::PassThrough::Execute(std::string("NoResultCall DBA.") + routine + "(" + kSession +
                                        ",'S1','E1',2," + dates + ",'A','ZZ','A','ZZ'," +
                                        std::to_string(withReturns) + ",'" + Login() + "')");
  }
  static core::Result<server::QueryResult> Create(const char* routine) {
    return server::PassThrough::Query(std::string("select DBA.") + routine + "(" + kSession +
                                      ",'TDN','TCN','" + Login() + "')");
  }
  static void MarkAll() {
    ASSERT_TRUE(server::PassThrough::Execute(
        std::string("update DBA.APInvoiceToProcess set Selected=1 where SessionID=") + kSession));
  }
  std::string Offered() {
    auto rows = db_->QueryOnce(server::SqlText::Spell(
        *db_, "SELECT {TrNo}, {Transcode}, {Selected} FROM {APInvoiceToProcess} WHERE "
              "{SessionID} = 77 ORDER BY {TrNo}"));
    return testsupport::RowsText(rows);
  }
  // The tax adjustments, "number kind type amount reference approved" each.
  std::string Adjustments() {
    auto rows = db_->QueryOnce(server::SqlText::Spell(
        *db_, "SELECT {TrNo}, {TransCode}, {TrType}, {NetAmt}, {Taxable}, {Tax}, {TrManualRef}, "
              "{TrManualRef2}, {Remarks}, {CurrencyID}, {COAID}, {Added_by} FROM {RPTransHdr} "
              "WHERE {TransCode} IN (11, 32) ORDER BY {TrNo}"));
    if (!rows) return "error: " + rows.Error();
    std::string text;
    for (const server::SqlRow& r : rows->rows) {
      text += (text.empty() ? "" : ";") + std::string(core::Trim(r[0].AsText())) + " " +
              r[1].AsText() + " " + std::string(core::Trim(r[2].AsText())) + " " +
              r[3].AsDecimal().ToString(2) + "/" + r[4].AsDecimal().ToString(2) + "/" +
              r[5].AsDecimal().ToString(2) + " " + r[6].AsText() + " " + r[7].AsText() + " " +
              r[8].AsText() + " " + r[9].AsText() + " " + r[10].AsText() + " " + r[11].AsText();
    }
    return text;
  }
};

TEST_P(TaxAdjustmentRoutinesTest, ARunAdjustsTheMarkedForeignInvoicesAndSkipsThePaidOnes) {
  if (!Ready()) return;
  // Without returns the return is not offered; with them it joins, nothing twice.
  ASSERT_TRUE(Fill("APTaxAdjust", "'2026-02-01','2026-02-28'", 0));
  EXPECT_EQ(Offered(), "PI-FELL|1|0;PI-PAID1|1|0;PI-PAID2|1|0;PI-ROSE|1|0");
  ASSERT_TRUE(Fill("APTaxAdjust"));
  EXPECT_EQ(Offered(), "PI-FELL|1|0;PI-PAID1|1|0;PI-PAID2|1|0;PI-ROSE|1|0;PR-RET|2|0");
  // Dates outside the invoices' offer nothing.
  ASSERT_TRUE(server::PassThrough::Execute("delete from DBA.APInvoiceToProcess"));
  ASSERT_TRUE(Fill("APTaxAdjust", "'2026-02-11','2026-02-28'"));
  EXPECT_EQ(Offered(), "");
  ASSERT_TRUE(Fill("APTaxAdjust"));
  MarkAll();
  auto done = Create("APCreateTaxAdj");
  ASSERT_TRUE(done) << done.Error();
  EXPECT_EQ(done->rows[0][0].AsInteger(), 3);
  // 10 dollars of tax at 25 rupiah a dollar more or less: 250 rupiah each way. The
  // return's rise is a debit adjustment.
  EXPECT_EQ(Adjustments(),
            "TCN00020001 11 TCN 250.00/250.00/0.00 PI-ROSE TaxAdj *TaxAdj* IDR 9009 CLERK;"
            "TDN00020001 32 TDN 250.00/250.00/0.00 PI-FELL TaxAdj *TaxAdj* IDR 9009 CLERK;"
            "TDN00020002 32 TDN 250.00/250.00/0.00 PR-RET TaxAdj *TaxAdj* IDR 9009 CLERK");
  // Numbered, so approved without approval rows; none of them allocated.
  EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {RPTransHdr} WHERE {TransCode} IN (11, 32) AND "
                        "{Approved} = 1").AsInteger(), 3);
  EXPECT_EQ(Value(*db_, "SELECT count(*) FROM {RPPmtAllocation} p JOIN {RPTransHdr} a ON "
                        "a.{TrNo} = p.{TrNo} WHERE a.{TransCode} IN (11, 32)").AsInteger(), 0);
  // An adjusted invoice is not offered again.
  ASSERT_TRUE(server::PassThrough::Execute("delete from DBA.APInvoiceToProcess"));
  ASSERT_TRUE(Fill("APTaxAdjust"));
  EXPECT_EQ(Offered(), "PI-PAID1|1|0;PI-PAID2|1|0");
}

TEST_P(TaxAdjustmentRoutinesTest, TheReprocessReplacesUnpostedAdjustmentsAndSkipsPostedOnes) {
  if (!Ready()) return;
  ASSERT_TRUE(Fill("APTaxAdjust"));
  MarkAll();
  ASSERT_TRUE(Create("APCreateTaxAdj"));
  ASSERT_TRUE(server::PassThrough::Execute("delete from DBA.APInvoiceToProcess"));
  // The rate of period 3 rises by 10 more; PI-FELL's adjustment is posted.
  ASSERT_TRUE(Execute(*db_, "UPDATE {PXXRate} SET {Rate} = {Rate} + 10 WHERE {XRPeriod} = 3 AND "
                            "{Ccy2} = 'USD'"));
  long long fell = Value(*db_, "SELECT {Sys} FROM {RPTransHdr} WHERE {TrManualRef} = 'PI-FELL'").AsInteger();
  ASSERT_TRUE(Post(fell));
  ASSERT_TRUE(Fill("APTaxAdjustReprocess", "'2026-02-20','2026-03-30'"));
  EXPECT_EQ(Offered(), "PI-FELL|1|0;PI-ROSE|1|0;PR-RET|2|0");
  // A row the form adds carries no kind.
  ASSERT_TRUE(server::PassThrough::Execute("update DBA.APInvoiceToProcess set Transcode = 0 where TrNo = 'PI-ROSE'"));
  MarkAll();
  auto done = Create("APCreateTaxAdjReprocess");
  ASSERT_TRUE(done) << done.Error();
  EXPECT_EQ(done->rows[0][0].AsInteger(), 2);
  EXPECT_EQ(Adjustments(),
            "TCN00020002 11 TCN 350.00/350.00/0.00 PI-ROSE TaxAdj *TaxAdj* IDR 9009 CLERK;"
            "TDN00020001 32 TDN 250.00/250.00/0.00 PI-FELL TaxAdj *TaxAdj* IDR 9009 CLERK;"
            "TDN00020003 32 TDN 350.00/350.00/0.00 PR-RET TaxAdj *TaxAdj* IDR 9009 CLERK");
}

TEST_P(TaxAdjustmentRoutinesTest, TheReprocessGivesMinusOneWhileAnotherUserHoldsIt) {
  if (!Ready()) return;
  ASSERT_TRUE(Fill("APTaxAdjust"));
  MarkAll();
  ASSERT_TRUE(Create("APCreateTaxAdj"));
  ASSERT_TRUE(server::PassThrough::Execute("delete from DBA.APInvoiceToProcess"));
  ASSERT_TRUE(Fill("APTaxAdjustReprocess", "'2026-02-20','2026-03-30'"));
  MarkAll();
  // A first reprocess leaves the process's row behind.
  auto first = Create("APCreateTaxAdjReprocess");
  ASSERT_TRUE(first) << first.Error();
  ASSERT_EQ(Value(*db_, "SELECT {LoginID} FROM {PXLock}").AsText(), "CLERK");
  const std::string before = Adjustments();
  {
    auto other = server::Database::Connect(*server::Database::Target());
    ASSERT_TRUE(other) << other.Error();
    server::Connection& them = **other;
    server::Transaction holding(them);
    ASSERT_TRUE(holding.Started());
    // Another user's run holds the process's row until its transaction ends.
    ASSERT_TRUE(Execute(them, "UPDATE {PXLock} SET {LoginID} = 'OTHER' WHERE {Process} = "
                              "'APCreateTaxAdjReprocess'"));
    auto busy = Create("APCreateTaxAdjReprocess");
    ASSERT_TRUE(busy) << busy.Error();
    EXPECT_EQ(busy->rows[0][0].AsInteger(), -1);
    EXPECT_EQ(Adjustments(), before);
  }
  // Their transaction ended (rolled back): the process is free again.
  auto done = Create("APCreateTaxAdjReprocess");
  ASSERT_TRUE(done) << done.Error();
  EXPECT_EQ(done->rows[0][0].AsInteger(), 3);
}

TEST_P(TaxAdjustmentRoutinesTest, NoAdjustmentIsWrittenIntoAClosedPeriod) {
  if (!Ready()) return;
  ASSERT_TRUE(Fill("APTaxAdjust"));
  MarkAll();
  ASSERT_TRUE(Execute(*db_, "UPDATE {PXPeriod} SET {AP_Status} = 1 WHERE {PeriodID} = 2"));
  for (const char* routine : {"APCreateTaxAdj", "APCreateTaxAdjReprocess"}) {
    auto refused = Create(routine);
    EXPECT_FALSE(refused) << routine;
    if (!refused) {
      EXPECT_NE(refused.Error().find("Period 2 is closed"), std::string::npos) << refused.Error();
    }
    EXPECT_EQ(Adjustments(), "") << routine;
  }
}

TORVA_FOR_EACH_ENGINE(TaxAdjustmentRoutinesTest);

}  // namespace
}  // namespace ledgertest
