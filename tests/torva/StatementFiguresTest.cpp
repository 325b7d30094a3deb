// The statement's figure routine as a table: which queries a tab sends, in their order,
// for suppliers in the home currency, in the second currency with and without a closing
// rate before the period, in a third currency, and for a period without a row; the
// unrealised amount split by its sign; the ending balance from the answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "torva/inquiry/StatementFigures.h"

namespace {

using core::Decimal;
using torva::StatementFigure;
using torva::StatementRequest;

Decimal D(const char* text) {
  return *Decimal::Parse(text);
}

StatementRequest Request(int tab, const std::string& currency, core::LONG previousClosing = 102,
                         bool endDate = true) {
  StatementRequest request{.tab = tab,
                           .supplier = "O'HARA",
                           .supplierCurrency = currency,
                           .ccy1 = "IDR",
                           .ccy2 = "USD",
                           .period = 3,
                           .entity = "E1",
                           .previousClosingRateID = previousClosing,
                           .endDate = std::nullopt};
  if (endDate) request.endDate = core::Date::LastDayOfMonth(2026, 3);
  return request;
}

const std::string kFilter =
    " from DBA.vAPMov where SuppID = 'O''HARA' and PeriodID = 3 and EntityID = 'E1'";

std::vector<std::string> Sums(const std::string& suffix, bool differences, bool unrealised,
                              const std::string& currency, int basis) {
  std::vector<std::string> sql{
      "select DBA.APBeginning(3,'E1'," + std::to_string(basis) + ",'O''HARA')",
      "select sum(Debet" + suffix + ")" + kFilter, "select sum(Kredit" + suffix + ")" + kFilter};
  if (!differences) return sql;
  sql.push_back("select sum(Debet_FXGL" + suffix + ")" + kFilter);
  sql.push_back("select sum(Credit_FXGL" + suffix + ")" + kFilter);
  if (unrealised)
    sql.push_back("select DBA.AP_CalcUnrealized('2026-03-31','E1','O''HARA','" + currency + "')");
  sql.push_back("select sum(Debit_UFXGL" + suffix + ")" + kFilter);
  sql.push_back("select sum(Credit_UFXGL" + suffix + ")" + kFilter);
  return sql;
}

TEST(StatementFigures, EachTabSendsItsBasisQueriesInOrder) {
  struct Case {
    std::string name;
    StatementRequest request;
    core::SHORT ccy;
    std::string currency;
    std::vector<std::string> sql;
  };
  const std::vector<Case> cases = {
      {"home currency supplier, own basis", Request(1, "IDR", 0), 3, "IDR",
       Sums("", true, true, "IDR", 3)},
      {"second currency supplier with a closing rate before", Request(1, "USD", 102), 3, "USD",
       Sums("", true, true, "USD", 3)},
      {"second currency supplier without one", Request(1, "USD", 0), 3, "USD",
       Sums("", false, false, "USD", 3)},
      {"third currency supplier, own basis", Request(1, "EUR", 102), 3, "EUR",
       Sums("", false, false, "EUR", 3)},
      {"third currency supplier, home basis", Request(2, "EUR", 0), 1, "IDR",
       Sums("1", true, true, "IDR", 1)},
      {"third currency supplier, second basis", Request(3, "EUR", 0), 2, "USD",
       Sums("2", true, true, "USD", 2)},
      {"a period without its row asks no unrealised amount", Request(2, "USD", 0, false), 1, "IDR",
       Sums("1", true, false, "IDR", 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    torva::StatementPlan plan = torva::PlanStatement(c.request);
    ASSERT_TRUE(plan.valid);
    EXPECT_EQ(plan.ccy, c.ccy);
    EXPECT_EQ(plan.currency, c.currency);
    std::vector<std::string> sql;
    for (const torva::StatementQuery& query : plan.queries) sql.push_back(query.sql);
    EXPECT_EQ(sql, c.sql);
  }
  EXPECT_FALSE(torva::PlanStatement(Request(4, "USD")).valid);
  EXPECT_TRUE(torva::PlanStatement(Request(4, "USD")).queries.empty());
}

TEST(StatementFigures, TheUnrealisedAmountIsSplitByItsSignAndAddedToTheEnding) {
  struct Case {
    const char* unrealised;
    const char* debit;
    const char* credit;
    const char* ending;
  };
  // Beginning 1000, debit 300, credit 200, realised 10/20, reversal 5/7, then the
  // unrealised amount: 1000 - 300 + 200 - 10 + 20 - 5 + 7 = 912 before it.
  const Case cases[] = {
      {"150", "0", "150", "1062"},
      {"-150", "150", "0", "762"},
      {"0", "0", "0", "912"},
  };
  torva::StatementPlan plan = torva::PlanStatement(Request(2, "USD"));
  ASSERT_EQ(plan.queries.size(), 8u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unrealised);
    torva::StatementFigures f = torva::FiguresOf(
        plan, {D("1000"), D("300"), D("200"), D("10"), D("20"), D(c.unrealised), D("5"), D("7")});
    EXPECT_EQ(f.beginning, D("1000"));
    EXPECT_EQ(f.totalDebit, D("300"));
    EXPECT_EQ(f.totalCredit, D("200"));
    EXPECT_EQ(f.realisedDebit, D("10"));
    EXPECT_EQ(f.realisedCredit, D("20"));
    EXPECT_EQ(f.reversalDebit, D("5"));
    EXPECT_EQ(f.reversalCredit, D("7"));
    EXPECT_EQ(f.unrealisedDebit, D(c.debit));
    EXPECT_EQ(f.unrealisedCredit, D(c.credit));
    EXPECT_EQ(f.ending, D(c.ending));
  }
}

TEST(StatementFigures, ABasisWithoutDifferencesEndsWithItsMovementsOnly) {
  torva::StatementPlan plan = torva::PlanStatement(Request(1, "EUR"));
  torva::StatementFigures f = torva::FiguresOf(plan, {D("100"), D("30"), D("12.3456")});
  EXPECT_EQ(f.ending, D("82.3456"));
  EXPECT_EQ(f.unrealisedDebit, Decimal());
  // Missing answers count as 0.
  EXPECT_EQ(torva::FiguresOf(plan, {D("100")}).ending, D("100"));
}

TEST(StatementFigures, TheButtonsFollowTheListedMovementsKind) {
  struct Case {
    bool listed;
    core::SHORT kind;
    bool invoicesToPay, paidWith;
  };
  const Case cases[] = {{false, 0, false, false}, {false, 12, false, false},
                        {true, 1, false, true},   {true, 2, true, false},
                        {true, 11, false, true},  {true, 12, true, false},
                        {true, 32, true, false},  {true, 99, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.listed ? " listed" : " not listed"));
    torva::StatementButtons buttons = torva::ButtonsFor(c.listed, c.kind);
    EXPECT_EQ(buttons.invoicesToPay, c.invoicesToPay);
    EXPECT_EQ(buttons.paidWith, c.paidWith);
  }
}

}  // namespace
