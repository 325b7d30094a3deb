#pragma once
// The fixture of the invoice line windows' tests: on each engine, an invoice JKT 7 of
// entity E1 in period 3 taxed exclusively (one approver still to approve), a service item
// SRV1 at 100 and a stock item STK1 taxed 10 % by group G1, the location L1 holding five
// of SRV1; a stored line of the invoice on request, and the line form played on the
// invoice as the header form's item list opens it.

#include <string>
#include <vector>

#include "ModuleWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torvatest {

class PurchaseLineTest : public ModuleWindowTest {
 protected:
  using Player = testsupport::ScriptPlayer;
  using Strings = std::vector<std::string>;

  void SetUp() override {
    ModuleWindowTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_CCY1() = "IDR";
    quarn::GLO_CurrentPeriod() = 3;
    quarn::GLO_RoundingProtectionLimit() = core::Decimal(1);
    for (const char* sql : {
             "insert into DBA.INTaxGroup (ID) values ('G1')",
             "insert into DBA.INTaxDetail (ID, TypeID, Rate) values ('G1', 'VAT', 10)",
             "insert into DBA.PXTaxType (TypeID, RoundTo) values ('VAT', 0.01)",
             "insert into DBA.INGLGroup (ID, X) values ('SRV', 0)",
             "insert into DBA.INItem (ItemID, Description, ItemType, Blocked, UnitSetID, UnitID, "
             "PurchaseUnit, PurchasePrice, PurchaseCcy, GL_GroupID, Tax_GroupID) values ('SRV1', "
             "'Cleaning', 3, 0, 'JOB', 'JOB', 'JOB', 100, 'IDR', 'SRV', 'G1')",
             "insert into DBA.INItem (ItemID, Description, ItemType, Blocked, UnitSetID, UnitID, "
             "PurchaseUnit, PurchasePrice, PurchaseCcy, GL_GroupID, Tax_GroupID) values ('STK1', "
             "'Paper', 1, 0, 'JOB', 'JOB', 'JOB', 5, 'IDR', 'SRV', 'G1')",
             "insert into DBA.INUnitSetDtl (UnitSetID, UnitID, Factor) values ('JOB', 'JOB', 1)",
             "insert into DBA.INWarehouse (ID, SiteID, EntityID) values ('WH', 'JKT', 'E1')",
             "insert into DBA.INLocation (LocationID, WarehouseID, Description) values ('L1', "
             "'WH', 'Rack one')",
             "insert into DBA.INItemBalance (ItemID, LocationID, PeriodID, BeginQty, QtyIn, "
             "QtyOut) values ('SRV1', 'L1', 3, 5, 0, 0)",
             "insert into DBA.PXPeriod (PeriodID, AP_Status) values (3, 0)",
             "insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, EntityID, PeriodID, "
             "TaxCalc, CurrencyID, XRPeriod, Approved, Void_) values ('JKT', 7, 'PI-001', 1, 'E1', "
             "3, 'E', 'IDR', 3, 0, 0)",
             // Approved is derived from the approval chain: one approver still to approve.
             "insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, Approved) values ('JKT', "
             "7, 1, 0)",
         }) {
      Sql(sql);
    }
  }

  // A stored normal line of the invoice: 2 at 100, taxed 10 %.
  void StoredLine(const std::string& order = "", int orderLine = 0,
                  const std::string& project = "") {
    Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, LineType, LocationID, PeriodID, "
        "QT, Qty, UnitID, UnitPrice, GrossAmt, Taxable, TaxAmt, NetAmt, OrderNo, ORDERLINENO, "
        "ProjectID) values ('JKT', 7, 1, 'SRV1', 'N', 'L1', 3, 2, 2, 'JOB', 100, 200, 200, 20, "
        "220, '" + order + "', " + std::to_string(orderLine) + ", '" + project + "')");
    Sql("insert into DBA.RPTransTaxDtl (SiteID, Sys, LineNo, TypeID, TaxAmt) values ('JKT', 7, 1, "
        "'VAT', 20)");
    quarn::RPT4().SiteID = "JKT";
    quarn::RPT4().Sys = 7;
    quarn::RPT4().LineNo = 1;
    EXPECT_EQ(classlib::FileManager::ForFile("RPTRANSDTL").Fetch("RPT4:RPTransDtl"),
              classlib::kNoError);
  }

  // The form played on the invoice JKT 7, as the header form's item list opens it.
  static Strings Play(const std::string& script, int request, core::SHORT useOrder = 0,
                      Strings* sent = nullptr) {
    quarn::RPT().SiteID = "JKT";
    quarn::RPT().Sys = 7;
    EXPECT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
    Player player(script);
    Strings failures = player.Play(
        [&] { torva::fAPPurchaseDtl(static_cast<core::SHORT>(request), useOrder, 0); }, request);
    if (sent) *sent = player.Sql();
    return failures;
  }

  static std::string Lines() {
    return Rows("select LineNo, ItemID, LineType, QT, UnitPrice, GrossAmt, Taxable, TaxAmt, NetAmt "
                "from DBA.RPTransDtl where SiteID = 'JKT' and Sys = 7 order by LineNo");
  }
  static std::string TaxLines() {
    return Rows("select LineNo, TypeID, TaxAmt from DBA.RPTransTaxDtl order by LineNo, TypeID");
  }
  static std::string Totals() {
    return Rows("select Taxable, Tax, NetAmt from DBA.RPTransHdr where Sys = 7");
  }
};

}  // namespace torvatest
