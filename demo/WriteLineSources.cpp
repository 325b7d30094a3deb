// What the demo's invoice lines are entered from: a purchase order and an approved goods
// receiving of each entity's first rupiah supplier over the service items, the balances
// of the service items at each entity's first rack in every period, and a project whose
// budget is kept per item on its cost sheet.

#include <string>

#include "demo/DemoFacts.h"
#include "demo/DemoItems.h"
#include "demo/DemoRows.h"
#include "demo/DemoSuppliers.h"
#include "demo/DemoWriters.h"
#include "platform/core/Date.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PR.h"
#include "platform/quarn/records/PS.h"
#include "platform/quarn/records/PX.h"

namespace demo {
namespace {

using core::Decimal;

// Builds the documents and balances that invoice lines can be drawn from. WriteLineSources picks
// one rupiah supplier, then writes an order, a receiving and the stock balances for each entity,
// and closes with a single project. The four writers walk kItems in the same order and keep only
// service items, so their lines cover the same items. Order and receiving share the supplier, the
// month and the order number made by EntityNumber. The first row that cannot be stored stops the
// run.
constexpr long long kOrderSys = 1;
constexpr long long kReceivingSys = 1;
constexpr int kOrderMonth = 2;
constexpr int kOpeningQuantity = 40;

// The first supplier that invoices in rupiah.
DemoSupplier RupiahSupplier() {
  // The loop has no upper bound and ends only on a match, so SupplierAt must yield a home-currency
  // supplier for some number.
  for (int number = 0;; ++number) {
    DemoSupplier supplier = SupplierAt(number);
    if (supplier.currencyID == kHomeCurrency) return supplier;
  }
}

// For site JKT and kind PO this gives PO/JKT/0001. WriteOrderAdvance spells out that same number
// for its down payment, so a change of the pattern has to be made there too.
std::string EntityNumber(const char* kind, const DemoEntity& entity) {
  return std::string(kind) + "/" + std::string(entity.siteID) + "/0001";
}

server::Status WriteOrder(const DemoEntity& entity, const DemoSupplier& supplier) {
  quarn::PSTransHdr order;
  order.SiteID = entity.siteID;
  // The number is the same for every entity, so the site is what tells the orders apart; a second
  // order at a site would need another one. Lines repeat both values to belong to their header.
  order.Sys = kOrderSys;
  order.TrNo = EntityNumber("PO", entity);
  order.TrDate = *core::Date::FromYmd(kYear, kOrderMonth, 3);
  order.TransCode = 51;
  order.EntityID = entity.entityID;
  order.TrManualRef = "Standing services " + std::to_string(kYear);
  order.CurrencyID = kHomeCurrency;
  order.SuppID = supplier.suppID;
  if (server::Status s = AddRow("PSTRANSHDR", order); !s) return s;
  int lineNo = 0;
  for (const DemoItem& item : kItems) {
    if (item.itemType != kServiceItem) continue;
    quarn::PSTransDtl line;
    line.SiteID = order.SiteID;
    line.Sys = order.Sys;
    line.LineNo = ++lineNo;
    line.ItemID = item.itemID;
    line.Description = item.description;
    // Quantities grow with the line number, 2 on the first line, 3 on the second, so that the
    // lines differ.
    line.QT = Decimal(lineNo + 1);
    line.Qty = line.QT.Value();
    line.UnitID = item.unitID;
    line.UnitPrice = Decimal(item.priceRupiah);
    line.DISCPCT_ = 1;
    line.DiscPct = Decimal(5);
    // Worked through for the first line at a price of 1,000,000: gross is 2 x 1,000,000 =
    // 2,000,000, the discount 5 percent of it = 100,000, and the taxable amount 1,900,000. The 5
    // stands in DiscPct and again in the DiscAmt formula, so both must change together.
    Decimal gross = line.QT.Value() * line.UnitPrice.Value();
    line.DiscAmt = gross * Decimal(5) / Decimal(100);
    line.Taxable = gross - line.DiscAmt.Value();
    if (server::Status s = AddRow("PSTRANSDTL", line); !s) return s;
  }
  return server::Status::Ok();
}

server::Status WriteReceiving(const DemoEntity& entity, const DemoSupplier& supplier) {
  quarn::INTransHdr receiving;
  receiving.SiteID = entity.siteID;
  receiving.Sys = kReceivingSys;
  receiving.PeriodID = kOrderMonth;
  receiving.EntityID = entity.entityID;
  receiving.TrNo = EntityNumber("RCV", entity);
  // This reference, rebuilt with the same call WriteOrder uses, is what names the order; the lines
  // below carry no order number.
  receiving.TrManualRef = EntityNumber("PO", entity);
  receiving.TrDate = *core::Date::FromYmd(kYear, kOrderMonth, 10);
  receiving.Transcode = 1;
  receiving.Approved = 1;
  receiving.SuppID = supplier.suppID;
  if (server::Status s = AddRow("INTRANSHDR", receiving); !s) return s;
  int lineNo = 0;
  for (const DemoItem& item : kItems) {
    if (item.itemType != kServiceItem) continue;
    quarn::INTransDtl line;
    line.SiteID = receiving.SiteID;
    line.Sys = receiving.Sys;
    // Counted after the service filter, so numbers run without gaps and line n holds the same item
    // as line n of the order. The order has at least 2 of each and 1 is received here, so the
    // received quantity stays below the ordered one.
    line.LineNo = ++lineNo;
    line.ItemID = item.itemID;
    line.LineType = "N";
    line.QT = Decimal(1);
    line.UnitID = item.unitID;
    line.UnitPrice = Decimal(item.priceRupiah);
    // The freight was received under the receiving's own group; the others under their
    // items'.
    if (item.itemID == "SRV-FREIGHT") line.Tax_GroupID = kVatGroup;
    if (server::Status s = AddRow("INTRANSDTL", line); !s) return s;
  }
  return server::Status::Ok();
}

server::Status WriteBalances(const DemoEntity& entity) {
  for (const DemoItem& item : kItems) {
    if (item.itemType != kServiceItem) continue;
    for (int period = 1; period <= kPeriods; ++period) {
      quarn::INItemBalance balance;
      balance.ItemID = item.itemID;
      balance.LocationID = std::string(entity.siteID) + "-A1";
      balance.PeriodID = period;
      // Only period 1 opens with stock, and later periods begin at 0 instead of repeating it.
      // Adding up an item's rows through period 2 gives 40 + 3 = 43; carrying the 40 into each row
      // as well would count it again.
      balance.BeginQty = Decimal(period == 1 ? kOpeningQuantity : 0);
      balance.QtyIn = Decimal(period == kOrderMonth ? 3 : 0);
      if (server::Status s = AddRow("INITEMBALANCE", balance); !s) return s;
    }
  }
  return server::Status::Ok();
}

// The office fit-out keeps its budget per item (mode 2) in rupiah.
server::Status WriteBudgetedProject() {
  quarn::PXProjects project;
  project.ProjectID = "PRJ-FIT";
  project.Description = "Office fit-out, budget per item";
  project.GroupID = "BUILD";
  project.CC_No = 1;
  project.CC_ID = "OPS";
  project.ProjectStartDate = *core::Date::FromYmd(kYear, 1, 1);
  project.ProjectEndDate = core::Date::LastDayOfMonth(kYear, kPeriods);
  project.Use_Budget = 2;
  project.Ccy_BudgetRemain = kHomeCurrency;
  if (server::Status s = AddRow("PXPROJECTS", project); !s) return s;
  int lineNo = 0;
  for (const DemoItem& item : kItems) {
    if (item.itemType != kServiceItem) continue;
    quarn::PRProjectItemCS sheet;
    sheet.ProjectID = project.ProjectID;
    sheet.LineNo = ++lineNo;
    sheet.ItemID = item.itemID;
    sheet.Description = item.description;
    sheet.Purchase_Unit = item.unitID;
    // The sheet stores a quantity and a unit price, not their product: at a price of 1,000,000 a
    // line budgets 6 x 1,000,000 = 6,000,000.
    sheet.QT = Decimal(6);
    sheet.Unit_Price = Decimal(item.priceRupiah);
    if (server::Status s = AddRow("PRPROJECTITEMCS", sheet); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace

server::Status WriteLineSources() {
  DemoSupplier supplier = RupiahSupplier();
  for (const DemoEntity& entity : kEntities) {
    if (server::Status s = WriteOrder(entity, supplier); !s) return s;
    if (server::Status s = WriteReceiving(entity, supplier); !s) return s;
    if (server::Status s = WriteBalances(entity); !s) return s;
  }
  // Written once, outside the entity loop, because its project ID is fixed and a second pass would
  // add the same project again.
  return WriteBudgetedProject();
}

}  // namespace demo
