// AP_CopyTaxGroup called as the copy dialog sends it, and the ending balance of the view
// VAPBALANCE, on the suite's schema of each engine.

#include <gtest/gtest.h>

#include <string>

#include "platform/records/Schema.h"
#include "server/PassThrough.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"

namespace {

using server::PassThrough;
using testsupport::PassThroughRows;

class SupplierRoutinesTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }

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

// The open rest of each instalment: what the allocations of payers that are not void have
// left, in the home currency at the document's rate period; void and other documents are
// not listed.
TEST_P(SupplierRoutinesTest, TheOpenInstalmentsAreWhatPayersLeftInTheHomeCurrency) {
  Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('HomeCurrency', 'G', 'G', "
      "'IDR')");
  Sql("insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (3, 'IDR', 'USD', 16250.5)");
  // Site, Sys, kind, number, supplier, currency, void.
  for (const char* header :
       {"'HQ', 1, 1, 'PI1', 'S1', 'IDR', 0", "'HQ', 2, 1, 'PI2', 'S1', 'USD', 0",
        "'HQ', 3, 1, 'PI3', 'S1', 'IDR', 1", "'HQ', 4, 12, 'PY1', 'S1', 'IDR', 0",
        "'HQ', 5, 12, 'PY2', 'S1', 'IDR', 1", "'HQ', 6, 11, 'CA1', 'S2', 'IDR', 0"}) {
    Sql(std::string("insert into DBA.RPTransHdr (SiteID, Sys, TransCode, TrNo, SuppID, "
                    "CurrencyID, Void_, XRPeriod) values (") +
        header + ", 3)");
  }
  for (const char* instalment : {"'HQ', 1, 1, 1000000", "'HQ', 1, 2, 500000", "'HQ', 2, 1, 100",
                                 "'HQ', 3, 1, 700", "'HQ', 6, 1, 250"}) {
    Sql(std::string("insert into DBA.RPPmtSch (SiteID, Sys, No_, Amount) values (") + instalment +
        ")");
  }
  // PY1 pays 400,000 of the first instalment and 40 dollars; the void PY2 pays nothing.
  // PY1 stands approved at its number, so its allocations are made from the statement.
  Sql("insert into DBA.RPPmtAllocation (SiteID, No_, TrNo, SchSiteID, SchSys, SchNo_, Amount, "
      "FromMovt) values ('HQ', 1, 'PY1', 'HQ', 1, 1, 400000, 1)");
  Sql("insert into DBA.RPPmtAllocation (SiteID, No_, TrNo, SchSiteID, SchSys, SchNo_, Amount, "
      "FromMovt) values ('HQ', 2, 'PY1', 'HQ', 2, 1, 40, 1)");
  Sql("insert into DBA.RPPmtAllocation (SiteID, No_, TrNo, SchSiteID, SchSys, SchNo_, Amount) "
      "values ('HQ', 3, 'PY2', 'HQ', 1, 2, 500000)");
  EXPECT_EQ(PassThroughRows("select TrNo, No_, SuppID, Discrepancy, Discrepancy1 from "
                            "DBA.vInvoiceToPay_Ccy1 order by Sys, No_"),
            "PI1|1|S1|600000|600000;PI1|2|S1|500000|500000;PI2|1|S1|60|975030;CA1|1|S2|250|250");
}

TEST_P(SupplierRoutinesTest, TheOpenChequesAreTheSuppliersChequesTheBankHasNotPaid) {
  for (const char* cheque :
       {"'C1', 'S1', 100, 0", "'C2', 'S1', 50, 1", "'C3', '', 70, 0", "'C4', 'S2', 25.5, 0"}) {
    Sql(std::string("insert into DBA.CACHECKS (ChkNo, SupplierID, Amount1, Cleared) values (") +
        cheque + ")");
  }
  EXPECT_EQ(PassThroughRows("select ChkNo, SupplierID, Amount1 from DBA.vCACheckHistoryAPOtd "
                            "order by ChkNo"),
            "C1|S1|100;C4|S2|25.5");
}

TORVA_FOR_EACH_ENGINE(SupplierRoutinesTest);

}  // namespace
