// The statement's columns beyond the worked differences: a payment's cash or bank
// document (CaTrno, PmtType), the supplier-currency basis of a supplier in a third
// currency, and the beginning balance with the unrealised differences booked at the end
// of earlier periods (APUFXDetail).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/ledger/AllocationTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

class StatementColumnsTest : public AllocationTest {
 protected:
  void SetUp() override {
    AllocationTest::SetUp();
    if (!Ready()) return;
    EuroSupplier();
  }
  // The statement's columns of a document, each with four places, joined by ' '.
  std::string Row(const std::string& trNo, const std::string& columns) {
    // The column list goes into the statement before it is spelled for the engine, so names must
    // come in braces. The columns are read as decimals, which rules out text columns. A failed
    // query returns its error as the row, so the cause appears in the failed comparison.
    auto rows =
        db_->QueryOnce(server::SqlText::Spell(*db_, "SELECT " + columns +
                                                        " FROM {vAPMov} WHERE {trno} = ? AND "
                                                        "{RowKind} = 0"),
                       std::vector<SqlValue>{SqlValue::Text(trNo)});
    if (!rows) return "error: " + rows.Error();
    if (rows->rows.empty()) return "none";
    std::string text;
    for (const SqlValue& v : rows->rows[0])
      text += (text.empty() ? "" : " ") + v.AsDecimal().ToString(4);
    return text;
  }
  // Blank columns give "|" and a missing row gives "none", so an expected "|" also proves that the
  // document is in the statement.
  std::string Texts(const std::string& trNo) {
    auto rows = db_->QueryOnce(
        server::SqlText::Spell(*db_, "SELECT {CaTrno}, {PmtType} FROM {vAPMov} WHERE {trno} = ?"),
        std::vector<SqlValue>{SqlValue::Text(trNo)});
    if (!rows || rows->rows.empty()) return "none";
    return std::string(core::Trim(rows->rows[0][0].AsText())) + "|" +
           std::string(core::Trim(rows->rows[0][1].AsText()));
  }
  // Basis 1 is the home currency, 2 the second currency and 3 the supplier's own. A result that is
  // no number fails the test with its text shown; zero is then returned so that the remaining
  // cases still run.
  Decimal Beginning(int period, int basis, const std::string& supplier,
                    const std::string& entity = "E1") {
    std::string text = testsupport::PassThroughRows("select DBA.APBeginning(" +
                                                    std::to_string(period) + ",'" + entity + "'," +
                                                    std::to_string(basis) + ",'" + supplier + "')");
    auto value = Decimal::Parse(text);
    EXPECT_TRUE(value) << text;
    return value ? *value : Decimal();
  }
  // U1 is the difference in the home currency and U2 the one in the second currency. Both texts
  // are parsed unchecked and must be valid decimals. A failed insert leaves this helper but not
  // the calling test, which runs on.
  void Unrealised(const std::string& app, int period, const std::string& entity, long long sys,
                  const std::string& supplier, const char* u1, const char* u2) {
    ASSERT_TRUE(Insert(*db_, "APUFXDetail",
                       {{"AppID", SqlValue::Text(app)},
                        {"PeriodID", SqlValue::Integer(period)},
                        {"EntityID", SqlValue::Text(entity)},
                        {"SiteID", SqlValue::Text("S1")},
                        {"Sys", SqlValue::Integer(sys)},
                        {"SuppID", SqlValue::Text(supplier)},
                        {"U1", SqlValue::Number(*Decimal::Parse(u1))},
                        {"U2", SqlValue::Number(*Decimal::Parse(u2))},
                        {"JournalNo", SqlValue::Text("UFX-" + std::to_string(period))}}));
  }
};

TEST_P(StatementColumnsTest, APaymentShowsTheCashDocumentBehindIt) {
  Invoice(1, "PI-1", Decimal(1000));
  // The payer starts with a temporary number because an approved one takes no allocations. It gets
  // its final number once the allocation is in place, and is posted after that.
  Payer(2, ":P1", Decimal(400));
  ASSERT_TRUE(Allocate(":P1", 1, "400"));
  // This number leads from the allocation to the CATRHdr row inserted next; it must equal that
  // row's CATRSys for the statement to find the cash document.
  ASSERT_TRUE(Execute(*db_, "UPDATE {RPPmtAllocation} SET {CATRSys} = 5"));
  ASSERT_TRUE(Insert(*db_, "CATRHdr",
                     {{"SiteID", SqlValue::Text("S1")},
                      {"CATRSys", SqlValue::Integer(5)},
                      {"TRNo", SqlValue::Text("BKD-0001")},
                      {"TRType", SqlValue::Text("BKD")},
                      {"Kind", SqlValue::Text("4")},
                      {"PeriodID", SqlValue::Integer(2)}}));
  Number(2, "PY-1");
  ASSERT_TRUE(Post(1));
  ASSERT_TRUE(Post(2));
  EXPECT_EQ(Texts("PY-1"), "BKD-0001|BKD");
  EXPECT_EQ(Texts("PI-1"), "|");
  // A void cash document is behind nothing.
  ASSERT_TRUE(Execute(*db_, "UPDATE {CATRHdr} SET {Void_} = 1"));
  EXPECT_EQ(Texts("PY-1"), "|");
}

TEST_P(StatementColumnsTest, AThirdCurrencySupplierSeesDocumentsInItsCurrency) {
  // A dollar invoice of the euro supplier, 400 of it paid, and a euro invoice.
  Add({.sys = 1,
       .trNo = "PI-1",
       .kind = 1,
       .supplier = "SUP3",
       .currency = "USD",
       .net = Decimal(1000),
       .lines = {TestLine{"ITEM1", Decimal(1000)}}});
  // PI-1 is the one invoice here that is paid, so it needs an instalment to allocate to; PI-3 does
  // without.
  Instalment(1, 1, Decimal(1000));
  Add({.sys = 2,
       .trNo = ":P1",
       .kind = 12,
       .supplier = "SUP3",
       .currency = "USD",
       .net = Decimal(400)});
  Add({.sys = 3,
       .trNo = "PI-3",
       .kind = 1,
       .supplier = "SUP3",
       .currency = "EUR",
       .net = Decimal(300),
       .lines = {TestLine{"ITEM1", Decimal(300)}}});
  ASSERT_TRUE(Allocate(":P1", 1, "400"));
  Number(2, "PY-1");
  for (long long sys : {1, 2, 3}) ASSERT_TRUE(Post(sys));

  // Dollars reach euros by way of the home currency, rounded to four places at both steps. With a
  // dollar at 15,000 and a euro at 16,000, 400 dollars would be 6,000,000 at home and 375.0000
  // euros. Leaving out the first rounding could change the last digit.
  auto inEuro = [](const Decimal& dollars) {
    Decimal home = (dollars * DollarRate(2)).Round(4);
    return (home / EuroRate(2)).Round(4);
  };
  Decimal kredit = inEuro(Decimal(1000)), paid = inEuro(Decimal(400));
  // Invoice and payment are converted at the same rates, so no exchange difference arises: both
  // FXGL columns stay zero and the discrepancy is simply the unpaid part.
  EXPECT_EQ(
      Row("PI-1", "{kredit}, {debet}, {amt_paid}, {Discrepancy}, {Credit_FXGL}, {debet_FXGL}"),
      kredit.ToString(4) + " 0.0000 " + paid.ToString(4) + " " + (kredit - paid).ToString(4) +
          " 0.0000 0.0000");
  // The payment is allocated in full, so its paid amount equals its debit and nothing is left
  // open.
  EXPECT_EQ(Row("PY-1", "{debet}, {amt_paid}, {Discrepancy}"),
            paid.ToString(4) + " " + paid.ToString(4) + " 0.0000");
  // The home currency basis is the documents' home amounts, the euro invoice is in euros.
  EXPECT_EQ(Row("PI-1", "{Kredit1}"), (Decimal(1000) * DollarRate(2)).Round(4).ToString(4));
  // The document is already in the supplier's currency, so its 300 appears unconverted; the home
  // column alone uses the euro rate.
  EXPECT_EQ(Row("PI-3", "{kredit}, {Kredit1}"),
            "300.0000 " + (Decimal(300) * EuroRate(2)).Round(4).ToString(4));
}

TEST_P(StatementColumnsTest, TheBeginningAddsTheUnrealisedDifferencesOfEarlierPeriods) {
  Invoice(1, "PI-1", Decimal(1000), "USD");
  ASSERT_TRUE(Post(1));
  // Read before any unrealised difference exists, so these two are the plain document balances to
  // which the expected values below add. The invoice is expected in them because its period lies
  // before period 3.
  Decimal home = Beginning(3, 1, "SUP2"), second = Beginning(3, 2, "SUP2");
  EXPECT_EQ(home, (Decimal(1000) * DollarRate(2)).Round(4));
  EXPECT_EQ(second, Decimal(1000));

  // A beginning takes in the periods before it, not its own. Period 3 therefore gets 1234.5 and
  // 0.25 from period 2; period 4 gets the -100 and 0.5 of period 3 as well, making 1134.5 and
  // 0.75.
  Unrealised("AP", 2, "E1", 1, "SUP2", "1234.5", "0.25");
  Unrealised("AP", 3, "E1", 1, "SUP2", "-100", "0.5");
  Unrealised("AP", 2, "E2", 1, "SUP2", "999", "9");    // another entity
  Unrealised("AR", 2, "E1", 1, "SUP2", "999", "9");    // another application
  // SUP3 has no document in this test, so its beginning consists of this difference alone: 50 in
  // the home currency.
  Unrealised("AP", 2, "E1", 7, "SUP3", "50", "0.75");  // the euro supplier

  struct Case {
    int period, basis;
    std::string supplier;
    Decimal expected;
  };
  // The rows of entity E2 and application AR carry 999 and 9, large enough to spoil each SUP2 sum
  // that wrongly took them in.
  const std::vector<Case> cases = {
      {3, 1, "SUP2", home + *Decimal::Parse("1234.5")},
      {4, 1, "SUP2", home + *Decimal::Parse("1134.5")},
      {3, 2, "SUP2", second + *Decimal::Parse("0.25")},
      {4, 2, "SUP2", second + *Decimal::Parse("0.75")},
      // The dollar supplier's own basis is the second currency's.
      {4, 3, "SUP2", second + *Decimal::Parse("0.75")},
      {2, 1, "SUP2", Decimal(0)},
      // A euro supplier's own basis has no unrealised differences; the home basis has.
      {3, 3, "SUP3", Decimal(0)},
      {3, 1, "SUP3", Decimal(50)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.period) + "/" + std::to_string(c.basis) + "/" + c.supplier);
    // Compared as text with four places, so a difference in trailing zeros does not count while
    // one in the fourth place does.
    EXPECT_EQ(Beginning(c.period, c.basis, c.supplier).ToString(4), c.expected.ToString(4));
  }
}

TORVA_FOR_EACH_ENGINE(StatementColumnsTest);

}  // namespace
}  // namespace ledgertest
