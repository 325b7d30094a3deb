// The supplier inquiries on the demo company's books, on each engine: the dollar supplier
// whose invoice was paid in part from the supplier statement has, in the payment's
// period, a beginning balance, movements, a realised difference and an unrealised amount
// on the tabs where they exist; its statement
// opens from the supplier list and prints, and its outstanding list and purchase history
// open from there too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/report/ReportOutput.h"
#include "tests/support/PassThroughRows.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/inquiry/StatementFigures.h"
#include "torva/supplier/SupplierWindows.h"

namespace {

using testsupport::PassThroughRows;

class DemoInquiryTest : public torvatest::DemoBooksTest {
 protected:
  // The supplier, period and entity of the payment allocated from the statement.
  struct Statement {
    std::string supplier, currency, entity;
    core::LONG period = 0;
  };
  static Statement StatementOfTheDollarSupplier() {
    std::string row = PassThroughRows(
        "select P.SuppID, S.CurrencyID, P.EntityID, P.PeriodID from DBA.RPPmtAllocation A join "
        "DBA.RPTransHdr P on P.TrNo = A.TrNo join DBA.APSupplier S on S.SuppID = P.SuppID "
        "where A.FromMovt = 1");
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t bar = row.find('|'); bar != std::string::npos; bar = row.find('|', start)) {
      parts.push_back(row.substr(start, bar - start));
      start = bar + 1;
    }
    parts.push_back(row.substr(start));
    if (parts.size() != 4) return {};
    return {parts[0], parts[1], parts[2], static_cast<core::LONG>(std::stol(parts[3]))};
  }
  static torva::StatementFigures Figures(const Statement& s, int tab) {
    core::LONG previous = static_cast<core::LONG>(
        std::stol(PassThroughRows("select ClosingRateID from DBA.PXPeriod where PeriodID = " +
                                  std::to_string(s.period - 1))));
    torva::StatementRequest request{
        .tab = tab,
        .supplier = s.supplier,
        .supplierCurrency = s.currency,
        .ccy1 = "IDR",
        .ccy2 = "USD",
        .period = s.period,
        .entity = s.entity,
        .previousClosingRateID = previous,
        .endDate = quarn::QueryDate("select EndDate from DBA.PXPeriod where PeriodID = " +
                                    std::to_string(s.period))};
    torva::StatementPlan plan = torva::PlanStatement(request);
    std::vector<core::Decimal> answers;
    for (const torva::StatementQuery& query : plan.queries)
      answers.push_back(quarn::QueryNumber(query.sql));
    return torva::FiguresOf(plan, answers);
  }
};

TEST_P(DemoInquiryTest, TheDollarSuppliersStatementHasFiguresOnEveryTab) {
  Statement s = StatementOfTheDollarSupplier();
  ASSERT_FALSE(s.supplier.empty());
  EXPECT_EQ(s.currency, "USD");
  for (int tab : {1, 2, 3}) {
    SCOPED_TRACE(tab);
    torva::StatementFigures f = Figures(s, tab);
    EXPECT_NE(f.beginning, core::Decimal());
    EXPECT_NE(f.totalDebit, core::Decimal());
    EXPECT_EQ(f.ending, f.beginning - f.totalDebit + f.totalCredit - f.realisedDebit +
                            f.realisedCredit - f.reversalDebit + f.reversalCredit + f.unrealised);
    if (tab != 2) continue;
    // In the home currency the dollar payment brings its realised difference and the
    // open rest an unrealised one. (The demo's closing rate of a month is the month's own
    // rate, so a payment of last month's invoice reverses nothing.)
    EXPECT_NE(f.realisedDebit + f.realisedCredit, core::Decimal());
    EXPECT_NE(f.unrealised, core::Decimal());
  }
}

TEST_P(DemoInquiryTest, TheStatementOpensFromTheSupplierListAndPrints) {
  Statement s = StatementOfTheDollarSupplier();
  ASSERT_FALSE(s.supplier.empty());
  quarn::GLO_CurrentPeriod() = s.period;
  quarn::GLO_CurrentEntityID() = s.entity;
  report::ReportOutput::Shared().ClearRecords();
  Play(&torva::TAPSUPPLIER,
       "window \"Supplier\"\n"
       "  choose ?List \"" +
           s.supplier +
           "\"\n"
           "  press ?SupplierStatement\n"
           "window \"Supplier Statement\"\n"
           "  expect ?APS4:SUPPID \"" +
           s.supplier +
           "\"\n"
           "  expect ?TAB1 text \"USD\"\n"
           "  tab ?TAB2\n"
           "  tab ?TAB3\n"
           "  press ?BUTTON8\n"
           "  close\n"
           "window \"Supplier\"\n"
           "  press ?Outstanding\n"
           "window \"Outstanding Invoices & Payments\"\n"
           "  close\n"
           "window \"Supplier\"\n"
           "  press ?PurchaseHistory\n"
           "window \"Purchase History\"\n"
           "  close\n"
           "window \"Supplier\"\n"
           "  press ?OutstandingOrder\n"
           "window \"Outstanding Purchase Order\"\n"
           "  close\n"
           "window \"Supplier\"\n"
           "  close\n");
  auto printed = report::ReportOutput::Shared().LastRecord();
  ASSERT_TRUE(printed);
}

TORVA_FOR_EACH_ENGINE(DemoInquiryTest);

}  // namespace
