// What the invoicing process opens on in the demo company: two approved receivings of the
// first entity's first rupiah supplier in the year's last month that no invoice bills yet,
// one priced without tax over a taxed and an untaxed service, one with the tax included
// in the freight's price, both on the supplier's terms.

#include <string>

#include "demo/DemoFacts.h"
#include "demo/DemoItems.h"
#include "demo/DemoRows.h"
#include "demo/DemoSuppliers.h"
#include "demo/DemoWriters.h"
#include "platform/core/Date.h"
#include "platform/quarn/records/IN.h"

namespace demo {
namespace {

using core::Decimal;

constexpr int kMonth = kPeriods;

struct Received {
  long long sys;
  const char* number;
  int day;
  const char* taxCalc;
  std::array<std::string_view, 2> items;  // an empty code: no line
};

constexpr Received kReceivings[] = {
    {101, "RCV/JKT/0101", 3, "E", {"SRV-CLEAN", "SRV-RICE"}},
    {102, "RCV/JKT/0102", 7, "I", {"SRV-FREIGHT", ""}},
};

const DemoItem& ItemOf(std::string_view itemID) {
  for (const DemoItem& item : kItems) {
    if (item.itemID == itemID) return item;
  }
  return kItems[0];
}

}  // namespace

server::Status WriteReceivingsToInvoice() {
  const DemoEntity& entity = kEntities[0];
  DemoSupplier supplier = SupplierAt(0);
  for (int number = 0; supplier.currencyID != kHomeCurrency; ++number)
    supplier = SupplierAt(number);
  for (const Received& r : kReceivings) {
    quarn::INTransHdr receiving;
    receiving.SiteID = entity.siteID;
    receiving.Sys = r.sys;
    receiving.PeriodID = kMonth;
    receiving.EntityID = entity.entityID;
    receiving.TrNo = r.number;
    receiving.TrManualRef = std::string("DO-") + r.number;
    receiving.TrDate = *core::Date::FromYmd(kYear, kMonth, r.day);
    receiving.Transcode = 1;
    receiving.Approved = 1;
    receiving.SuppID = supplier.suppID;
    receiving.TOP_ID = supplier.terms;
    receiving.CurrencyID = kHomeCurrency;
    receiving.TaxCalc = r.taxCalc;
    if (server::Status s = AddRow("INTRANSHDR", receiving); !s) return s;
    int lineNo = 0;
    for (std::string_view itemID : r.items) {
      if (itemID.empty()) continue;
      const DemoItem& item = ItemOf(itemID);
      quarn::INTransDtl line;
      line.SiteID = receiving.SiteID;
      line.Sys = receiving.Sys;
      line.LineNo = ++lineNo;
      line.ItemID = item.itemID;
      line.LineType = "N";
      line.QT = Decimal(lineNo);
      line.UnitID = item.unitID;
      line.UnitPrice = Decimal(item.priceRupiah);
      if (server::Status s = AddRow("INTRANSDTL", line); !s) return s;
    }
  }
  return server::Status::Ok();
}

}  // namespace demo
