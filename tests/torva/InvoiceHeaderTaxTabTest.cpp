// The purchase invoice header form's Tax tab played on each engine: the change of the
// tax invoice number (the old one kept as cancelled), the tax calculation on an invoice
// with and without lines, and the tax invoice date setting the tax rate period, which
// must cover the date.

#include <string>
#include <vector>

#include "PurchaseInvoiceFormTest.h"
#include "server/PassThrough.h"

namespace {

using purchasetest::PurchaseInvoiceFormTest;
using Strings = std::vector<std::string>;

class InvoiceHeaderTaxTabTest : public PurchaseInvoiceFormTest {};

// "Change Tax Number" keeps the number in effect as cancelled, under the prefix before the
// invoice's number, and empties it for its replacement; without a prefix nothing changes.
TEST_P(InvoiceHeaderTaxTabTest, ChangeTaxNumberKeepsTheOldNumberAsCancelled) {
  StoredInvoice(", Tax, TaxInvoiceNo, TaxInvoiceDate", ", 100, 'FP-1', '2024-03-05'", true);
  const char* script = R"(window "PurchaseInvoice - Record Will Be Changed"
  tab ?Tab:7
  expect ?TaxCancel:Prompt hidden
  expect ?ChangeTaxNo enabled
  press ?ChangeTaxNo
)";
  Load();
  EXPECT_EQ(
      Play(std::string(script) + R"(  message "Warning" "Missing Prefix for previous invoice no"
  expect ?RPT:TaxInvoiceNo "FP-1"
  press ?Cancel
)",
           runtime::kChangeRecord),
      Strings{});
  EXPECT_EQ(Rows("select TaxCancel, TaxInvoiceNo from DBA.RPTransHdr"), "0|FP-1");
  EXPECT_EQ(Rows("select count(*) from DBA.RPTaxNoHistory"), "0");

  quarn::SETCONFIG("AP_PrevNoPrefix", "G", "G", "X-");
  Load();
  EXPECT_EQ(Play(std::string(script) + R"(  expect ?RPT:TaxInvoiceNo ""
  expect ?TaxCancel:Prompt visible
  expect ?ChangeTaxNo disabled
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select TaxCancel, TaxInvoiceNo from DBA.RPTransHdr"), "1|");
  EXPECT_EQ(Rows("select SiteID, Sys, No_, PrevTrNo, TaxInvoiceNo, TaxInvoiceDate, rtrim(LoginID) "
                 "from DBA.RPTaxNoHistory"),
            "JKT|7|1|X-PI0007|FP-1|2024-03-05|ANN");
  // Nothing is left to cancel now: the database refuses and keeps what it has.
  EXPECT_FALSE(server::PassThrough::Execute("NoResultCall DBA.RP_DuplicateInv4Tax('JKT',7,'ANN')"));
  EXPECT_EQ(Rows("select count(*) from DBA.RPTaxNoHistory"), "1");
}

// An invoice with an advance line that carries tax does not go to no tax; another change
// of an invoice with lines shows in them when the window is opened again.
TEST_P(InvoiceHeaderTaxTabTest, TheTaxCalculationOfAnInvoiceWithLines) {
  StoredInvoice();
  Sql("insert into DBA.INGLGroup (ID, X) values ('ADV', 1)");
  Sql("insert into DBA.INTaxGroup (ID) values ('G1')");
  Sql("insert into DBA.INTaxDetail (ID, TypeID, Rate) values ('G1', 'VAT', 10)");
  Sql("insert into DBA.INItem (ItemID, Description, GL_GroupID, Tax_GroupID) values ('A1', "
      "'Advance', 'ADV', 'G1')");
  Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT, Qty) values "
      "('JKT', 7, 1, 'A1', 'N', 1, 1)");
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  tab ?Tab:7
  set ?RPT:TaxCalc "N"
  message "Warning" "Cannot change tax calculation into No Tax Calculation.|This transaction has one or more advance details that have tax rate."
  expect ?RPT:TaxCalc "Exclude"
  expect ?List enabled
  set ?RPT:TaxCalc "I"
  message "Information" "Changes will be refreshed after window is reopened"
  expect ?List disabled
  expect ?List:2 disabled
  expect ?Approve disabled
  press ?OK
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select TaxCalc from DBA.RPTransHdr"), "I");
}

// A new invoice without tax has no tax invoice date; with tax again it takes the
// document's date and the tax period covering it.
TEST_P(InvoiceHeaderTaxTabTest, TheTaxCalculationOfANewInvoice) {
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Added"
  set ?RPT:TrDate "12-03-2024"
  tab ?Tab:7
  expect ?RPT:TaxInvoiceDate "12-03-2024"
  set ?RPT:TaxCalc "N"
  expect ?RPT:TaxInvoiceDate ""
  expect ?RPT:XRPeriodTax disabled
  set ?RPT:TaxCalc "E"
  expect ?RPT:TaxInvoiceDate "12-03-2024"
  expect ?RPT:XRPeriodTax "3"
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
}

// The rate periods of the type PT's rate type 'TX': the first half of March and the
// second, and a period of another rate type over the whole month.
class TaxRatePeriodTest : public InvoiceHeaderTaxTabTest {
 protected:
  void SetUp() override {
    InvoiceHeaderTaxTabTest::SetUp();
    if (!Ready()) return;
    for (const char* sql : {
             "insert into DBA.RPTRType (TrType, SiteID, Description, Numbering, TransCode, RP_, "
             "System_, CL, TaxCalc, UseOrder, UseProject, EntityID, XRType, XRTypeTax) values "
             "('PT', 'JKT', 'Rated', '2', 1, 0, 0, 0, 'E', 0, 0, 'E2', 'TX', 'TX')",
             "insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PT', 'ANN')",
             "insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values (10, "
             "'2024-03-01', '2024-03-15', 'TX'), (11, '2024-03-16', '2024-03-31', 'TX'), (12, "
             "'2024-03-01', '2024-03-31', 'OT')",
             "insert into DBA.PXXRPeriodTax (XRPeriod, Date1, Date2, XRType) values (10, "
             "'2024-03-01', '2024-03-15', 'TX'), (11, '2024-03-16', '2024-03-31', 'TX'), (12, "
             "'2024-03-01', '2024-03-31', 'OT')",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (10, 'IDR', 'USD', "
             "15500), (10, 'IDR', 'IDR', 1), (11, 'IDR', 'USD', 15600), (11, 'IDR', 'IDR', 1)",
         }) {
      Sql(sql);
    }
    StoredInvoice(", TrDate, TaxInvoiceDate, XRPeriodTax", ", '2024-03-10', '2024-03-10', 10");
    Sql("update DBA.RPTransHdr set TrType = 'PT', XRPeriod = 10");
  }
};

// With the default settings the user picks the tax rate period: a date accepted clears it;
// a period typed must exist and cover the tax invoice date, whatever its rate type.
TEST_P(TaxRatePeriodTest, ThePeriodTypedMustCoverTheTaxInvoiceDate) {
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  tab ?Tab:7
  set ?RPT:TaxInvoiceDate "20-03-2024"
  expect ?RPT:XRPeriodTax "0"
  expect ?RPT:XRPeriodTax focused
  set ?RPT:XRPeriodTax "10"
  expect ?RPT:XRPeriodTax "0"
  set ?RPT:XRPeriodTax "99"
  expect ?RPT:XRPeriodTax "0"
  set ?RPT:XRPeriodTax "12"
  expect ?RPT:XRPeriodTax "12"
  expect ?PTAX:XRType "OT"
  press ?OK
)",
                 runtime::kChangeRecord),
            Strings{});
  EXPECT_EQ(Rows("select TaxInvoiceDate, XRPeriodTax from DBA.RPTransHdr"), "2024-03-20|12");
}

// With the rate periods bound to the dates, the tax invoice date brings the tax period of
// its date; a rate period that belongs to neither date is taken away.
TEST_P(TaxRatePeriodTest, BoundPeriodsFollowTheTaxInvoiceDate) {
  quarn::SETCONFIG("AP_AllowApprovePurchaseWithout", "G", "G", "0");
  quarn::SETCONFIG("AP_AllowChangePurchaseRateID", "G", "G", "1");
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  tab ?Tab:7
  set ?RPT:TaxInvoiceDate "20-03-2024"
  expect ?RPT:XRPeriodTax "11"
  expect ?RPT:XRPeriod "10"
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
  Sql("update DBA.RPTransHdr set XRPeriod = 12");
  Load();
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Changed"
  tab ?Tab:7
  set ?RPT:TaxInvoiceDate "12-03-2024"
  message "Warning" "Exchange Rate = 12 is not appropriate for this transaction"
  expect ?RPT:XRPeriod "0"
  expect ?RPT:XRPeriodTax "10"
  press ?Cancel
)",
                 runtime::kChangeRecord),
            Strings{});
}

TORVA_FOR_EACH_ENGINE(InvoiceHeaderTaxTabTest);
TORVA_FOR_EACH_ENGINE(TaxRatePeriodTest);

}  // namespace
