// The purchase orders a purchase invoice settles, on each engine: the pickers of received
// orders (by the invoice's entity and date, with or without a project, within the site
// limit) and of outstanding ones, and the header form's order number, which takes a
// received order of the invoice's entity with its header values and, stored, its lines.

#include <string>
#include <vector>

#include "PurchaseInvoiceFormTest.h"
#include "platform/quarn/records/PS.h"

namespace {

using purchasetest::PurchaseInvoiceFormTest;
using Player = testsupport::ScriptPlayer;
using Strings = std::vector<std::string>;

class InvoiceOrderNumberTest : public PurchaseInvoiceFormTest {
 protected:
  void SetUp() override {
    PurchaseInvoiceFormTest::SetUp();
    if (!Ready()) return;
    Sql("insert into DBA.RPTRType (TrType, SiteID, Description, Numbering, TransCode, RP_, "
        "System_, CL, TaxCalc, UseOrder, UseProject, EntityID) values ('PO', 'JKT', 'From "
        "order', '2', 1, 0, 0, 4, 'E', 1, 0, 'E2')");
    Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PO', 'ANN')");
    // PO1 received in full, PO2 in half, PO3 of another entity, PO4 with a project, PO5
    // dated later; all but PO3 of entity E2.
    Order(50, "PO1", "2024-03-05", "E2", "");
    Order(51, "PO2", "2024-03-05", "E2", "");
    Order(52, "PO3", "2024-03-05", "E1", "");
    Order(53, "PO4", "2024-03-05", "E2", "P1");
    Order(54, "PO5", "2024-03-25", "E2", "");
    Receiving(60, "PO1", 2);
    Receiving(61, "PO2", 1);
    Receiving(62, "PO3", 2);
    Receiving(63, "PO4", 2);
    Receiving(64, "PO5", 2);
  }

  void Order(int sys, const char* number, const char* date, const char* entity,
             const char* project) {
    std::string s = std::to_string(sys);
    Sql("insert into DBA.PSTransHdr (SiteID, Sys, TrNo, TrDate, TransCode, EntityID, "
        "TrManualRef, TOP_ID, CurrencyID, SuppID, ProjectID, Void_, TaxCalc, STRING1, Note, "
        "FooterNote) values ('JKT', " +
        s + ", '" + number + "', '" + date + "', 51, '" + entity + "', 'REF-" + number +
        "', 'N30', 'IDR', 'S1', '" + project + "', 0, 'I', 'A1', 'Top', 'Bottom')");
    Sql("insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, QT, UnitID, Qty, UnitPrice, "
        "Taxable) values ('JKT', " +
        s + ", 1, 'SRV1', 2, 'PCS', 2, 100, 200)");
  }
  void Receiving(int sys, const char* order, int quantity) {
    std::string s = std::to_string(sys);
    Sql("insert into DBA.INTransHdr (SiteID, Sys, TRNo, TRDate, Transcode, Approved, Void_, "
        "Posted, OrderNo) values ('JKT', " +
        s + ", 'RC" + s + "', '2024-03-04', 1, 1, 0, 0, '" + order + "')");
    Sql("insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, QT) values ('JKT', " + s +
        ", 1, 'SRV1', " + std::to_string(quantity) + ")");
  }

  static Strings PlayPicker(void (*picker)(), const std::string& script) {
    Player player(script);
    return player.Play([picker] { picker(); }, runtime::kSelectRecord);
  }
  static void InvoiceOf(const char* date) {
    quarn::RPT() = {};
    quarn::RPT().EntityID = "E2";
    quarn::RPT().TrDate = core::Date::FromIso(date).value_or(core::Date());
  }
};

// Orders of the invoice's entity dated on or before it, without a project for a type
// that keeps none and with one for a type that does, of every site unless the login's
// site is the limit.
TEST_P(InvoiceOrderNumberTest, TheReceivedOrdersOfTheInvoicesEntityAndDate) {
  InvoiceOf("2024-03-24");
  EXPECT_EQ(PlayPicker(&torva::Select_POBatchShip, R"(window "Select Order No"
  expect ?List rows 1
  expect ?List row 1 "PO1" "REF-PO1" "Supplier one" "IDR" "N30"
  press ?Close
)"),
            Strings{});
  InvoiceOf("2024-03-25");
  EXPECT_EQ(PlayPicker(&torva::Select_POBatchShip, R"(window "Select Order No"
  expect ?List rows 2
  press ?Close
)"),
            Strings{});
  quarn::RPT1().TrType = "PI";
  Sql("update DBA.RPTRType set UseProject = 1 where TrType = 'PI'");
  EXPECT_EQ(PlayPicker(&torva::SELECTPROJECT_AP, R"(window "Select Order No"
  expect ?List rows 1
  expect ?List row 1 "PO4"
  press ?Select
)"),
            Strings{});
  EXPECT_EQ(std::string(quarn::vSO3().TRNo.Clipped()), "PO4");
  quarn::GLO_APSiteIDLimited() = 1;
  quarn::GLO_CurrentSiteID() = "SBY";
  EXPECT_EQ(PlayPicker(&torva::Select_POBatchShip, R"(window "Select Order No"
  expect ?List rows 0
  press ?Close
)"),
            Strings{});
  quarn::GLO_APSiteIDLimited() = 0;
}

// The outstanding orders of every entity, with the taxable amount still to receive.
TEST_P(InvoiceOrderNumberTest, TheOutstandingOrders) {
  EXPECT_EQ(PlayPicker(&torva::Select_POBatchOutStanding, R"(window "Select Order No"
  expect ?List rows 1
  expect ?List row 1 "PO2" "Supplier one" "N30" "IDR" "100.00"
  press ?Close
)"),
            Strings{});
}

// An order of another entity or not received in full goes back silently; a received one
// brings its supplier, terms, currency, tax calculation, analysis field and notes, and
// stored with the invoice, its lines.
TEST_P(InvoiceOrderNumberTest, TheOrderNumberTakesAReceivedOrderOfTheEntity) {
  quarn::GLO_APDefaultJournalType() = "PO";
  EXPECT_EQ(Play(R"script(window "PurchaseInvoice - Record Will Be Added"
  expect ?RPT:OrderNo visible
  set ?RPT:XRPeriod "3"
  set ?RPT:OrderNo "PO3"
  expect ?RPT:OrderNo ""
  set ?RPT:OrderNo "PO2"
  expect ?RPT:OrderNo ""
  set ?RPT:OrderNo "PO1"
  expect ?RPT:SuppID "S1"
  expect ?RPT:CurrencyID "IDR"
  expect ?RPT:Note "Top (header), Bottom (footer)"
  expect ?List rows 1
  expect ?OK enabled
  press ?OK
)script",
                 runtime::kInsertRecord),
            Strings{});
  EXPECT_EQ(Rows("select TrNo, OrderNo, SuppID, SUPPTAXTO, TOP_ID, TOP_days, TaxCalc, STRING1 "
                 "from DBA.RPTransHdr"),
            "PO0001|PO1|S1|S1|N30|30|I|A1");
  EXPECT_EQ(Rows("select OrderNo, ItemID, QT from DBA.RPTransDtl"), "PO1|SRV1|2");
}

// An approved advance for the order with an open amount, dated after the invoice, keeps
// the order away.
TEST_P(InvoiceOrderNumberTest, AnAdvanceDatedLaterBlocksTheOrder) {
  Sql("insert into DBA.INGLGroup (ID, X) values ('ADV', 1)");
  Sql("insert into DBA.INItem (ItemID, Description, GL_GroupID) values ('A1', 'Advance', 'ADV')");
  Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, TrType, EntityID, PeriodID, "
      "TrDate, Approved, Void_, Posted) values ('JKT', 70, 'ADV1', 1, 'PI', 'E2', 3, "
      "'2099-01-01', 1, 0, 0)");
  Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT, Qty, NetAmt, "
      "Taxable, OrderNo) values ('JKT', 70, 1, 'A1', 'N', 1, 1, 50, 50, 'PO1')");
  quarn::GLO_APDefaultJournalType() = "PO";
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Added"
  set ?RPT:OrderNo "PO1"
  message "Warning" "Access denied !|Advance allocation date is bigger than transaction date."
  expect ?RPT:OrderNo ""
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
}

// With the manufacturing module in use, an order is taken only while one of its receivings
// made on a single order waits for no quality inspection: a line put in a location that
// awaits inspection needs its inspection sheet.
TEST_P(InvoiceOrderNumberTest, AReceivingAwaitingInspectionKeepsTheOrder) {
  for (const char* sql : {
           "insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('PP_UseMFModule', 'G', "
           "'G', '1')",
           "insert into DBA.PXTrType (TrType, UseOrder, MultipleOrder) values ('RCV', 1, 0)",
           "update DBA.INTransHdr set TRType = 'RCV'",
           "insert into DBA.INLocation (LocationID, QA) values ('QA1', 1)",
           "update DBA.INTransDtl set LocationID = 'QA1' where Sys = 60",
       }) {
    Sql(sql);
  }
  quarn::GLO_APDefaultJournalType() = "PO";
  const std::string refused = R"(window "PurchaseInvoice - Record Will Be Added"
  set ?RPT:XRPeriod "3"
  set ?RPT:OrderNo "PO1"
  message "Warning" "Access denied !|One or more Receiving have details without Inspection Sheet in QA location."
  expect ?RPT:OrderNo ""
  press ?Cancel
)";
  EXPECT_EQ(Play(refused, runtime::kInsertRecord), Strings{});
  // Inspected, the receiving lets the order through.
  Sql("insert into DBA.MFInspectionSheet (SheetNo, SiteID, Sys, LineNo) values ('QC1', 'JKT', "
      "60, 1)");
  EXPECT_EQ(Play(R"(window "PurchaseInvoice - Record Will Be Added"
  set ?RPT:XRPeriod "3"
  set ?RPT:OrderNo "PO1"
  expect ?RPT:SuppID "S1"
  press ?Cancel
)",
                 runtime::kInsertRecord),
            Strings{});
}

TORVA_FOR_EACH_ENGINE(InvoiceOrderNumberTest);

}  // namespace
