// The supplier list played through the scripted driver on a fresh database of each engine:
// the suppliers the login may see (the user's range of groups A and the company's limit by
// the login's entities), the panel and the open invoices or cheques of the highlighted
// supplier with their totals, the buttons the supplier's blocks close, and the print.

#include <gtest/gtest.h>

#include <string>

#include "platform/quarn/Globals.h"
#include "platform/quarn/UserPreferences.h"
#include "platform/report/ReportOutput.h"
#include "tests/torva/SupplierTest.h"
#include "torva/supplier/SupplierWindows.h"

namespace suppliertest {
namespace {

class SupplierListTest : public SupplierTest {
 protected:
  void SetUp() override {
    SupplierTest::SetUp();
    if (!Ready()) return;
    AddGLGroupsOfTwoEntities();
    AddSupplier("S0", "Group Zero", false, "", "LOCAL");
    AddSupplier("S1", "Sinar Jaya", false, "", "LOCAL");
    AddSupplier("S2", "Maju Terus", false, "", "IMPORT");
    AddSupplier("S5", "Far Away", false, "", "LOCAL");
    Sql("update DBA.APSupplier set GroupA_ID = 1 where SuppID = 'S1'");
    Sql("update DBA.APSupplier set GroupA_ID = 2 where SuppID = 'S2'");
    Sql("update DBA.APSupplier set GroupA_ID = 5 where SuppID = 'S5'");
    GroupRange(1, 2);
    Setting("HomeCurrency", "IDR");
  }

  // The user's range of groups A, in the INI home of the preferences.
  static void GroupRange(long from, long to) {
    quarn::UserPreferences preferences(quarn::APPreferences());
    ASSERT_TRUE(preferences.SaveText("Preserved", "Glo:FromSuppGroup", std::to_string(from)));
    ASSERT_TRUE(preferences.SaveText("Preserved", "Glo:ToSuppGroup", std::to_string(to)));
  }

  // An open instalment of a purchase invoice of the supplier, in the home currency.
  void AddInvoice(int sys, const std::string& number, const std::string& supplier,
                  const std::string& amount) {
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TransCode, TrNo, SuppID, CurrencyID, Void_, "
        "XRPeriod, TrDate) values ('HQ', " +
        std::to_string(sys) + ", 1, '" + number + "', '" + supplier + "', 'IDR', 0, 3, "
        "'2024-05-10')");
    Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, Amount) values ('HQ', " +
        std::to_string(sys) + ", 1, " + amount + ")");
  }
  void AddCheque(const std::string& number, const std::string& supplier, const std::string& amount,
                 bool cleared = false) {
    Sql("insert into DBA.CACHECKS (ChkNo, SupplierID, Amount1, Cleared, Effective) values ('" +
        number + "', '" + supplier + "', " + amount + ", " + (cleared ? "1" : "0") +
        ", '2024-05-20')");
  }
};

// Which suppliers the list shows: group A within the user's range, bounds included, and,
// when the company limits suppliers by login, a G/L group with accounts for an entity of
// the login; a limit that is neither 0 nor 1 shows nobody.
TEST_P(SupplierListTest, TheListShowsTheSuppliersTheLoginMaySee) {
  struct Case {
    long from, to;
    const char* limited;
    const char* rows;  // the expect lines of the list
  } cases[] = {
      {1, 2, "0", "  expect ?List rows 2\n  expect ?List row 1 \"S1\"\n  expect ?List row 2 \"S2\"\n"},
      {0, 0, "0", "  expect ?List rows 1\n  expect ?List row 1 \"S0\"\n"},
      {0, 9, "1", "  expect ?List rows 3\n  expect ?List row 1 \"S0\"\n  expect ?List row 2 \"S1\"\n"
                  "  expect ?List row 3 \"S5\"\n"},
      {0, 9, "2", "  expect ?List rows 0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to) + " limited " + c.limited);
    Sql("delete from DBA.PXConfig where Name = 'QEV_Supplier_UserLimited'");
    Setting("QEV_Supplier_UserLimited", c.limited);
    GroupRange(c.from, c.to);
    EXPECT_EQ(Play(std::string("window \"Supplier\"\n") + c.rows + "  close\n", &torva::TAPSUPPLIER),
              Strings{});
  }
}

// The highlighted supplier's panel, its open invoices or open cheques and their totals;
// another supplier brings its own, one without any shows none and totals 0.
TEST_P(SupplierListTest, TheLowerListsAndTotalsAreTheHighlightedSuppliers) {
  Sql("update DBA.APSupplier set City = 'Bogor', CreditLimit = 2500000, CreditStatus = 2, "
      "IgnoreCL_ = 1 where SuppID = 'S1'");
  AddInvoice(1, "PI1", "S1", "1000000");
  AddInvoice(2, "PI2", "S1", "250000.5");
  AddInvoice(3, "PI3", "S2", "75");
  AddCheque("C1", "S1", "300");
  AddCheque("C2", "S1", "120", true);
  EXPECT_EQ(Play(R"(
window "Supplier"
  expect ?APS4:City "Bogor"
  expect ?LOC:CreditStatus "Doubtful"
  expect ?IgnoreMarker visible
  expect ?InvoiceList visible
  expect ?CheckList hidden
  expect ?InvoiceList rows 2
  expect ?InvoiceList row 1 "10-05-2024" "PI1"
  expect ?OUTSTANDING_INVOICES "1,250,000.50"
  set ?OUTSTANDINGOPTION 1
  expect ?InvoiceList hidden
  expect ?CheckList visible
  expect ?CheckList rows 1
  expect ?CheckList row 1 "C1"
  expect ?OUTSTANDING_CHECKS "300.00"
  key Down ?List
  expect ?List "S2"
  expect ?IgnoreMarker hidden
  expect ?LOC:CreditStatus "Normal"
  expect ?CheckList rows 0
  expect ?OUTSTANDING_CHECKS "0.00"
  set ?OUTSTANDINGOPTION 0
  expect ?InvoiceList rows 1
  expect ?OUTSTANDING_INVOICES "75.00"
  close
)",
                 &torva::TAPSUPPLIER),
            Strings{});
  EXPECT_TRUE(Sent("select sum(Discrepancy1) from DBA.vInvoiceToPay_Ccy1 where SuppID='S1'"));
  EXPECT_TRUE(Sent("select sum(Amount1) from DBA.vCACheckHistoryAPOtd where SupplierID='S2'"));
}

// A supplier blocked for AP closes the statement, advances and open items; one blocked
// for purchases closes the purchase history and open orders.
TEST_P(SupplierListTest, ASuppliersBlocksCloseItsInquiries) {
  Sql("update DBA.APSupplier set BlockAP_ = 1 where SuppID = 'S1'");
  Sql("update DBA.APSupplier set BlockPurchase_ = 1 where SuppID = 'S2'");
  EXPECT_EQ(Play(R"(
window "Supplier"
  expect ?SupplierStatement disabled
  expect ?Advance disabled
  expect ?Outstanding disabled
  expect ?PurchaseHistory enabled
  expect ?OutstandingOrder enabled
  key Down ?List
  expect ?SupplierStatement enabled
  expect ?PurchaseHistory disabled
  expect ?OutstandingOrder disabled
  press ?SupplierStatement
window "Supplier Statement"
  expect ?APS4:SUPPID "S2"
  close
window "Supplier"
  close
)",
                 &torva::TAPSUPPLIER),
            Strings{});
}

// Print prints the master list of suppliers under its report identifier.
TEST_P(SupplierListTest, PrintPrintsTheSupplierMasterList) {
  RegisterReport("1010027", "AP_Supplier.rpt");
  report::ReportOutput::Shared().ClearRecords();
  EXPECT_EQ(Play("window \"Supplier\"\n  press ?Print\n  close\n", &torva::TAPSUPPLIER), Strings{});
  EXPECT_TRUE(Sent("Select DBA.PX_CallReportID('1010027" + std::string(25, ' ') + "')"));
  auto printed = report::ReportOutput::Shared().LastRecord();
  ASSERT_TRUE(printed);
  EXPECT_EQ(printed->title, "Master Supplier");
  if (std::string text = LastPrintedText(); !text.empty()) {
    for (const char* shown : {"Master Supplier", "Supplier ID", "Sinar Jaya", "Maju Terus", "4 suppliers"}) {
      EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
    }
  }
}

TORVA_FOR_EACH_ENGINE(SupplierListTest);

}  // namespace
}  // namespace suppliertest
