// AP_CopyTaxGroup called as the copy dialog sends it, and the ending balance of the view
// VAPBALANCE, on the suite's schema of each engine.

#include <gtest/gtest.h>

#include <string>

#include "platform/quarn/Schema.h"
#include "server/PassThrough.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"

namespace {

using server::PassThrough;
using testsupport::PassThroughRows;

class SupplierRoutinesTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &quarn::CreateSchema; }

  static void Sql(const std::string& sql) {
    server::Status status = PassThrough::Execute(sql);
    ASSERT_TRUE(status) << sql << ": " << status.Message();
  }
  static void TaxGroup(const char* supplier, const char* item, const char* group) {
    Sql(std::string("insert into DBA.APSupplierTaxGroup (SuppID, ItemID, TaxGroupID, ChangedBy) "
                    "values ('") +
        supplier + "', '" + item + "', '" + group + "', 'ANN')");
  }
  static std::string TaxGroups() {
    return PassThroughRows(
        "select SuppID, ItemID, TaxGroupID from DBA.APSupplierTaxGroup order by SuppID, ItemID");
  }
  static server::Status Copy(const std::string& from, const std::string& to) {
    return PassThrough::Execute("NoResultCall \"DBA\".AP_CopyTaxGroup('" + from + "','" + to +
                                "')");
  }
};

TEST_P(SupplierRoutinesTest, ACopyAddsTheItemsTheOtherSupplierLacksAndKeepsItsOwn) {
  for (const char* supplier : {"S1", "S2", "O'NEIL"}) {
    Sql(std::string("insert into DBA.APSupplier (SuppID, SuppName) values ('") +
        (std::string(supplier) == "O'NEIL" ? "O''NEIL" : supplier) + "', 'x')");
  }
  TaxGroup("S1", "BOLT", "VAT11");
  TaxGroup("S1", "NUT", "VAT11");
  TaxGroup("S2", "NUT", "EXEMPT");  // S2's own choice for the item stands
  ASSERT_TRUE(Copy("S1", "S2"));
  ASSERT_TRUE(Copy("S1", "O''NEIL"));
  EXPECT_EQ(TaxGroups(),
            "O'NEIL|BOLT|VAT11;O'NEIL|NUT|VAT11;S1|BOLT|VAT11;S1|NUT|VAT11;S2|BOLT|VAT11;"
            "S2|NUT|EXEMPT");
  // Once more changes nothing, and a supplier copied onto itself neither.
  ASSERT_TRUE(Copy("S1", "S2"));
  ASSERT_TRUE(Copy("S1", "S1"));
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.APSupplierTaxGroup"), "6");
}

TEST_P(SupplierRoutinesTest, ACopyToASupplierThatDoesNotExistCopiesNothing) {
  Sql("insert into DBA.APSupplier (SuppID, SuppName) values ('S1', 'x')");
  TaxGroup("S1", "BOLT", "VAT11");
  for (const char* target : {"NOBODY", ""}) {
    server::Status status = Copy("S1", target);
    EXPECT_TRUE(status) << status.Message();
  }
  EXPECT_EQ(TaxGroups(), "S1|BOLT|VAT11");
}

TEST_P(SupplierRoutinesTest, TheViewsEndingBalanceIsExactBeyondFifteenDigits) {
  Sql("insert into DBA.APBalance (SuppID, PeriodID, EntityID, Beginning, Purchase, Purch_Return, "
      "Payment, DB_Adjust, CR_Adjust) values ('S1', 5, 'ENT1', 987654321098765.4321, "
      "100000000000000.0001, 0.0002, 50.5, 1, 2)");
  Sql("insert into DBA.APBalance (SuppID, PeriodID, EntityID, Beginning, Purchase, Purch_Return, "
      "Payment, DB_Adjust, CR_Adjust) values ('S1', 6, 'ENT1', 100, 50, 5, 30, 2, 1)");
  EXPECT_EQ(PassThroughRows("select PeriodID, Ending from DBA.VAPBALANCE order by PeriodID"),
            "5|1087654321098715.932;6|114");
}

TORVA_FOR_EACH_ENGINE(SupplierRoutinesTest);

}  // namespace
