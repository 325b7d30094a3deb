// The purchase history and the outstanding purchase orders played through the scripted
// driver on each engine over one fixture: a supplier whose code holds a quote with two
// receivings and a return (latest first, each with only its own lines) and an inventory
// transfer that never shows, a blocked supplier, two purchase orders of which one line is
// fully received, a sales order of the same supplier, and the picture settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "demo/DemoWriters.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/AP.h"
#include "platform/records/Record.h"
#include "platform/report/ReportOutput.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/inquiry/InquiryWindows.h"

namespace {

using Strings = std::vector<std::string>;

// Each test gets the same rows, puts a supplier in the global record and plays a script against a
// window procedure. The opening state is therefore the database plus globals, and both must be set
// before Play.
class PurchaseHistoryTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    // When the base fixture is not ready, no rows are inserted and the report folder is left
    // alone.
    if (!Ready()) return;
    report::ReportOutput::Shared().SetFolder(folder_->Path());
    // The apostrophe in the code makes the windows handle a quote in the supplier key; here it is
    // doubled by hand, while the helpers below use Quote.
    Sql("insert into DBA.APSupplier (SuppID, SuppName, CurrencyID, BlockPurchase_) values "
        "('O''NEIL', 'O''Neil Trading', 'IDR', 0), ('BLOCKED', 'Blocked', 'IDR', 1)");
    Sql("insert into DBA.INItem (ItemID, Description, UnitID) values ('BOLT', 'Steel bolt', "
        "'PCS'), ('NUT', 'Steel nut', 'PCS')");
    Receiving(1, "RC-1", "2026-02-03", 1, "O'NEIL");
    Receiving(2, "RC-2", "2026-02-20", 1, "O'NEIL");
    Receiving(3, "RT-1", "2026-02-25", 2, "O'NEIL");
    // Kind 5 is the transfer. It carries the same supplier and a February date, so neither of
    // those can be what keeps it out of the history or the print.
    Receiving(4, "TR-1", "2026-02-27", 5, "O'NEIL");
    Receiving(5, "RC-B", "2026-02-05", 1, "BLOCKED");
    // The last two arguments name the order line a receiving fills; 0, 0 means none. Bolts of PO-1
    // arrive as 10 here and 4 on RC-2, which uses up the 14 ordered.
    Line(1, 1, "BOLT", "10", 1, 1);
    Line(1, 2, "NUT", "5", 1, 2);
    Line(2, 1, "BOLT", "4", 1, 1);
    // The return names no order line, so the received nuts of PO-1 stay at 5 and are not reduced
    // to 3.5.
    Line(3, 1, "NUT", "1.5", 0, 0);
    Line(5, 1, "BOLT", "9", 0, 0);
    // Two purchase orders and a sales order of the same supplier; the bolts of PO-1 are
    // all received (10 + 4 of 14), its nuts 5 of 8.
    Order(1, "PO-1", "2026-01-20", 51, "O'NEIL");
    Order(2, "PO-2", "2026-02-01", 51, "O'NEIL");
    // Kind 52 is the sales order; its line has 2 nuts with nothing received, so only the kind can
    // keep it out of the outstanding list.
    Order(3, "SO-1", "2026-02-02", 52, "O'NEIL");
    OrderLine(1, 1, "BOLT", "14", "1400");
    OrderLine(1, 2, "NUT", "8", "800");
    OrderLine(2, 1, "BOLT", "3", "333");
    OrderLine(3, 1, "NUT", "2", "200");
  }

  void TearDown() override {
    // The report output is shared by the whole process, so the folder is reset before the base
    // fixture tears down.
    report::ReportOutput::Shared().SetFolder({});
    ModuleWindowTest::TearDown();
  }

  // The net amount is 100 times sys and the invoice is PI- plus sys, so receiving 1 shows 100.0000
  // and PI-1. Each row is approved, not void and names PO-1.
  void Receiving(int sys, const std::string& number, const std::string& date, int kind,
                 const std::string& supplier) {
    Sql("insert into DBA.INTransHdr (SiteID, Sys, TrNo, TrDate, Transcode, Approved, SuppID, "
        "CurrencyID, NetAmt, Void_, OrderNo, InvoiceNo) values ('S1', " +
        std::to_string(sys) + ", '" + number + "', '" + date + "', " + std::to_string(kind) +
        ", 1, '" + Quote(supplier) + "', 'IDR', " + std::to_string(100 * sys) +
        ", 0, 'PO-1', 'PI-" + std::to_string(sys) + "')");
  }
  // The unit price is fixed at 12.3456, four decimals, so a two-decimal picture shows 12.35 and a
  // four-decimal one shows it whole.
  void Line(int sys, int no, const std::string& item, const std::string& qty, int orderSys,
            int orderLine) {
    Sql("insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, QT, UnitID, UnitPrice, NetAmt, "
        "GrossAmt, TaxAmt, OrderSiteID, OrderSys, OrderLineNo) values ('S1', " +
        std::to_string(sys) + ", " + std::to_string(no) + ", '" + item + "', " + qty +
        ", 'PCS', 12.3456, 100, 111, 11, 'S1', " + std::to_string(orderSys) + ", " +
        std::to_string(orderLine) + ")");
  }
  void Order(int sys, const std::string& number, const std::string& date, int kind,
             const std::string& supplier) {
    Sql("insert into DBA.PSTransHdr (SiteID, Sys, TrNo, TrDate, TransCode, SuppID, CurrencyID, "
        "Void_, TrManualRef2) values ('S1', " +
        std::to_string(sys) + ", '" + number + "', '" + date + "', " + std::to_string(kind) +
        ", '" + Quote(supplier) + "', 'IDR', 0, 'REF-" + number + "')");
  }
  // The quantity goes into both Qty and QT, so ordered and unit quantities agree.
  void OrderLine(int sys, int no, const std::string& item, const std::string& qty,
                 const std::string& taxable) {
    Sql("insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, Qty, QT, UnitID, Taxable) "
        "values ('S1', " +
        std::to_string(sys) + ", " + std::to_string(no) + ", '" + item + "', " + qty + ", " + qty +
        ", 'PCS', " + taxable + ")");
  }
  // Doubles each single quote for use inside an SQL literal: O'NEIL becomes O''NEIL.
  static std::string Quote(const std::string& text) {
    std::string quoted;
    for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted;
  }
  // The windows take their supplier from this global record. It is cleared first so that no other
  // field survives from an earlier load.
  static void LoadSupplier(const char* supplier) {
    records::ClearRecord(quarn::APS4());
    quarn::APS4().SuppID = supplier;
  }
  // Runs the procedure under the script; the tests expect an empty list back.
  Strings Play(const std::string& script, void (*procedure)()) {
    testsupport::ScriptPlayer player(script);
    return player.Play(procedure);
  }
};

TEST_P(PurchaseHistoryTest, ReceivingsAndReturnsShowLatestFirstEachWithItsOwnLines) {
  LoadSupplier("O'NEIL");
  EXPECT_EQ(Play(R"script(
window "Purchase History"
  expect ?LIST rows 3
  expect ?LIST row 1 "25-02-2026" "RT-1" "IDR"
  expect ?LIST row 2 "20-02-2026" "RC-2"
  expect ?LIST row 3 "03-02-2026" "RC-1" "IDR" "" "" "100.0000" "PO-1" "PI-1"
  choose ?LIST 3
  expect ?LIST:4 rows 2
  expect ?LIST:4 row 1 "1" "BOLT" "Steel bolt" "10.0000" "PCS" "12.35" "100.0000" "111.0000" "11.0000"
  expect ?LIST:4 row 2 "2" "NUT"
  choose ?LIST 1
  expect ?LIST:4 rows 1
  expect ?LIST:4 row 1 "1" "NUT" "Steel nut" "1.5000"
  close
)script",
                 &torva::TM_POHISTORY),
            Strings{});
}

// The settings are stored before the window opens. Quantities drop from four decimals to two and
// prices rise from two to four.
TEST_P(PurchaseHistoryTest, TheSettingsGiveTheQuantityAndPricePictures) {
  Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('IN_QtyFormat', 'G', "
      "'G', '2'), ('Glo:PicturePrice', 'G', 'G', '4')");
  LoadSupplier("O'NEIL");
  EXPECT_EQ(Play(R"script(
window "Purchase History"
  choose ?LIST 3
  expect ?LIST:4 row 1 "1" "BOLT" "Steel bolt" "10.00" "PCS" "12.3456"
  close
)script",
                 &torva::TM_POHISTORY),
            Strings{});
  // The price setting is also left in the global after the window closes.
  EXPECT_EQ(quarn::GLO_PicturePrice(), 4);
}

// This supplier does have a receiving with a line, RC-B, so the empty lists come from the block
// and not from lack of data.
TEST_P(PurchaseHistoryTest, ABlockedSupplierShowsNothing) {
  LoadSupplier("BLOCKED");
  EXPECT_EQ(Play("window \"Purchase History\"\n  expect ?LIST rows 0\n  expect ?LIST:4 rows 0\n"
                 "  close\n",
                 &torva::TM_POHISTORY),
            Strings{});
}

// The nuts of PO-1 have 8 ordered and 5 received, so 3 remain and the amount is 800 * 3 / 8 = 300.
// PO-2 has no receiving and keeps its full 333.
TEST_P(PurchaseHistoryTest, OutstandingOrderLinesArePurchaseOrdersStillToBeReceived) {
  LoadSupplier("O'NEIL");
  EXPECT_EQ(Play(R"script(
window "Outstanding Purchase Order"
  expect ?LIST rows 2
  expect ?LIST row 1 "01-02-2026" "PO-2" "REF-PO-2" "BOLT" "Steel bolt" "3.0000" "IDR" "333.0000" "3.0000" "PCS" "0.0000" "3.0000"
  expect ?LIST row 2 "20-01-2026" "PO-1" "REF-PO-1" "NUT" "Steel nut" "8.0000" "IDR" "300.0000" "8.0000" "PCS" "5.0000" "3.0000"
  expect ?LIST width 8 100
  expect ?SORTLIST visible
  close
)script",
                 &torva::TM_POOUTSTANDING),
            Strings{});
}

// Column 8 is the amount; hiding it means width 0, while both rows still show.
TEST_P(PurchaseHistoryTest, WithoutThePriceRightTheAmountAndTheSortAreHidden) {
  AddLogin("VIEWER", 1);
  // The purchase window is governed by the right named TOutstandingSO. Level 1 opens it but does
  // not show prices.
  Grant("TOutstandingSO", "VIEWER", 1);
  ActAs("VIEWER");
  LoadSupplier("O'NEIL");
  EXPECT_EQ(Play(R"script(
window "Outstanding Purchase Order"
  expect ?LIST rows 2
  expect ?LIST width 8 0
  expect ?SORTLIST hidden
  expect ?SORTBUTTON hidden
  expect ?QRBSORTPROMPT hidden
  close
)script",
                 &torva::TM_POOUTSTANDING),
            Strings{});
  // At level 0 the message comes instead of the window, so the script expects no window at all.
  Grant("TOutstandingSO", "VIEWER", 0);
  EXPECT_EQ(
      Play(R"(message "Access Restricted" "Access denied !|You have no access to this window.")",
           &torva::TM_POOUTSTANDING),
      Strings{});
}

// The print covers the login's period by supplier, since the window hands it nothing.
TEST_P(PurchaseHistoryTest, ThePrintListsThePeriodsReceivingsBySupplier) {
  ASSERT_TRUE(demo::WriteInquiryPrints());
  Sql("insert into DBA.PXPeriod (PeriodID, Description, StartDate, EndDate, Year, Month) values "
      "(2, 'February', '2026-02-01', '2026-02-28', 2026, 2)");
  // The print takes its dates from this period, which must exist in PXPeriod first.
  quarn::GLO_CurrentPeriod() = 2;
  LoadSupplier("O'NEIL");
  // Earlier prints are dropped so that LastRecord can only be the one made here.
  report::ReportOutput::Shared().ClearRecords();
  EXPECT_EQ(Play("window \"Purchase History\"\n  press ?PRINT\n  close\n", &torva::TM_POHISTORY),
            Strings{});
  auto printed = report::ReportOutput::Shared().LastRecord();
  ASSERT_TRUE(printed);
  // Without the text extractor the test ends here, having checked only that a print was recorded.
  if (!testsupport::HasPdfToText()) return;
  std::string text = testsupport::PdfText(printed->file);
  // No receiving is dated 01-02-2026; that text is the start of the period.
  for (const char* shown : {"O'Neil Trading", "RC-1", "RC-2", "RT-1", "Return", "01-02-2026"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
  EXPECT_EQ(text.find("TR-1"), std::string::npos) << text;
}

TORVA_FOR_EACH_ENGINE(PurchaseHistoryTest);

}  // namespace
