// The unit and currency conversions and the has-lines test on each engine, called as the
// line form calls them and through the module's export table: a conversion within one
// unit or currency reads nothing; a missing row, a factor or a rate of 0 gives 0.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/quarn/Globals.h"
#include "tests/torva/ModuleWindowTest.h"
#include "torva/frame/ModuleExports.h"
#include "torva/purchase/PurchaseProcedures.h"

namespace {

core::Decimal D(const char* text) { return *core::Decimal::Parse(text); }

class LineConversionsTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_CCY1() = "IDR";
    for (const char* sql : {
             "insert into DBA.INUnitSetDtl (UnitSetID, UnitID, Factor) values ('S1', 'A', 2)",
             "insert into DBA.INUnitSetDtl (UnitSetID, UnitID, Factor) values ('S1', 'B', 5)",
             "insert into DBA.INUnitSetDtl (UnitSetID, UnitID, Factor) values ('S1', 'Z', 0)",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (3, 'IDR', 'USD', 15000)",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (3, 'IDR', 'EUR', 16000)",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (3, 'IDR', 'SGD', 0)",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (4, 'IDR', 'IDR', 1)",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (4, 'IDR', 'USD', 14000)",
             "insert into DBA.RPTransDtl (SiteID, Sys, LineNo) values ('HQ', 7, 1)",
         }) {
      Sql(sql);
    }
  }
};

TEST_P(LineConversionsTest, AQuantityGoesThroughTheBaseUnitOfItsSet) {
  struct Case {
    const char *set, *from, *to, *quantity, *converted;
  } cases[] = {
      {"S1", "PCS", "PCS", "2.50005", "2.5001"},  // the same unit: nothing read, stored
      {"S1", "A", "B", "10", "25"},
      {"S1", "B", "A", "25", "10"},
      {"S1", "A", "B", "0.3333", "0.8335"},  // 0.16665 stored as 0.1667, then times 5
      {"S1", "A", "X", "10", "0"},          // a unit the set lacks
      {"S1", "X", "A", "10", "0"},
      {"S2", "A", "B", "10", "0"},
      {"S1", "Z", "A", "10", "0"},  // a factor of 0
      {"S1", "A", "Z", "10", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(torva::INGETCONVUNIT2_AP(c.set, c.from, c.to, D(c.quantity)), D(c.converted))
        << c.from << " to " << c.to;
  }
}

TEST_P(LineConversionsTest, AnAmountGoesThroughTheHomeCurrencyAtThePeriodsRates) {
  struct Case {
    core::LONG period;
    const char *from, *to, *amount, *converted;
  } cases[] = {
      {3, "USD", "EUR", "10", "9.375"},
      {3, "EUR", "EUR", "10.00004", "10"},  // the same currency: nothing read, stored
      {3, "USD", "JPY", "10", "0"},         // no rate of the to-currency
      {3, "JPY", "USD", "10", "0"},
      {3, "USD", "SGD", "10", "0"},  // a rate of 0
      {3, "SGD", "USD", "10", "0"},
      {3, "USD", "IDR", "10", "0"},  // the home currency has no row of its own in period 3
      {4, "USD", "IDR", "10", "140000"},
      {4, "IDR", "USD", "140000", "10"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(torva::INGETCONVCURR2_AP(c.period, c.from, c.to, D(c.amount)), D(c.converted))
        << c.period << " " << c.from << " to " << c.to;
  }
}

TEST_P(LineConversionsTest, ADocumentHasLinesOnlyUnderItsOwnSiteAndNumber) {
  EXPECT_EQ(torva::APDETAILSEXIST("HQ", 7), 1);
  EXPECT_EQ(torva::APDETAILSEXIST("HQ    ", 7), 1);
  EXPECT_EQ(torva::APDETAILSEXIST("HQ        XY", 7), 1);  // cut to the site's ten characters
  EXPECT_EQ(torva::APDETAILSEXIST("  HQ", 7), 0);
  EXPECT_EQ(torva::APDETAILSEXIST("BR", 7), 0);
  EXPECT_EQ(torva::APDETAILSEXIST("HQ", 8), 0);
}

TEST_P(LineConversionsTest, TheExportedFunctionsTakeAndGiveTheSuitesValues) {
  std::vector<core::ProcedureValue> unit{std::string("S1"), std::string("A"), std::string("B"),
                                         10.0};
  EXPECT_EQ(std::get<double>(torva::CallExported("INGETCONVUNIT2_AP", unit)), 25.0);
  std::vector<core::ProcedureValue> money{3LL, std::string("USD"), std::string("EUR"), 10.0};
  EXPECT_EQ(std::get<double>(torva::CallExported("INGETCONVCURR2_AP", money)), 9.375);
  std::vector<core::ProcedureValue> lines{std::string("HQ"), 7LL};
  EXPECT_EQ(std::get<long long>(torva::CallExported("APDETAILSEXIST", lines)), 1);
}

TORVA_FOR_EACH_ENGINE(LineConversionsTest);

}  // namespace
