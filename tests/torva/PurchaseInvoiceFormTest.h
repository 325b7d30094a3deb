#pragma once
// The purchase invoice header form's test fixture on each engine: a company with a period,
// entities, a currency, terms, a supplier, three types of invoice (numbered, manual,
// without a counter) and one rate period; a stored invoice to open, and the script that
// completes a new one.

#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "torva/purchase/PurchaseWindows.h"

namespace purchasetest {

using Player = testsupport::ScriptPlayer;
using Strings = std::vector<std::string>;

class PurchaseInvoiceFormTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_CCY1() = "IDR";
    quarn::GLO_CCY2() = "USD";
    quarn::GLO_CurrentSiteID() = "JKT";
    quarn::GLO_CurrentPeriod() = 3;
    quarn::GLO_CurrentEntityID() = "E1";
    quarn::GLO_Entity1() = "A";
    quarn::GLO_Entity2() = "ZZ";
    quarn::GLO_APDefaultJournalType() = "PI";
    quarn::GLO_APImmediateApprove() = 0;
    for (const char* sql : {
             // The period spans the server's date, which a new invoice takes.
             "insert into DBA.PXPeriod (PeriodID, AP_Status, Year, Month, StartDate, EndDate) "
             "values (3, "
             "0, 2024, 3, '2020-01-01', '2099-12-31')",
             "insert into DBA.PXEntity (EntityID, Description) values ('E1', 'Head office')",
             "insert into DBA.PXEntity (EntityID, Description) values ('E2', 'Branch')",
             "insert into DBA.PXCurrency (CurrencyID, Description) values ('IDR', 'Rupiah')",
             "insert into DBA.PXTopid (TOP_ID, Description, TOP_days) values ('N30', 'Net 30', 30)",
             // Its own parent, so that it issues its own tax invoices.
             "insert into DBA.APSupplier (SuppID, SuppName, CurrencyID, TOP_ID, ParentID) values "
             "('S1', 'Supplier one', 'IDR', 'N30', 'S1')",
             "insert into DBA.RPTRType (TrType, SiteID, Description, Numbering, TransCode, RP_, "
             "System_, CL, TaxCalc, UseOrder, UseProject, EntityID) values ('PI', 'JKT', "
             "'Purchase', '2', 1, 0, 0, 4, 'E', 0, 0, 'E2')",
             "insert into DBA.RPTRType (TrType, SiteID, Description, Numbering, TransCode, RP_, "
             "System_, CL, TaxCalc, UseOrder, UseProject, EntityID) values ('PM', 'JKT', "
             "'Manual purchase', '1', 1, 0, 0, 0, 'N', 0, 0, 'E1')",
             "insert into DBA.RPTRType (TrType, SiteID, Description, Numbering, TransCode, RP_, "
             "System_, CL, TaxCalc, UseOrder, UseProject, EntityID) values ('PZ', 'JKT', "
             "'No counter', '2', 1, 0, 0, 0, 'N', 0, 0, 'E1')",
             "insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PI', 'ANN')",
             "insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PM', 'ANN')",
             "insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PZ', 'ANN')",
             // The types' rate type '' has one period, with the rates of both currencies.
             "insert into DBA.PXXRPeriod (XRPeriod, Date1, Date2, XRType) values (3, "
             "'2020-01-01', '2030-12-31', '')",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (3, 'IDR', 'USD', "
             "15000)",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (3, 'IDR', 'IDR', 1)",
         }) {
      Sql(sql);
    }
  }

  // A stored invoice JKT 7 of type PI made out by S1, who also issues its tax invoice, in
  // the header buffer as the list hands it over. It waits for its approver ANN unless
  // `approved`.
  void StoredInvoice(const std::string& extra = "", const std::string& values = "",
                     bool approved = false) {
    Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
        "('JKT', 7, 1, 'ANN', " +
        std::string(approved ? "1" : "0") + ")");
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, TrType, EntityID, PeriodID, "
        "TaxCalc, CurrencyID, SuppID, SUPPTAXTO, TOP_ID, XRPeriod, Approved, Void_, Posted" +
        extra +
        ") values ('JKT', 7, 'PI0007', 1, 'PI', 'E2', 3, 'E', 'IDR', 'S1', 'S1', 'N30', 3, 0, 0, "
        "0" +
        values + ")");
  }

  static void Load() {
    quarn::RPT() = {};
    quarn::RPT().SiteID = "JKT";
    quarn::RPT().Sys = 7;
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  }

  static Strings Play(const std::string& script, int request, core::SHORT parameter = 0,
                      Strings* sent = nullptr) {
    Player player(script);
    Strings failures = player.Play([&] { torva::fAPPurchaseInvoice(parameter); }, request);
    if (sent) *sent = player.Sql();
    return failures;
  }

  static std::string Headers() {
    return Rows(
        "select TrNo, rtrim(TrType), EntityID, SuppID, CurrencyID, TOP_ID, XRPeriod, "
        "TaxCalc, TransCode, rtrim(Added_by) from DBA.RPTransHdr order by Sys");
  }

  // The user completes a primed invoice and presses OK.
  static constexpr const char* kComplete = R"(
  set ?RPT:SuppID "S1"
  set ?RPT:CurrencyID "IDR"
  set ?RPT:TOP_ID "N30"
  set ?RPT:XRPeriod "3"
  expect ?OK enabled
  press ?OK
)";
};

}  // namespace purchasetest
